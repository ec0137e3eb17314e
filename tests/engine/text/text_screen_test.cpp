// Text through the real renderer, offscreen: world texts in six scripts under a camera, interface text
// in a screen pass and in a canvas, read back from screenshots (text_screen.png and text_canvas.png in
// the temporary folder).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

using engine::Color;
using engine::Rect;
using engine::TextRenderer;
using engine::Vec2;

namespace {

using testing_support::Picture;

TEST(TextScreen, OutlinedTextInSixScriptsOnTheRealRenderer) {
  engine::EngineConfig config;
  config.audio = false;
  config.width = 1280;
  config.height = 720;
  engine::Engine engine(config, engine::RegisterEngineComponents);
  ASSERT_TRUE(engine.Window().Ok()) << engine.Window().Error();

  engine::Object& cam = engine.CreateObject("Camera");
  auto& camera = cam.Add<engine::Camera>();  // 10 units high: 72 pixels a unit

  struct WorldLine {
    const char* language;
    const char* words;
    Vec2 at;
  };
  const WorldLine lines[] = {
      {"ar", "لديك 120 قطعة نقدية", {0, 3.6f}},  // you have 120 coins
      {"vi", "Chơi lại màn 12", {-4, 2.2f}},     {"ru", "Уровень пройден!", {4, 2.2f}},
      {"ko", "레벨 완료! 별 3개", {-4, 0.6f}},   {"ja", "ステージクリア！", {4, 0.6f}},
      {"zh-Hant", "過關了！2,470 分", {-4, -1}}, {"zh-Hans", "过关了！2,470 分", {4, -1}},
  };
  constexpr float kSize = 0.8f;
  std::vector<TextRenderer*> texts;
  for (const WorldLine& line : lines) {
    engine::Object& o = engine.CreateObject(line.language);
    o.SetPosition(line.at);
    auto& t = o.Add<TextRenderer>();
    t.SetText(line.words);
    t.SetFont(engine::FontRef(engine::Text::FontForLanguage(line.language)));
    t.SetSize(kSize);
    texts.push_back(&t);
  }
  // A floating score, turned a little.
  engine::Object& score = engine.CreateObject("Score");
  score.SetPosition({0, -2.8f});
  score.SetLocalRotation(8);
  auto& plus = score.Add<TextRenderer>();
  plus.SetText("+200");
  plus.SetSize(0.9f);

  // Interface text over the world, in target pixels: brown on a strip of paper.
  const Rect paperRow{390, 650, 500, 50};
  engine.Renderer().AddScreenPass(100, [&engine, paperRow](engine::DrawList& out) {
    const Color paper{1, 0.98f, 0.92f, 1};
    const engine::Vertex strip[4] = {{{paperRow.x, paperRow.YMax()}, paper, {}},
                                     {{paperRow.XMax(), paperRow.YMax()}, paper, {}},
                                     {{paperRow.XMax(), paperRow.y}, paper, {}},
                                     {{paperRow.x, paperRow.y}, paper, {}}};
    out.Quad(0, strip);
    engine::Text& text = engine.Text();
    const auto layout =
        text.Layout("Coins 36   Time bonus 2,470", engine::TextStyle::OnPaper(30), {paperRow.w, paperRow.h});
    text.Emit(out, layout, {paperRow.x, paperRow.y}, {1, 0}, {0, 1});
  });
  for (int i = 0; i < 3; ++i) engine.RunFrame(false);

  const std::string path = ::testing::TempDir() + "text_screen.png";
  ASSERT_TRUE(engine.Renderer().Screenshot(path));
  Picture shot(path);
  ASSERT_TRUE(shot.Ok());

  // Each world text shows white letters inside ink, where the camera puts its bounds; the ink reaches
  // below the lowest white by the drop (0.07 em) and half the stroke (0.12 em), and no further.
  const float em = kSize * camera.PixelsPerUnit();
  for (const TextRenderer* t : texts) {
    SCOPED_TRACE(t->GetText());
    const Rect b = t->Bounds();
    const Vec2 topLeft = camera.WorldToScreen({b.x, b.YMax()}),
               bottomRight = camera.WorldToScreen({b.XMax(), b.y});
    const Rect pixels{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    const auto white = shot.Find(pixels, Color::White());
    const auto ink = shot.Find(pixels, engine::kTextInk);
    EXPECT_GT(white.count, 800);
    EXPECT_GT(ink.count, white.count / 2);
    EXPECT_NEAR(ink.bottom - white.bottom, (0.07f + 0.12f) * em, 3);
    EXPECT_EQ(shot.Find({pixels.x, pixels.YMax() + 2, pixels.w, 4}, engine::kTextInk).count, 0);
  }
  // Paper keeps its text plain: brown, never ink.
  EXPECT_GT(shot.Find(paperRow, engine::kTextOnPaper).count, 400);
  EXPECT_EQ(shot.Find(paperRow, engine::kTextInk).count, 0);
}

/// A rectangle of a canvas by its top-left corner and size, in canvas pixels.
engine::Object& Box(engine::Engine& engine, engine::Object& parent, const char* name, Rect r) {
  engine::Object& o = engine.CreateObject(name, &parent);
  auto& rt = o.Add<engine::RectTransform>();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetAnchoredPosition({r.x, r.y});
  rt.SetSizeDelta({r.w, r.h});
  return o;
}

TEST(TextScreen, UiTextsFitTheirRectanglesInACanvas) {
  engine::EngineConfig config;
  config.audio = false;
  config.width = 1280;  // the 1920 x 1080 canvas is drawn at two thirds
  config.height = 720;
  engine::Engine engine(config, engine::RegisterEngineComponents);
  ASSERT_TRUE(engine.Window().Ok()) << engine.Window().Error();
  engine.CreateObject("Camera").Add<engine::Camera>();
  engine::Object& root = engine.CreateObject("Canvas");
  root.Add<engine::RectTransform>();
  root.Add<engine::Canvas>();
  constexpr float kScale = 2.f / 3;

  const Rect paper{460, 300, 1000, 520};
  Box(engine, root, "Paper", paper).Add<engine::Image>().SetColor({1, 0.98f, 0.92f, 1});
  auto& title = Box(engine, root, "Title", {460, 150, 1000, 140}).Add<engine::UiText>();
  title.SetText("VICTORY!");
  title.SetSize(120);
  auto& row = Box(engine, root, "Row", {500, 340, 920, 90}).Add<engine::UiText>();
  row.SetStyle(engine::TextStyle::OnPaper(60));
  row.SetText("Time bonus 2,470");
  row.SetAlign(engine::TextAlign::Left);
  // A long caption on a small button shrinks to fit on one line; an Arabic one swaps to its font and
  // wraps, as interface texts do unless told otherwise.
  const Rect button{500, 470, 420, 110};
  auto& caption = Box(engine, root, "Caption", button).Add<engine::UiText>();
  caption.SetText("Xem quảng cáo để nhận 50 xu");
  caption.SetSize(72);
  caption.SetBestFit(true);
  engine::TextStyle oneLine = caption.Style();
  oneLine.wrap = false;
  caption.SetStyle(oneLine);
  auto& arabic = Box(engine, root, "Arabic", {1000, 600, 420, 200}).Add<engine::UiText>();
  arabic.SetText("لديك 120 قطعة");
  arabic.SetSize(72);
  arabic.SetFont(engine::FontRef(engine::Text::FontForLanguage("ar")));
  for (int i = 0; i < 3; ++i) engine.RunFrame(false);

  const std::string path = ::testing::TempDir() + "text_canvas.png";
  ASSERT_TRUE(engine.Renderer().Screenshot(path));
  Picture shot(path);
  ASSERT_TRUE(shot.Ok());
  auto onScreen = [](const Rect& r) { return Rect{r.x * kScale, r.y * kScale, r.w * kScale, r.h * kScale}; };

  const Rect titleArea = onScreen({460, 150, 1000, 140});
  EXPECT_GT(shot.Find(titleArea, Color::White()).count, 3000);
  EXPECT_GT(shot.Find(titleArea, engine::kTextInk).count, 3000);
  const Rect rowArea = onScreen({500, 340, 920, 90});
  EXPECT_GT(shot.Find(rowArea, engine::kTextOnPaper).count, 1500);
  EXPECT_EQ(shot.Find(rowArea, engine::kTextInk).count, 0);
  // The fitted caption stays inside its button, outline included, yet fills most of its width.
  const Rect captionArea = onScreen(button);
  EXPECT_GT(shot.Find(captionArea, Color::White()).count, 800);
  const Rect rightOfButton{captionArea.XMax() + 1, captionArea.y, 40, captionArea.h};
  EXPECT_EQ(shot.Find(rightOfButton, engine::kTextInk).count, 0);
  const Rect leftQuarter{captionArea.x, captionArea.y, captionArea.w / 4, captionArea.h};
  EXPECT_GT(shot.Find(leftQuarter, engine::kTextInk).count, 100);
  EXPECT_LT(caption.LayoutIn({button.w, button.h}).fontSize, 72);
  EXPECT_GT(shot.Find(onScreen({1000, 600, 420, 200}), Color::White()).count, 800);
}

}  // namespace
