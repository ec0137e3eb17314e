#pragma once
/// Switches between the game's scenes behind the loading bar.

#include <string>

#include "engine/core/object.h"
#include "ui/frame/loading_ui.h"

namespace nubo {

/// Loads the next scene while the loading bar fills, and lets it in once it is ready. A request while
/// a switch runs is dropped (a double tap on Home loads once).
class LoadScene final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("loadingUI", loadingUI);
    fields("sceneHome", sceneHome);
    fields("sceneGamePlay", sceneGamePlay);
    fields("sceneDailyChallenge", sceneDailyChallenge);
  }

  void Load_Home() { Load(sceneHome); }
  void Load_GamePlay() { Load(sceneGamePlay); }
  void Load_DailyChallenge() { Load(sceneDailyChallenge); }
  bool IsLoading() const { return isLoading; }

 private:
  /// Before the load starts, so that the bar is seen coming in; and once full, so that 100 % is seen.
  static constexpr float kDelayStart = 0.5f;
  static constexpr float kDelayEnd = 0.3f;

  void Load(const std::string& scene);
  engine::Routine Switch(std::string scene);

  engine::Ref<LoadingUI> loadingUI;
  std::string sceneHome = "scenes/home";
  std::string sceneGamePlay = "scenes/gameplay";
  std::string sceneDailyChallenge = "scenes/daily_challenge";
  bool isLoading = false;
};

}  // namespace nubo
