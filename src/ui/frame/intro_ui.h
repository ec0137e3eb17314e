#pragma once
/// The first scene's screen: fills the loading bar, then opens the home scene, or play on a first launch.

#include "engine/core/object.h"
#include "ui/frame/load_scene.h"
#include "ui/frame/loading_ui.h"

namespace nubo {

/// Runs once when the intro starts. The first launch goes straight into the selected level.
class IntroUI final : public engine::Component {
 public:
  static constexpr const char* KEY_AUTO_PLAY = "HomeUI.AutoPlay";

  void Describe(engine::Fields& fields) override {
    fields("loadScene", loadScene);
    fields("loadingUI", loadingUI);
    fields("timeIntro", timeIntro);
  }
  void Start() override { Run(Intro()); }

  /// True until the first launch has ended its intro (stored 1, the default).
  static bool AutoPlay();
  static void SetAutoPlay(bool on);

 private:
  engine::Routine Intro();

  engine::Ref<LoadScene> loadScene;
  engine::Ref<LoadingUI> loadingUI;
  float timeIntro = 7;  // seconds
};

}  // namespace nubo
