/*
 * Turns the label's text settings into a texture and draws that as one quad. create() fills the
 * fields directly and renders once at the end, while the setters go through change(), which
 * renders only when a value differs. render() replaces the texture and sets the content size;
 * draw() just reads the result.
 */
#include "engine/scene/TextLabel.h"

#include <cmath>

#include "engine/content/Files.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Texture.h"

namespace stage {

TextLabel* TextLabel::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                             TextHAlign hAlign, TextVAlign vAlign) {
  auto* label = new TextLabel();
  label->setAnchorPoint({0.5f, 0.5f});
  label->text_ = text;
  label->fontName_ = fontName;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = hAlign;
  label->vAlign_ = vAlign;
  label->render();
  label->releaseLater();
  return label;
}

TextLabel::~TextLabel() = default;

void TextLabel::setString(const std::string& text) { change(text_, text); }
void TextLabel::setFontName(const std::string& fontName) { change(fontName_, fontName); }
void TextLabel::setFontSize(float points) { change(fontSize_, points); }
void TextLabel::setDimensions(Size dimensions) { change(dimensions_, dimensions); }
void TextLabel::setHorizontalAlignment(TextHAlign alignment) { change(hAlign_, alignment); }
void TextLabel::setVerticalAlignment(TextVAlign alignment) { change(vAlign_, alignment); }

void TextLabel::render() {
  float scale = Files::shared().contentScale();
  // Clamping comes before scaling, so a negative size becomes 0; 12.3 points at scale 2 give 24.6,
  // rounded to 25 pixels.
  auto pixels = [scale](float points) { return static_cast<int>(std::lround(std::clamp(points, 0.0f, 8192.0f) * scale)); };
  FontRasterizer::Request request;
  request.fontFile = FontRasterizer::fileForName(fontName_);
  // A font size that rounds to 0 is raised to one pixel, while a width or height may stay 0, which
  // means fit the text.
  request.pixelSize = std::max(1, pixels(fontSize_));
  request.text = text_;
  request.width = pixels(dimensions_.width);
  request.height = pixels(dimensions_.height);
  request.hAlign = hAlign_;
  request.vAlign = vAlign_;
  Image image = FontRasterizer::shared().render(request);
  ++renderCount_;
  texture_ = image.isEmpty()
                 ? nullptr
                 : Texture::createFromRGBA(image.data(), image.width(), image.height(), image.width() * 4, scale);
  Size fitted = texture_ ? texture_->getContentSize() : Size{};
  // Each axis is settled by itself: dimensions of 100 x 0 with a texture 20 points high give 100 x
  // 20.
  setContentSize({dimensions_.width > 0 ? dimensions_.width : fitted.width,
                  dimensions_.height > 0 ? dimensions_.height : fitted.height});
}

void TextLabel::draw(RenderQueue& queue, const Affine& transform) {
  if (!texture_) return;
  Color color = getDisplayedColor();
  // Multiplies the two alphas in whole numbers, rounding down: 128 with 128 gives 64.
  color.a = static_cast<uint8_t>(color.a * getDisplayedOpacity() / 255);
  // The quad takes the texture's size, which can differ slightly from the content size after
  // rounding to pixels.
  Size size = texture_->getContentSize();
  RenderQueue::Vertex* v = queue.addQuad(texture_.get(), BlendMode::Alpha);
  Vec2 ll = transform.apply({0, 0}), lr = transform.apply({size.width, 0});
  Vec2 ul = transform.apply({0, size.height}), ur = transform.apply({size.width, size.height});
  v[0] = {ll.x, ll.y, color, 0, 1};
  v[1] = {lr.x, lr.y, color, 1, 1};
  v[2] = {ul.x, ul.y, color, 0, 0};
  v[3] = {ur.x, ur.y, color, 1, 0};
}

}  // namespace stage
