/*
 * Queues hand-built SDL events and checks what the engine's input and window report once a frame
 * has read them. The helpers fill zeroed events, Push queues them, and the fixture's Pump crosses
 * one frame boundary, so events pushed between two pumps arrive together. Held keys and finger
 * numbers carry over from pump to pump, which makes the order of steps within a test matter. The
 * last tests build their own engines, to cover a missing display and resizing.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

// SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it. A failed
// assertion returns from Push alone, so the calling test carries on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Motion and button events use different members of the SDL_Event union, so the coordinates must
// go into the one that matches the type.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels: 0.5, 0.25 in a 400 by 200
// window is pixel 200, 50.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class RenderWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine->Window().Ok()) << engine->Window().Error(); }
  /// Ends the last frame's input and pumps the queued events, as the next frame starts.
  void Pump() {
    engine->Input().EndFrame();
    engine->Window().BeginFrame();
  }
  const Input::Touch* Touch(int finger) const {
    for (const auto& t : engine->Input().Touches())
      if (t.finger == finger) return &t;
    return nullptr;
  }
  // The pixel positions expected of fingers are worked out from this size.
  std::unique_ptr<Engine> engine = testing::MakeRenderEngine(true, 400, 200);
};

TEST_F(RenderWindow, PumpsKeysByNameAndIgnoresRepeats) {
  Push(Key(SDLK_LEFT, true));
  Push(Key(SDLK_SPACE, true));
  Pump();
  const Input& input = engine->Input();
  EXPECT_TRUE(input.KeyDown("Left"));
  EXPECT_TRUE(input.Key("Space"));
  Push(Key(SDLK_LEFT, true, true));  // the key held down repeats
  Push(Key(SDLK_SPACE, false));
  Pump();
  // A repeat is not a new press, yet the key still counts as held.
  EXPECT_FALSE(input.KeyDown("Left"));
  EXPECT_TRUE(input.Key("Left"));
  EXPECT_TRUE(input.KeyUp("Space"));
  // Losing focus lets go of everything held.
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Pump();
  EXPECT_FALSE(input.Focused());
  // No SDL_KEYUP was pushed for Left; the focus loss alone must release it.
  EXPECT_TRUE(input.KeyUp("Left"));
}

TEST_F(RenderWindow, TheMouseAndFingersBecomeTouchesInPixels) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40));
  Push(Finger(SDL_FINGERDOWN, 987654321, 0.5f, 0.25f));
  Pump();
  ASSERT_NE(Touch(Input::kMouseFinger), nullptr);
  EXPECT_EQ(Touch(Input::kMouseFinger)->phase, Input::Touch::Phase::Began);
  EXPECT_EQ(Touch(Input::kMouseFinger)->position, (Vec2{30, 40}));
  ASSERT_NE(Touch(0), nullptr);  // the first finger down is finger 0
  EXPECT_EQ(Touch(0)->position, (Vec2{200, 50}));

  // Finger 0 is still down when this event is read, so SDL's id 5 becomes finger 1, at 0.1 * 400 =
  // 40 and 0.1 * 200 = 20.
  Push(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
  Push(Mouse(SDL_MOUSEMOTION, 35, 45));
  Push(Finger(SDL_FINGERUP, 987654321, 0.5f, 0.5f));
  Pump();
  EXPECT_EQ(Touch(Input::kMouseFinger)->phase, Input::Touch::Phase::Moved);
  // A lifted finger stays listed, as Ended, for the frame that reads its release.
  EXPECT_EQ(Touch(0)->phase, Input::Touch::Phase::Ended);
  ASSERT_NE(Touch(1), nullptr);
  EXPECT_EQ(Touch(1)->position, (Vec2{40, 20}));

  // A lifted finger's number is free again; a mouse moving with no button down is no touch.
  Push(Mouse(SDL_MOUSEBUTTONUP, 35, 45));
  Push(Finger(SDL_FINGERDOWN, 77, 1, 1));
  Pump();
  Push(Mouse(SDL_MOUSEMOTION, 50, 50));
  Pump();
  EXPECT_EQ(Touch(Input::kMouseFinger), nullptr);
  ASSERT_NE(Touch(0), nullptr);
  EXPECT_EQ(Touch(0)->position, (Vec2{400, 200}));
}

TEST_F(RenderWindow, WheelAndTypedText) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the precise field is set; the whole-number y stays 0, so the fraction must come from
  // here.
  wheel.wheel.preciseY = -1.5f;
  Push(wheel);
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "n\u00fa");
  Push(typed);
  Pump();
  EXPECT_FLOAT_EQ(engine->Input().Wheel(), -1.5f);
  EXPECT_EQ(engine->Input().TypedText(), "n\u00fa");
}

TEST_F(RenderWindow, ClosingAsksTheGameToQuit) {
  EXPECT_FALSE(engine->QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  engine->RunFrame(false);
  EXPECT_TRUE(engine->QuitRequested());
}

TEST(RenderWindowSize, NoDisplayIsReportedInOneLine) {
  const char* was = std::getenv("SDL_VIDEODRIVER");
  // Copied because the setenv below may invalidate the pointer from getenv.
  const std::string saved = was ? was : "";
  setenv("SDL_VIDEODRIVER", "nonesuch", 1);
  auto engine = testing::MakeRenderEngine(true);
  // Tests the pointer, not the string, so a variable that was set but empty is not unset.
  // Restoring it before the checks keeps later tests on the usual driver.
  if (was)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  EXPECT_FALSE(engine->Window().Ok());
  EXPECT_NE(engine->Window().Error().find("no display"), std::string::npos) << engine->Window().Error();
  EXPECT_EQ(engine->Log().ErrorCount(), 1u);
  // The frame still runs; there is only nothing to draw on.
  engine->RunFrame(true);
  EXPECT_FALSE(engine->Renderer().Screenshot(::testing::TempDir() + "/render_nodisplay.png"));
}

TEST(RenderWindowSize, ResizeChangesWhatTheRendererDraws) {
  for (bool graphics : {false, true}) {
    auto engine = testing::MakeRenderEngine(graphics, 640, 360);
    engine->Window().Resize(1920, 1080);
    EXPECT_EQ(engine->Renderer().Width(), 1920) << graphics;
    EXPECT_EQ(engine->Renderer().Height(), 1080) << graphics;
  }
}

}  // namespace
}  // namespace engine
