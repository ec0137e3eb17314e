/*
 * Runs a scene switch as a coroutine that shows the bar, loads with activation held back, and lets
 * the scene in after the full bar has stood for a moment. isLoading is set for the whole of it and
 * makes Load drop further requests.
 */
#include "ui/frame/load_scene.h"

#include <memory>

#include "engine/assets/assets.h"

namespace nubo {

void LoadScene::Load(const std::string& scene) {
  if (isLoading) return;
  Run(Switch(scene));
}

// The name is taken by value, since a reference could dangle once the routine has waited.
engine::Routine LoadScene::Switch(std::string scene) {
  isLoading = true;
  if (loadingUI) {
    loadingUI->Show();
    loadingUI->SetLoadProcess(0);
  }
  // Real seconds: a switch asked for from a stopped game (the pause screen's Home) still goes.
  co_await engine::RealSeconds(kDelayStart);

  std::shared_ptr<engine::ResourceRequest> request = GetEngine().Assets().LoadSceneAsync(scene);
  request->SetAllowActivation(false);
  // Scaled by the held mark, so the bar and the loop below reach 1 while activation is still held
  // back.
  const auto progress = [&request] { return request->Progress() / engine::ResourceRequest::kHeldProgress; };
  float loaded = progress();
  if (loadingUI) loadingUI->SetLoadProcess(loaded);
  while (loaded < 1) {
    co_await engine::EndOfFrame();
    loaded = progress();
    if (loadingUI) loadingUI->SetLoadProcess(loaded);
  }

  co_await engine::RealSeconds(kDelayEnd);
  request->SetAllowActivation(true);
  isLoading = false;
}

}  // namespace nubo
