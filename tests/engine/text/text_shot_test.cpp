// A picture of outlined text in six scripts: what the text system emits, drawn from the real glyph
// atlas by a small software rasteriser, and written as text_languages.png in the temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/text.h"
#include "engine/render/text_atlas.h"
#include "support/test_engine.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

using engine::Color;
using engine::Rect;
using engine::TextAtlas;
using engine::TextLayout;
using engine::TextStyle;
using engine::Vec2;

namespace {

// The rows have to fit: seven lines of 100 px starting at 16 end at 716, and the 70 px paper strip
// below them ends at 786, inside the 830 rows. One more language line would push the strip past
// the bottom edge, so the height has to grow with the list.
constexpr int kWidth = 1280, kHeight = 830;

/// Straight-alpha RGBA, 0..1, composed back to front.
struct Image {
  std::vector<Color> pixels = std::vector<Color>(static_cast<std::size_t>(kWidth) * kHeight);
  // Row-major with y pointing down and no bounds check; Fill and Draw clamp their loops to the
  // picture before they call it.
  Color& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * kWidth + x]; }

  // Overwrites pixels rather than blending. The first row is exactly `top`, and the last stops one
  // step short of `bottom`: with h = 70 its share is 69/70. An empty rectangle never enters the
  // loop, so the division by r.h is not reached.
  void Fill(const Rect& r, Color top, Color bottom) {
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(kHeight, static_cast<int>(r.YMax())); ++y)
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(kWidth, static_cast<int>(r.XMax())); ++x)
        At(x, y) = Color::Lerp(top, bottom, (static_cast<float>(y) - r.y) / r.h);
  }

  /// Draws a draw list as the renderer would: triangles with interpolated colour and UV, sampling the
  /// page's coverage bilinearly. All text is on one page here, whatever texture id it was given.
  void Draw(const engine::DrawList& list, const TextAtlas& atlas) {
    constexpr int kPage = TextAtlas::kPageSize;
    const auto& alpha = atlas.PageAlpha(0);
    auto coverage = [&](Vec2 uv) {
      // Texel centres lie at half coordinates, hence the shift by 0.5: a scaled coordinate of 10.5
      // becomes 10 with fraction 0 and reads texel 10 alone, while 11 gives an even mix of texels
      // 10 and 11.
      const float px = uv.x * kPage - 0.5f, py = uv.y * kPage - 0.5f;
      // At u = 0 the shifted value is -0.5. Floor takes it to -1 with a fraction of 0.5, where a
      // plain cast would give 0 and a negative fraction.
      const int x0 = static_cast<int>(std::floor(px)), y0 = static_cast<int>(std::floor(py));
      const float fx = px - static_cast<float>(x0), fy = py - static_cast<float>(y0);
      // Clamping repeats the border texels, since x0 can be -1 and x0 + 1 can reach kPage.
      auto a = [&](int x, int y) {
        x = std::clamp(x, 0, kPage - 1);
        y = std::clamp(y, 0, kPage - 1);
        return alpha[static_cast<std::size_t>(y) * kPage + x] / 255.f;
      };
      return Lerp(Lerp(a(x0, y0), a(x0 + 1, y0), fx), Lerp(a(x0, y0 + 1), a(x0 + 1, y0 + 1), fx), fy);
    };
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
      const engine::Vertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
      // Twice the signed area of the triangle p, q, r. Its sign tells on which side of the line pq
      // the point r lies.
      auto edge = [](Vec2 p, Vec2 q, Vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
      };
      const float area = edge(a.position, b.position, c.position);
      // A triangle without area covers nothing and would divide by zero below.
      if (std::fabs(area) < 1e-6f) continue;
      // The bounding box is cut to the picture, which keeps At within its range for text that runs
      // over an edge.
      const int x0 = std::max(0, static_cast<int>(std::min({a.position.x, b.position.x, c.position.x})));
      const int x1 =
          std::min(kWidth - 1, static_cast<int>(std::max({a.position.x, b.position.x, c.position.x})));
      const int y0 = std::max(0, static_cast<int>(std::min({a.position.y, b.position.y, c.position.y})));
      const int y1 =
          std::min(kHeight - 1, static_cast<int>(std::max({a.position.y, b.position.y, c.position.y})));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
          // The weight of a corner is the area facing it as a share of the whole. Dividing by the
          // signed area makes the weights positive inside for either winding, so the order of the
          // indices does not matter.
          const float wa = edge(b.position, c.position, p) / area,
                      wb = edge(c.position, a.position, p) / area;
          const float wc = 1 - wa - wb;
          // A centre lying exactly on an edge has a zero weight and still counts as inside.
          if (wa < 0 || wb < 0 || wc < 0) continue;
          const Vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
          const Color col = {a.color.r * wa + b.color.r * wb + c.color.r * wc,
                             a.color.g * wa + b.color.g * wb + c.color.g * wc,
                             a.color.b * wa + b.color.b * wb + c.color.b * wc,
                             a.color.a * wa + b.color.a * wb + c.color.a * wc};
          // The page holds coverage alone, so the colour comes from the vertices, and the blend
          // factor is coverage times vertex alpha: half coverage at alpha 0.5 moves the pixel a
          // quarter of the way.
          const float k = coverage(uv) * col.a;
          Color& d = At(x, y);
          // Later triangles go over earlier ones, so the order in the draw list decides that the
          // white letters end up above their ink. Alpha is set to 1 because the background is
          // opaque.
          d = {Lerp(d.r, col.r, k), Lerp(d.g, col.g, k), Lerp(d.b, col.b, k), 1};
        }
    }
  }

  bool WritePng(const std::string& path) const {
    std::vector<unsigned char> bytes;
    bytes.reserve(pixels.size() * 3);
    // Alpha is dropped, leaving three bytes per pixel and rows of kWidth * 3 bytes without
    // padding. Rounding instead of truncating takes 0.5 to 128. Channels must lie in 0..1 to fit a
    // byte.
    for (const Color& c : pixels)
      for (float channel : {c.r, c.g, c.b})
        bytes.push_back(static_cast<unsigned char>(std::lround(channel * 255)));
    return stbi_write_png(path.c_str(), kWidth, kHeight, 3, bytes.data(), kWidth * 3) != 0;
  }

  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
};

