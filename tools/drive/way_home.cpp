#include "drive/way_home.h"

#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"

namespace nubo {

namespace {

/// The handlers that lead towards home, best first. Pause comes last: it is the way out of play.
constexpr std::string_view kWayHome[] = {"OnClick_Close", "OnClick_No", "OnClick_Home", "OnClick_Pause"};
/// Taps before giving up: each screen takes one or two on the way, and a tap that changes nothing
/// is tapped again.
constexpr int kMaxTaps = 16;
/// Game seconds to wait for a way out to show: a lost play keeps its buttons back while its tune
/// plays, the rescue dial counts down, and a scene loads behind its bar.
constexpr float kWaitSeconds = 30;
/// Game seconds after each tap before the next step is looked for.
constexpr float kSettleSeconds = 1;
constexpr int kFinger = 0;
constexpr std::string_view kCloseName = "Close";
constexpr const char* kHomeClass = "HomeUI";
constexpr const char* kHomePlay = "Play";

bool Shown(const engine::Object& o) {
  for (const auto& c : o.Components())
    if (auto* p = dynamic_cast<const engine::Presentable*>(c.get()); p && !p->Shown()) return false;
  return true;
}

/// Home is shown and its Play button would take a finger: nothing lies over it.
bool AtHome(engine::Engine& game) {
  for (auto* c : game.FindAll<engine::Component>()) {
    if (c->ClassName() != kHomeClass || !Shown(c->GetObject())) continue;
    engine::Object* play = c->GetObject().FindDescendant(kHomePlay);
    if (play && game.Ui().IsTouchable(*play)) return true;
  }
  return false;
}

/// The best button on the way home that a finger reaches now, or null. A button named Close
/// closes whatever its handler is called (the log console's window toggles its pop-up).
engine::Button* NextStep(engine::Engine& game) {
  const auto buttons = game.FindAll<engine::Button>();
  for (engine::Button* button : buttons)
    if (button->GetObject().Name() == kCloseName && button->IsInteractable() &&
        game.Ui().IsTouchable(button->GetObject()))
      return button;
  for (std::string_view handler : kWayHome)
    for (engine::Button* button : buttons)
      for (const auto& binding : button->OnClick().bindings)
        if (binding.handler == handler && button->IsInteractable() &&
            game.Ui().IsTouchable(button->GetObject()))
          return button;
  return nullptr;
}

bool LeadsHome(engine::Button& button) {
  if (button.GetObject().Name() == kCloseName) return true;
  for (std::string_view handler : kWayHome)
    for (const auto& binding : button.OnClick().bindings)
      if (binding.handler == handler) return true;
  return false;
}

/// What is on screen, for the failure: the scene, every shown canvas, and why each way home that
/// is there takes no finger.
std::string Describe(engine::Engine& game) {
  std::string out = "scene " + game.Assets().SceneName() + ", screens:";
  for (auto* canvas : game.FindAll<engine::Canvas>())
    if (Shown(canvas->GetObject())) out += " " + canvas->GetObject().Name();
  for (engine::Button* button : game.FindAll<engine::Button>()) {
    if (!LeadsHome(*button)) continue;
    out += "; " + button->GetObject().Path();
    engine::Rect rect;
    if (!button->IsInteractable()) {
      out += " is disabled";
    } else if (!game.Ui().WindowRect(button->GetObject(), rect)) {
      out += " is not on a shown canvas";
    } else if (game.Ui().IsTouchable(button->GetObject())) {
      out += " takes a finger";
    } else if (engine::Graphic* hit = game.Ui().Raycast(rect.Center())) {
      out += " is under " + hit->GetObject().Path();
    } else {
      out += " takes no raycast";
    }
  }
  return out;
}

}  // namespace

bool TapWayHome(engine::Engine& game, const std::function<void()>& frame, std::string& error) {
  const int waitFrames = static_cast<int>(kWaitSeconds / engine::kFrameTime);
  std::string tapped;
  for (int tap = 0; tap <= kMaxTaps; ++tap) {
    engine::Ref<engine::Object> last;
    engine::Rect lastRect{};
    bool done = false;
    for (int i = 0; i <= waitFrames && !done; ++i) {
      game.Ui().RefreshLayout();
      if (AtHome(game)) return true;
      engine::Button* next = tap < kMaxTaps ? NextStep(game) : nullptr;
      engine::Rect rect;
      if (next && game.Ui().WindowRect(next->GetObject(), rect)) {
        // Tapped only once it is at rest, as a player waits for a dialog to settle.
        if (last == &next->GetObject() && rect == lastRect) {
          tapped += " " + next->GetObject().Path();
          game.Input().TouchEvent(kFinger, engine::Input::Touch::Phase::Began, rect.Center());
          frame();
          game.Input().TouchEvent(kFinger, engine::Input::Touch::Phase::Ended, rect.Center());
          // A dialog takes a moment to go; one that holds its close (a spinning wheel) is tapped
          // again a little later.
          for (int settle = 0; settle <= static_cast<int>(kSettleSeconds / engine::kFrameTime); ++settle)
            frame();
          done = true;
          continue;
        }
        last = &next->GetObject();
        lastRect = rect;
      } else {
        last.Reset();
      }
      frame();
    }
    if (!done) break;
  }
  error = "no way home from " + Describe(game) + (tapped.empty() ? "" : "; tapped" + tapped);
  return false;
}

}  // namespace nubo
