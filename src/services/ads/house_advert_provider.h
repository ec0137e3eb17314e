#pragma once
/// The adverts the game ships with: its own worlds, shown full screen.

#include <string>

#include "engine/core/ref.h"
#include "services/ads/advertising.h"

namespace nubo::ads {

class HouseAdvert;

/// Always has an advert to show once the screen's prefab has been read; one at a time.
class HouseAdvertProvider final : public AdvertProvider {
 public:
  static constexpr const char* kPrefab = "prefabs/services/house_advert";
  static constexpr int kErrorNoPrefab = 1;
  static constexpr int kErrorCannotShow = 2;

  void Load(const std::string& unit) override;
  bool Ready(const std::string& unit) const override;
  void Show(const std::string& unit) override;

 private:
  bool loaded_ = false;
  engine::Ref<HouseAdvert> showing_;
};

}  // namespace nubo::ads
