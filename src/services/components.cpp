#include "services/components.h"

#include "services/ads/house_advert.h"
#include "services/analytics_starter.h"
#include "services/net/net_monobehavior.h"
#include "services/quen_ads.h"
#include "services/quen_interface.h"
#include "services/quen_keep_objects.h"
#include "services/quen_manager.h"
#include "services/quen_push_more_games.h"

namespace nubo {

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
  registry.Add<WexNetWork::NetMonobehavior>("NetMonobehavior");
  registry.Add<Tolvik::Quen_Manager>("Quen_Manager");
  registry.Add<Tolvik::Quen_Interface>("Quen_Interface");
  registry.Add<Tolvik::Quen_Ads>("Quen_Ads");
  registry.Add<Tolvik::AnalyticsStarter>("AnalyticsStarter");
  registry.Add<Tolvik::Quen_KeepObjects>("Quen_KeepObjects");
  registry.Add<Tolvik::Quen_PushMoreGames>("Quen_PushMoreGames");
  registry.Add<ads::HouseAdvert>("HouseAdvert");
}

}  // namespace nubo