// Sum of the channel differences, 0 to 3, with alpha ignored. The limit of 0.1 used below is about
// 25 steps of 255 shared among the three channels.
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
  // The sky must not pass for white in the counts below. Its lightest colour, skyLow, is 25 + 4 +
  // 22 = 51 steps from white, a distance of 0.2 against the limit of 0.1.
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
  // Filled in the order of `lines`, so the checks at the end can use one index for both.
  std::vector<Drawn> drawn;
  float y = 16;
  for (const Line& line : lines) {
    TextStyle style;
    style.font = engine::FontRef(engine::Text::FontForLanguage(line.language));
    style.size = 60;
    const TextLayout layout = text.Layout(line.words, style, box);
    // Draw samples page 0 whatever the batch says, so glyphs on a second page would be drawn from
    // the wrong texels.
    ASSERT_EQ(text.Atlas().PageCount(), 1);
    ASSERT_FALSE(layout.quads.empty()) << line.language;
    // A fresh list per line; a shared one would blend the earlier lines into the picture again.
    engine::DrawList list;
    text.Emit(list, layout, {40, y}, {1, 0}, {0, 1});
    image.Draw(list, text.Atlas());
    drawn.push_back({{40, y, box.x, rowHeight}});
    y += rowHeight;
  }

  // Plain brown on a strip of paper, as dialog rows are.
  const Color paperTop{0xff / 255.f, 0xfa / 255.f, 0xea / 255.f, 1},
      paperLow{0xff / 255.f, 0xed / 255.f, 0xc4 / 255.f, 1};
  image.Fill({200, y, kWidth - 400, 70}, paperTop, paperLow);
  TextStyle paper = TextStyle::OnPaper(44);
  engine::DrawList paperList;
  text.Emit(paperList, text.Layout("Coins 36   Time bonus 2,470", paper, {kWidth - 400, 70}), {200, y},
            {1, 0}, {0, 1});
  image.Draw(paperList, text.Atlas());
  // The paper style adds its own size and glyphs to the atlas, so the single page is checked once
  // more.
  ASSERT_EQ(text.Atlas().PageCount(), 1);
  const Rect paperArea{200, y, kWidth - 400, 70};

  const std::string path = ::testing::TempDir() + "text_languages.png";
  // Written before the pixel checks, so a failed count still leaves a picture to look at.
  ASSERT_TRUE(image.WritePng(path));
  std::printf("wrote %s\n", path.c_str());

  // Each outlined line shows white letters inside ink: both in quantity, and ink reaching lower than
  // the white by about the drop (0.07 em) plus the stroke (0.12 em).
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(lines[i].language);
    int white = 0, ink = 0, whiteBottom = 0, inkBottom = 0;
    // Areas are as tall as the step between lines, so they touch without overlapping and a pixel
    // counts for one line.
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
    // 0.19 em at 60 px is 11.4 px, so whole-row differences from 8 to 15 pass.
    EXPECT_NEAR(inkBottom - whiteBottom, (0.07f + 0.12f) * 60, 4);
  }
  int brown = 0, inkOnPaper = 0;
  for (int py = static_cast<int>(paperArea.y); py < static_cast<int>(paperArea.YMax()); ++py)
    for (int px = static_cast<int>(paperArea.x); px < static_cast<int>(paperArea.XMax()); ++px) {
      // The comparison adds 0 or 1. The two counts can be told apart as long as kTextOnPaper stays
      // more than 0.1 from kTextInk; any closer, and solid letters would count as ink too.
      brown += Distance(image.At(px, py), engine::kTextOnPaper) < 0.1f;
      inkOnPaper += Distance(image.At(px, py), engine::kTextInk) < 0.1f;
    }
  EXPECT_GT(brown, 1500);
  EXPECT_EQ(inkOnPaper, 0);  // no outline on paper
}

}  // namespace
