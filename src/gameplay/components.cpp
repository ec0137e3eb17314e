#include "gameplay/components.h"

#include "gameplay/bg_control.h"
#include "gameplay/cam_effect.h"
#include "gameplay/camera_follow.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/map_item.h"
#include "gameplay/move_sentinel.h"
#include "gameplay/move_sentinel_fly.h"
#include "gameplay/tiled_control.h"

namespace nubo {

void RegisterGameplayComponents(engine::ComponentRegistry& registry) {
  registry.Add<LevelControl>("LevelControl");
  registry.Add<MapControl>("MapControl");
  registry.Add<TiledControl>("TiledControl");
  registry.Add<Map::ItemBarrier>("ItemBarrier");
  registry.Add<Map::ItemBox>("ItemBox");
  registry.Add<Map::ItemDecor>("ItemDecor");
  registry.Add<Map::ItemGround>("ItemGround");
  registry.Add<Map::ItemNone>("ItemNone");
  registry.Add<Map::ItemPlatform>("ItemPlatform");
  registry.Add<CameraFollow>("CameraFollow");
  registry.Add<CamEffectDrop>("CamEffectDrop");
  registry.Add<CamEffectVibration>("CamEffectVibration");
  registry.Add<BgControl>("BgControl");
  registry.Add<MoveSentinel>("MoveSentinel");
  registry.Add<MoveSentinelFly>("MoveSentinelFly");
}

}  // namespace nubo
