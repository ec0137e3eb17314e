#pragma once
/// The end-of-level screens and popups as the game-play scene ships them, over a fresh save, with a
/// stand-in for the in-game screen that records what the screens ask of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "gameplay/game_play_ui.h"
#include "support/test_engine.h"
#include "toolkit/ui/menu_control.h"

namespace nubo::testing {

/// Counts what the victory screen asks for instead of running levels.
class RecordingPlayUI final : public nubo::GamePlayUI {
 public:
  bool IsShow() const override { return true; }
  // There is no boss bar and no loading screen in this scene, so both are null.
  IBossProccessUI* BossProccess() override { return nullptr; }
  ILoadingUI* LoadingUI() override { return nullptr; }
  void Show(GameControl*, GameProperties*, float) override {}
  void Hide() override {}
  void OnGameState_Victory(int, int, int, int, int, bool) override {}
  void ShowPopup_GameTimeOut(float) override {}
  void OnGameState_Over(OverState, bool) override {}
  void OnChange_Nubogun() override {}
  // The three requests only raise a counter. No level is loaded, so the scene and its pointers
  // stay valid after the tap.
  void GameControl_Replay() override { ++replays; }
  void GameControl_NextPlay() override { ++nextPlays; }
  void GoTo_Home() override { ++homes; }

  int replays = 0, nextPlays = 0, homes = 0;
};

class EndScreensTest : public ::testing::Test {
 protected:
  EndScreensTest()
      : engine_(testing_support::MakeLogicEngine(
            [](engine::ComponentRegistry& registry) { registry.Add<RecordingPlayUI>("RecordingPlayUI"); })) {}

  engine::Engine& Engine() { return *engine_; }
  void Frames(int n) { testing_support::RunFrames(*engine_, n); }
  // The added half rounds to the nearest frame: 2.1 s gives 126 even if the float product falls
  // just under it.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  /// The data (a map of eight levels), the click and the screens, named as in the game-play scene.
  void Place() {
    std::string error;
    // References such as ../MessageUI name a sibling, so a node can't be renamed here without
    // changing the references to it and the paths used in the tests.
    auto prefab = engine_->Assets().Prefabs().Parse(R"(
children:
  Data:
    extends: prefabs/data/data_manager
    components:
      GameData:
        maps:
          - folderName: 1_The_Forest
            mapAvatar: art/forest#near
            levels: [{templateName: 1_Lv}, {templateName: 2_Lv}, {templateName: 3_Lv}, {templateName: 4_Lv},
                     {templateName: 5_Lv}, {templateName: 6_Lv}, {templateName: 7_Lv}, {templateName: 8_Lv}]
  Localized: {extends: prefabs/localized/localized_manager}
  Language: {components: {LanguageControl: {}}}
  SoundUI: {extends: prefabs/sound/sound_ui}
  PlayUI: {components: {RecordingPlayUI: {}}}
  UnlockSkinUI: {extends: prefabs/ui/unlock_skin_ui, components: {UnlockSkinUI: {messageUI: ../MessageUI}}}
  GameRewardUI:
    extends: prefabs/ui/game_reward_ui
    components: {GameRewardUI: {messageUI: ../MessageUI, gameVictoryUI: ../GameVictoryUI}}
  GameVictoryUI:
    extends: prefabs/ui/game_victory_ui
    components:
      GameVictoryUI: {pushGameUI: ../PushGameUI, rateUI: ../RateUI, messageUI: ../MessageUI, comingSoonUI: ../ComingSoonUI}
  RateUI: {extends: prefabs/ui/rate_ui}
  PushGameUI: {extends: prefabs/ui/push_game_ui, components: {PushGameUI: {messageUI: ../MessageUI}}}
  ComingSoonUI: {extends: prefabs/ui/coming_soon_ui}
  UpdateUI: {extends: prefabs/ui/update_ui}
  MessageUI: {extends: prefabs/ui/message_ui}
)",
                                                    "end_screens.yaml", error);
    ASSERT_TRUE(prefab) << error;
    scene_ = engine_->Assets().Prefabs().Instantiate(*prefab, nullptr, error);
    ASSERT_TRUE(scene_) << error;
    // Two frames pass before a test touches the screens, so none of them is used in the frame that
    // created it.
    Frames(2);
  }

  engine::Object& At(const std::string& path) {
    engine::Object* object = scene_->FindPath(path);
    EXPECT_TRUE(object) << path;
    return *object;
  }
  template <class T>
  T& Screen(const std::string& name) {
    return *At(name).Find<T>();
  }
  RecordingPlayUI& PlayUI() { return Screen<RecordingPlayUI>("PlayUI"); }
  // Asks the screen's own state, while Visible below asks whether the object is active along with
  // its parents.
  bool Shown(const std::string& name) { return At(name).Find<MenuControl>()->IsShow(); }
  std::string Text(const std::string& path) { return At(path).Find<engine::UiText>()->GetText(); }
  bool Visible(const std::string& path) { return At(path).ActiveInHierarchy(); }

  /// A finger on the centre of a button, through the hit test; false when something else is there.
  bool Touchable(const std::string& path) { return engine_->Ui().IsTouchable(At(path)); }
  void Tap(const std::string& path, int finger = 1) {
    Press(path, finger);
    Release(path, finger);
  }
  // The frame after the event makes the engine act on it before the next one arrives. Two presses
  // in a row therefore hold two fingers down at once, provided that their numbers differ.
  void Press(const std::string& path, int finger = 1) {
    engine_->Input().TouchEvent(finger, engine::Input::Touch::Phase::Began, CentreOf(path));
    engine_->RunFrame(false);
  }
  void Release(const std::string& path, int finger = 1) {
    engine_->Input().TouchEvent(finger, engine::Input::Touch::Phase::Ended, CentreOf(path));
    engine_->RunFrame(false);
  }
  // Worked out anew for each event, so a release follows a button that has moved since the press.
  engine::Vec2 CentreOf(const std::string& path) {
    engine::Rect r;
    EXPECT_TRUE(engine_->Ui().WindowRect(At(path), r)) << path;
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  /// The coin records sent for `where`, as "amount" values in order.
  std::vector<int> CoinRecords(const std::string& where) {
    std::vector<int> amounts;
    const std::string tag = "\"itemType\":\"" + where + "\"";
    // The log is read from its start, so the records of earlier steps in the same test are
    // included.
    for (const auto& line : engine_->Log().Lines()) {
      if (line.text.find(tag) == std::string::npos) continue;
      const std::size_t at = line.text.find("\"amount\":");
      // The key with its quotes and colon is 9 characters long, so the number starts 9 after the
      // match; stoi stops at the first character that is no digit.
      if (at != std::string::npos) amounts.push_back(std::stoi(line.text.substr(at + 9)));
    }
    return amounts;
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
  // Null until Place has run. The raw pointer doesn't own the scene.
  engine::Object* scene_ = nullptr;
};

}  // namespace nubo::testing
