// A picture of outlined text in six scripts, composed from the real glyph atlas by a small software
// compositor and written as text_languages.png in the working directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/text.h"
#include "engine/render/text_atlas.h"
#include "support/test_engine.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

using engine::Color;
using engine::GlyphAtlas;
using engine::Rect;
using engine::TextLayout;
using engine::TextStyle;
using engine::Vec2;

namespace {

constexpr int kWidth = 1280, kHeight = 830;

/// Straight-alpha RGBA, 0..1, composed back to front.
struct Image {
  std::vector<Color> pixels = std::vector<Color>(static_cast<std::size_t>(kWidth) * kHeight);
  Color& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * kWidth + x]; }

  void Fill(const Rect& r, Color top, Color bottom) {
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(kHeight, static_cast<int>(r.YMax())); ++y)
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(kWidth, static_cast<int>(r.XMax())); ++x)
        At(x, y) = Color::Lerp(top, bottom, (static_cast<float>(y) - r.y) / r.h);
  }

  /// Draws each quad as the renderer would: the page's coverage filtered bilinearly, times the colour.
  void Draw(const TextLayout& layout, Vec2 origin, const GlyphAtlas& atlas) {
    constexpr int kPage = GlyphAtlas::kPageSize;
    for (const auto& q : layout.quads) {
      const auto& alpha = atlas.PageAlpha(q.page);
      auto sample = [&](float u, float v) {
        const float px = u * kPage - 0.5f, py = v * kPage - 0.5f;
        const int x0 = static_cast<int>(std::floor(px)), y0 = static_cast<int>(std::floor(py));
        const float fx = px - static_cast<float>(x0), fy = py - static_cast<float>(y0);
        auto a = [&](int x, int y) {
          x = std::clamp(x, 0, kPage - 1);
          y = std::clamp(y, 0, kPage - 1);
          return alpha[static_cast<std::size_t>(y) * kPage + x] / 255.f;
        };
        return Lerp(Lerp(a(x0, y0), a(x0 + 1, y0), fx), Lerp(a(x0, y0 + 1), a(x0 + 1, y0 + 1), fx), fy);
      };
      const Rect r{origin.x + q.rect.x, origin.y + q.rect.y, q.rect.w, q.rect.h};
      for (int y = std::max(0, static_cast<int>(r.y));
           y < std::min(kHeight, static_cast<int>(std::ceil(r.YMax()))); ++y)
        for (int x = std::max(0, static_cast<int>(r.x));
             x < std::min(kWidth, static_cast<int>(std::ceil(r.XMax()))); ++x) {
          const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
          if (cx < r.x || cy < r.y || cx > r.XMax() || cy > r.YMax()) continue;
          const float u = q.uv.x + (cx - r.x) / r.w * q.uv.w, v = q.uv.y + (cy - r.y) / r.h * q.uv.h;
          const float a = sample(u, v) * q.color.a;
          Color& d = At(x, y);
          d = {Lerp(d.r, q.color.r, a), Lerp(d.g, q.color.g, a), Lerp(d.b, q.color.b, a), 1};
        }
    }
  }

  bool WritePng(const std::string& path) const {
    std::vector<unsigned char> bytes;
    bytes.reserve(pixels.size() * 3);
    for (const Color& c : pixels)
      for (float channel : {c.r, c.g, c.b})
        bytes.push_back(static_cast<unsigned char>(std::lround(channel * 255)));
    return stbi_write_png(path.c_str(), kWidth, kHeight, 3, bytes.data(), kWidth * 3) != 0;
  }

  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
};

