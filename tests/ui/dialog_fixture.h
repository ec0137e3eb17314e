#pragma once
/// A home-like launch for the dialogs opened from home: the data, the services with scripted
/// adverts, the sounds, the language table, and the dialog under test. Fingers go through the real
/// hit test; the clock starts where the test says.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "services/ads/advertising.h"
#include "services/ads/scripted_advert_provider.h"
#include "support/test_engine.h"
#include "toolkit/localized/language_control.h"

namespace nubo::testing {

class DialogTest : public ::testing::Test {
 protected:
  static constexpr const char* kNoon = "2026-03-01T12:00:00";

  /// A fresh launch at `now` (local time) on a memory save, with `dialog` (prefab text) placed last.
  /// `prepare` runs on the store before anything is placed, as an earlier launch would have left it.
  engine::Object& Launch(const std::string& dialog, const std::string& now = kNoon,
                         const std::function<void(engine::SettingsStore&)>& prepare = {}) {
    auto config = testing_support::LogicConfig();
    config.now = now;
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(config, nubo::RegisterAllComponents);
    nubo::PrepareEngine(*engine_);
    engine_->Log().SetEcho(false);
    if (prepare) prepare(engine_->Settings());
    auto provider = std::make_unique<ads::ScriptedAdvertProvider>();
    ads_ = provider.get();
    ads::Advertising::Get().SetProvider(std::move(provider));
    for (const char* path :
         {"prefabs/data/data_manager", "prefabs/services/services", "prefabs/sound/sound_manager",
          "prefabs/sound/sound_ui", "prefabs/localized/localized_manager"}) {
      EXPECT_TRUE(engine_->Assets().Prefabs().Instantiate(path)) << path;
    }
    engine_->CreateObject("Language").Add<LanguageControl>();
    std::string error;
    auto prefab = engine_->Assets().Prefabs().Parse(dialog, "dialog.yaml", error);
    EXPECT_TRUE(prefab) << error;
    root_ = prefab ? engine_->Assets().Prefabs().Instantiate(*prefab, nullptr, error) : nullptr;
    EXPECT_TRUE(root_) << error;
    Frames(2);
    ads_->FinishLoad(true);
    return *root_;
  }

  /// Nothing a journey does may log an error.
  void TearDown() override {
    if (engine_) {
      EXPECT_EQ(engine_->Log().ErrorCount(), 0u);
    }
  }

  engine::Engine& Engine() { return *engine_; }
  engine::Object& Root() { return *root_; }
  ads::ScriptedAdvertProvider& Ads() { return *ads_; }
  void Frames(int n) { testing_support::RunFrames(*engine_, n); }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  engine::Object& At(const std::string& path) {
    engine::Object* object = root_->FindPath(path);
    EXPECT_TRUE(object) << path;
    return *object;
  }
  std::string Text(const std::string& path) { return At(path).Find<engine::UiText>()->GetText(); }

  /// The window point at the centre of an object, checked to be touchable there.
  engine::Vec2 CentreOf(engine::Object& object) {
    engine::Rect r;
    EXPECT_TRUE(engine_->Ui().WindowRect(object, r)) << object.Path();
    EXPECT_TRUE(engine_->Ui().IsTouchable(object)) << object.Path();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void Finger(int finger, engine::Input::Touch::Phase phase, engine::Vec2 at) {
    engine_->Input().TouchEvent(finger, phase, at);
    engine_->RunFrame(false);
  }
  /// A tap: down and up over the object's centre.
  void Tap(const std::string& path) {
    const engine::Vec2 at = CentreOf(At(path));
    Finger(0, engine::Input::Touch::Phase::Began, at);
    Finger(0, engine::Input::Touch::Phase::Ended, at);
  }
  /// Two taps on the same spot in quick succession; the second finds whatever the first left there.
  void DoubleTap(const std::string& path) {
    const engine::Vec2 at = CentreOf(At(path));
    for (int tap = 0; tap < 2; ++tap) {
      Finger(0, engine::Input::Touch::Phase::Began, at);
      Finger(0, engine::Input::Touch::Phase::Ended, at);
    }
  }
  /// Turns the mouse wheel over an object, then lets the scrolling settle.
  void Wheel(const std::string& path, float delta) {
    engine_->Input().WheelEvent(CentreOf(At(path)), delta);
    Frames(60);
  }

  /// Every button of the dialog is at least 90 canvas units across either way, as a fingertip needs.
  void ExpectTouchTargets() {
    int buttons = 0;
    for (engine::Button* button : engine_->FindAll<engine::Button>(true)) {
      engine::Object* up = &button->GetObject();
      while (up && up != root_) up = up->Parent();
      if (!up) continue;
      ++buttons;
      const engine::Vec2 size = button->GetObject().Find<engine::RectTransform>()->Size();
      EXPECT_GE(std::min(size.x, size.y), 90) << button->GetObject().Path();
    }
    EXPECT_GT(buttons, 0);
  }

  /// Ends the advert on screen, earned or closed early, and lets the next one load.
  void EndAdvert(bool earned) {
    if (earned) ads_->Reward();
    ads_->Close();
    Frames(1);
    ads_->FinishLoad(true);
    Frames(1);
  }

  /// Log lines that hold every one of these pieces.
  int Logged(std::initializer_list<std::string> pieces) const {
    int count = 0;
    for (const auto& line : engine_->Log().Lines()) {
      bool all = true;
      for (const std::string& piece : pieces) all = all && line.text.find(piece) != std::string::npos;
      if (all) ++count;
    }
    return count;
  }
  /// The coin records of a place: `flow` is "source" or "sink".
  int CoinRecords(const std::string& flow, const std::string& where, int amount) const {
    return Logged({"\"flowType\":\"" + flow + "\"", "\"itemType\":\"" + where + "\"",
                   "\"amount\":" + std::to_string(amount) + ","});
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::Object* root_ = nullptr;
  ads::ScriptedAdvertProvider* ads_ = nullptr;
};

}  // namespace nubo::testing
