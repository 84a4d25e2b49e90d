/*
 * Decodes each image named in a fixed list and reports those that are absent, mislabelled,
 * oversized or blank, then measures the start dial. images() drives the run: it takes the paths
 * from imageFiles(), gives each to image(), and calls dial() last. All findings go to the shared
 * report and none stops the run, so one pass covers the whole list.
 */
#include "tools/assetgen/check/ImageCheck.h"

#include <cstring>
#include <optional>

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"

namespace assetgen {

namespace {

// "dir/name{}.png" with {} replaced by first..last.
void numbered(std::vector<std::string>& out, const std::string& pattern, int first, int last) {
  // The pattern must contain "{}", since both cuts are made around its position. Both ends of the
  // range count: "quenz/loading/tip{}.png" with 1 and 9 adds nine paths, tip1.png to tip9.png.
  size_t at = pattern.find("{}");
  for (int n = first; n <= last; ++n) out.push_back(pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 2));
}

// Compares all four bytes of a pixel with the top left one, so a difference in alpha alone is
// enough to make an image not flat. The first differing pixel ends the search; a picture of a
// single pixel counts as flat.
bool flat(const stage::DecodedImage& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (std::memcmp(image.at(x, y), image.at(0, 0), 4) != 0) return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> ImageCheck::imageFiles() {
  std::vector<std::string> files = {
      "quenz/menu/titlelogo.png", "quenz/menu/bg.jpg", "quenz/menu/rolepanel.png", "quenz/menu/costpanel.png",
      "quenz/menu/itembg.png", "quenz/menu/leftpanel.png", "quenz/menu/rightpanel.png", "quenz/menu/maxlevel.png",
      "quenz/menu/tilired.png", "quenz/menu/role_prop.png", "quenz/loading/loading_b.png",
      "quenz/loading/loading_p.png", "quenz/map/wonbg.png", "quenz/map/blackbg.png", "quenz/propcover.png",
      "quenz/revivered.png", "quenz/reviverot.png", "quenz/revive/freerevive.png", "quenz/revive/itemrevive.png",
      "quenz/revive/moneyrevive.png", "quenz/role/bigwheel.png", "quenz/role/eatgodrole.png",
      "quenz/role/eatgoldrole.png", "quenz/gold/gold5.png", "quenz/gold/gold10.png", "quenz/gold/gold50.png",
      "quenz/gold/combo3.png", "quenz/gold/combo5.png", "quenz/gold/combo8.png", "quenz/startpage/startbg.png",
      "quenz/startpage/starthand.png", "quenz/startpage/startbutton.png", "quenz/hp/hpbg.png", "quenz/hp/bgflare.png",
      "quenz/hp/hpbar.png", "quenz/hp/mpbar.png", "quenz/hp/hpicon.png", "quenz/hp/mpicon.png", "data/goodbg.png",
      "data/badbg.png", "quenz/finish/scoretext.png", "quenz/finish/goldtxt.png", "quenz/finish/titletxt.png",
      "quenz/finish/role1sit_body.png", "quenz/finish/role1sit_head.png", "quenz/rank/rank1.png",
      "quenz/rank/rank3.png", "quenz/rank/rank5.png", "quenz/shop/itembg.png", "quenz/shop/propbg.png",
      "quenz/shop/yellowsmall.png", "quenz/shop/greensmall.png", "quenz/shop/yellowbig.png",
      "quenz/shop/greenbig.png", "quenz/shop/maxlevel.png", "quenz/shop/biggift.png", "quenz/shop/gift1.png",
      "quenz/shop/gift2.png", "quenz/thew/maxthew.png", "quenz/thew/thewbuy1.png", "quenz/thew/thewbuy2.png",
      "quenz/thew/thewtip.png", "data/thew/maxthew.png", "quenz/daily/dailytip.png", "quenz/title/titletip.png",
      "quenz/goal/goaltip.png", "quenz/goal/goalbg.png", "quenz/rank/historytip.png", "quenz/rank/roletip.png",
      "quenz/rank/rankbg.png", "quenz/rank/scorebg.png", "quenz/rank/level1.png", "quenz/rank/level2.png",
      "quenz/rank/level3.png", "quenz/setting/settip.png", "quenz/setting/soundbg.png", "quenz/setting/loginbg.png"};
  // Four kinds for each of four roles add 16 paths, from role1_por.png to role4_name.png.
  for (const char* kind : {"por", "intro", "unlock", "name"}) {
    numbered(files, std::string("quenz/menu/role{}_") + kind + ".png", 1, 4);
  }
  numbered(files, "quenz/loading/tip{}.png", 1, 9);
  numbered(files, "quenz/role/iceboundrole{}.png", 1, 4);
  numbered(files, "quenz/effect/eatgoldeffect/eatgoldeffect{}.png", 1, 4);
  numbered(files, "quenz/finish/goodtip{}.png", 1, 5);
  numbered(files, "quenz/finish/badtip{}.png", 1, 5);
  numbered(files, "quenz/title/title{}.png", 1, 11);
  numbered(files, "quenz/shop/tip{}.png", 1, 5);
  numbered(files, "quenz/shop/gold{}.png", 1, 6);
  // The costs have gaps (no 6, 7 or 9), so numbered() cannot produce them.
  for (int cost : {2, 3, 4, 5, 8, 10}) files.push_back("quenz/shop/cost" + std::to_string(cost) + ".png");
  numbered(files, "quenz/shop/prop{}.png", 1, 9);
  numbered(files, "quenz/shop/proptxt{}.png", 1, 9);
  numbered(files, "quenz/daily/day{}.png", 1, 7);
  numbered(files, "quenz/daily/draw{}.png", 1, 7);
  numbered(files, "quenz/goal/goal{}.png", 1, 12);
  return files;
}

void ImageCheck::images() {
  for (const std::string& path : imageFiles()) {
    // These two files may be a single colour; any other image in the list that is one flat colour
    // is reported.
    image(path, path == "quenz/map/blackbg.png" || path == "quenz/propcover.png");
  }
  dial();
}

void ImageCheck::image(const std::string& path, bool flatAllowed) {
  report_.checked();
  std::optional<std::vector<uint8_t>> bytes = stage::Files::shared().readBytes(path);
  // The name test is case-sensitive and knows only ".jpg"; any other ending counts as not JPEG.
  bool jpegName = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
  // JPEG data starts with the bytes ff d8. PNG data saved as bg.jpg gives a true name test and a
  // false byte test, which is reported below even though the image decodes.
  bool jpegBytes = bytes && bytes->size() > 2 && (*bytes)[0] == 0xff && (*bytes)[1] == 0xd8;
  std::optional<stage::DecodedImage> image =
      bytes ? stage::ImageDecoder::decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path)
            : std::nullopt;
  if (!image) {
    report_.problem(path, "missing or does not decode");
    return;
  }
  // From here on the tests are independent, so one image can collect several problems.
  if (jpegName != jpegBytes) report_.problem(path, "its name and its format disagree");
  if (image->width > 4096 || image->height > 4096) report_.problem(path, "is larger than 4096 x 4096");
  if (!flatAllowed && flat(*image)) report_.problem(path, "is one flat colour");
}

void ImageCheck::dial() {
  std::optional<stage::DecodedImage> dial = stage::ImageDecoder::load("quenz/startpage/startbg.png");
  // Silent, because startbg.png is also in imageFiles() and image() has reported it by now.
  if (!dial) return;
  // Pixels divided by the content scale give points, the unit of the positions below. At a scale
  // of 2, an image 800 pixels wide measures 400 points.
  double scale = stage::Files::shared().contentScale();
  double width = dial->width / scale, height = dial->height / scale;
  // The needle pivots at (133, 149); the 131 x 141 start button is centred at 0.448, 0.48.
  if (width <= 133 || height <= 149) report_.problem("quenz/startpage/startbg.png", "the needle's pivot lies outside the dial");
  // 65.5 and 70.5 are half the button's width and height. Both centre fractions lie below one
  // half, so the edges nearest zero are the first to stick out: the dial needs a width of about
  // 146.2 points (65.5 / 0.448) and a height of about 146.9 (70.5 / 0.48).
  if (0.448 * width - 65.5 < 0 || 0.448 * width + 65.5 > width || 0.48 * height - 70.5 < 0 || 0.48 * height + 70.5 > height) {
    report_.problem("quenz/startpage/startbg.png", "the start button does not fit on the dial");
  }
}

}  // namespace assetgen
