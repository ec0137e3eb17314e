#pragma once
/// Screenshots read back for tests: pixels by position, and colours found in a region.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/math.h"

namespace testing_support {

/// A PNG read back as RGBA pixels.
class Picture {
 public:
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Ok() const { return surface_ != nullptr; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  std::array<int, 3> At(int x, int y) const {
    const auto* p = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

  /// The pixels inside a rectangle (pixels, y down) that are within 0.1 (summed over channels) of a
  /// colour: how many, and the lowest row that has one (-1 for none).
  struct Found {
    int count = 0;
    int bottom = -1;
  };
  Found Find(const engine::Rect& r, engine::Color colour) const {
    Found found;
    const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(surface_->h, static_cast<int>(r.YMax()));
    const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(surface_->w, static_cast<int>(r.XMax()));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const auto p = At(x, y);
        const float d = std::fabs(p[0] / 255.f - colour.r) + std::fabs(p[1] / 255.f - colour.g) +
                        std::fabs(p[2] / 255.f - colour.b);
        if (d < 0.1f) {
          ++found.count;
          found.bottom = y;
        }
      }
    return found;
  }

  /// Pixels that differ from another picture of the same size; -1 when the sizes differ.
  int DifferentPixels(const Picture& other) const {
    if (!Ok() || !other.Ok() || Width() != other.Width() || Height() != other.Height()) return -1;
    int differ = 0;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) differ += At(x, y) != other.At(x, y);
    return differ;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

/// Checks one pixel's colour, channel by channel, within a tolerance.
inline void ExpectColour(const Picture& picture, int x, int y, std::array<int, 3> expected, int tolerance,
                         const char* what) {
  const auto actual = picture.At(x, y);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(actual[c], expected[c], tolerance) << what << " at " << x << "," << y << " channel " << c;
}

}  // namespace testing_support