float Distance(Color a, Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

TEST(TextShot, OutlinedTextInSixScripts) {
  engine::EngineConfig config = testing_support::LogicConfig();
  config.graphics = true;
  engine::Engine engine(config);
  engine::Text& text = engine.Text();

  Image image;
  const Color skyTop{0x45 / 255.f, 0xb0 / 255.f, 0xf5 / 255.f, 1},
      skyLow{0xe6 / 255.f, 0xfb / 255.f, 0xe9 / 255.f, 1};
  image.Fill({0, 0, kWidth, kHeight}, skyTop, skyLow);

  struct Line {
    const char* language;
    const char* words;
  };
  const Line lines[] = {
      {"ar", "لديك 120 قطعة نقدية"},          // you have 120 coins
      {"vi", "Tiếng Việt: Chơi lại màn 12"},  // play level 12 again
      {"ru", "Уровень пройден! 3 звезды"},    // level cleared, 3 stars
      {"ko", "레벨 완료! 별 3개"},           {"ja", "ステージクリア！コイン36枚"},
      {"zh-Hant", "過關了！獲得 2,470 分"},  {"zh-Hans", "过关了！获得 2,470 分"},
  };
  const Vec2 box{kWidth - 80, 84};
  const float rowHeight = 100;  // room under each box for descenders, stroke and drop
  struct Drawn {
    Rect area;
  };
  std::vector<Drawn> drawn;
  float y = 16;
  for (const Line& line : lines) {
    TextStyle style;
    style.font = engine::FontRef(engine::Text::FontForLanguage(line.language));
    style.size = 60;
    const TextLayout layout = text.Layout(line.words, style, box);
    ASSERT_FALSE(layout.quads.empty()) << line.language;
    image.Draw(layout, {40, y}, text.Atlas());
    drawn.push_back({{40, y, box.x, rowHeight}});
    y += rowHeight;
  }

  // Plain brown on a strip of paper, as dialog rows are.
  const Color paperTop{0xff / 255.f, 0xfa / 255.f, 0xea / 255.f, 1},
      paperLow{0xff / 255.f, 0xed / 255.f, 0xc4 / 255.f, 1};
  image.Fill({200, y, kWidth - 400, 70}, paperTop, paperLow);
  TextStyle paper = TextStyle::OnPaper(44);
  image.Draw(text.Layout("Coins 36   Time bonus 2,470", paper, {kWidth - 400, 70}), {200, y}, text.Atlas());
  const Rect paperArea{200, y, kWidth - 400, 70};

  const std::string path = (std::filesystem::current_path() / "text_languages.png").string();
  ASSERT_TRUE(image.WritePng(path));
  std::printf("wrote %s\n", path.c_str());

  // Each outlined line shows white letters inside ink: both in quantity, and ink reaching lower than
  // the white by about the drop (0.07 em) plus the stroke (0.12 em).
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(lines[i].language);
    int white = 0, ink = 0, whiteBottom = 0, inkBottom = 0;
    const Rect& a = drawn[i].area;
    for (int py = static_cast<int>(a.y); py < static_cast<int>(a.YMax()); ++py)
      for (int px = static_cast<int>(a.x); px < static_cast<int>(a.XMax()); ++px) {
        const Color c = image.At(px, py);
        if (Distance(c, Color::White()) < 0.1f) {
          ++white;
          whiteBottom = std::max(whiteBottom, py);
        }
        if (Distance(c, engine::kTextInk) < 0.1f) {
          ++ink;
          inkBottom = std::max(inkBottom, py);
        }
      }
    EXPECT_GT(white, 2500);
    EXPECT_GT(ink, white / 2);
    EXPECT_NEAR(inkBottom - whiteBottom, (0.07f + 0.12f) * 60, 4);
  }
  int brown = 0, inkOnPaper = 0;
  for (int py = static_cast<int>(paperArea.y); py < static_cast<int>(paperArea.YMax()); ++py)
    for (int px = static_cast<int>(paperArea.x); px < static_cast<int>(paperArea.XMax()); ++px) {
      brown += Distance(image.At(px, py), engine::kTextOnPaper) < 0.1f;
      inkOnPaper += Distance(image.At(px, py), engine::kTextInk) < 0.1f;
    }
  EXPECT_GT(brown, 1500);
  EXPECT_EQ(inkOnPaper, 0);  // no outline on paper
}

}  // namespace
