#pragma once
// Shared by the drawing tests: a software renderer of a given size, textures made
// from colour lists, and pixel look-ups by design point with a tolerance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/RefCounted.h"
#include "engine/core/Vec2.h"
#include "engine/platform/Image.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"

namespace stage::testing {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kYellow{255, 255, 0};

inline ::testing::AssertionResult colorNear(Color actual, Color expected, int tolerance = 3) {
  auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a))
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ") expected (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a)
                                         << ")";
  return ::testing::AssertionSuccess();
}

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override { useOutput(100, 100); }
  void TearDown() override { ReleasePool::drain(); }

  void useOutput(int widthPx, int heightPx) {
    renderer.reset();
    renderer = Renderer::createSoftware(widthPx, heightPx);
    ASSERT_NE(renderer, nullptr);
  }
  // A widthPx x heightPx texture filled row by row (top row first) from colors.
  static Ref<Texture> texture(int widthPx, int heightPx, std::initializer_list<Color> colors, float pixelsPerPoint = 1) {
    std::vector<uint8_t> rgba;
    for (Color c : colors) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    rgba.resize(static_cast<size_t>(widthPx) * heightPx * 4, 255);
    return Texture::createFromRGBA(rgba.data(), widthPx, heightPx, widthPx * 4, pixelsPerPoint);
  }
  // Clears to background, draws queue and keeps the pixels for at().
  void drawFrame(const RenderQueue& queue, Color background = kBlack) {
    renderer->clear(background);
    renderer->render(queue);
    frame = renderer->readPixels();
  }
  // The drawn pixel under a design point (y up).
  Color at(float x, float y) const {
    Vec2 p{x, y};
    Rect vp = renderer->getViewport();
    float s = renderer->getScale();
    float h = renderer->getDesignSize().height;
    return frame.at(static_cast<int>(vp.minX() + p.x * s), static_cast<int>(vp.minY() + (h - p.y) * s));
  }

  std::unique_ptr<Renderer> renderer;
  Image frame;
};

}  // namespace stage::testing
