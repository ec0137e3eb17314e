#include "services/ads/advertising.h"

#include "engine/core/engine.h"
#include "services/ads/house_advert_provider.h"

namespace nubo::ads {

Advertising& Advertising::Get() { return engine::Engine::Current().State<Advertising>(); }

void Advertising::SetProvider(std::unique_ptr<AdvertProvider> provider) { provider_ = std::move(provider); }

AdvertProvider& Advertising::Provider() {
  if (!provider_) provider_ = std::make_unique<HouseAdvertProvider>();
  return *provider_;
}

void Advertising::Initialize(const engine::OwnedCallback<>& onInitialised) {
  // Our own service needs nothing from outside, so it is ready as soon as it is asked.
  initialised_ = true;
  onInitialised();
}

void Advertising::LoadRewardedAd(const std::string& unit) {
  if (initialised_) Provider().Load(unit);
}

bool Advertising::IsRewardedAdReady(const std::string& unit) {
  return initialised_ && Provider().Ready(unit);
}

void Advertising::ShowRewardedAd(const std::string& unit) {
  if (IsRewardedAdReady(unit)) Provider().Show(unit);
}

}  // namespace nubo::ads
