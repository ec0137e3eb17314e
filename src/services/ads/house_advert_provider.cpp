/*
 * Serves the house advert from one prefab: Load reads it and marks an advert ready, Show spends
 * that mark and starts the screen, and results go out through the service's rewarded handlers.
 */
#include "services/ads/house_advert_provider.h"

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "services/ads/house_advert.h"

namespace nubo::ads {

void HouseAdvertProvider::Load(const std::string& unit) {
  std::string error;
  engine::Engine& engine = engine::Engine::Current();
  if (engine.Assets().Prefabs().Load(kPrefab, error)) {
    loaded_ = true;
    Advertising::Get().Rewarded().loaded(unit);
  } else {
    Advertising::Get().Rewarded().loadFailed(unit, {kErrorNoPrefab, error});
  }
}

// One flag serves every unit, so a load for one makes all ready.
bool HouseAdvertProvider::Ready(const std::string& /*unit*/) const { return loaded_; }

void HouseAdvertProvider::Show(const std::string& unit) {
  // Refused before the loaded mark is cleared, so the waiting advert is kept.
  if (showing_ && !showing_->Closed()) {
    Advertising::Get().Rewarded().displayFailed(unit, {kErrorCannotShow, "an advert is showing already"});
    return;
  }
  // Cleared before the screen is made, so a failure below also needs a new Load.
  loaded_ = false;
  engine::Object* made = engine::Engine::Current().Assets().Prefabs().Instantiate(kPrefab);
  HouseAdvert* advert = made ? made->FindInChildren<HouseAdvert>(true) : nullptr;
  if (!advert) {
    if (made) made->Destroy();
    Advertising::Get().Rewarded().displayFailed(unit, {kErrorCannotShow, "the house advert cannot be shown"});
    return;
  }
  made->SetPersistent(true);
  showing_ = advert;
  advert->Play(unit);
}

}  // namespace nubo::ads
