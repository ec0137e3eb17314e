#include "gameplay/components.h"

#include "gameplay/bg_control.h"
#include "gameplay/cam_effect.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/level_control.h"
#include "gameplay/hero/gun/bullet_heart.h"
#include "gameplay/hero/gun/bullet_kunai.h"
#include "gameplay/hero/gun/bullet_pooling.h"
#include "gameplay/hero/gun/nubo_gun_bomb.h"
#include "gameplay/hero/gun/nubo_gun_heart.h"
#include "gameplay/hero/gun/nubo_gun_kunai.h"
#include "gameplay/hero/gun/nubo_gun_wrench.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_move_swim.h"
#include "gameplay/hero/nubo_move_walk.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/hero/skin/skin_color.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/map_control.h"
#include "gameplay/map_item.h"
#include "gameplay/move_sentinel.h"
#include "gameplay/move_sentinel_fly.h"
#include "gameplay/tiled_control.h"

namespace nubo {

void RegisterGameplayComponents(engine::ComponentRegistry& registry) {
  registry.Add<GameControl>("GameControl");
  registry.Add<GameProperties>("GameProperties");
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
  // The hero
  registry.Add<NuboControl>("NuboControl");
  registry.Add<NuboPropeties>("NuboPropeties");
  registry.Add<NuboMoveWalk>("NuboMoveWalk");
  registry.Add<NuboMoveSwim>("NuboMoveSwim");
  registry.Add<SkinControl>("SkinControl");
  registry.Add<SkinColor>("SkinColor");
  registry.Add<NuboGunBomb>("NuboGunBomb");
  registry.Add<NuboGunHeart>("NuboGunHeart");
  registry.Add<NuboGunKunai>("NuboGunKunai");
  registry.Add<NuboGunWrench>("NuboGunWrench");
  registry.Add<BulletPooling>("BulletPooling");
  registry.Add<BulletHeart>("BulletHeart");
  registry.Add<BulletBomb>("BulletBomb");
  registry.Add<BulletKunai>("BulletKunai");
  registry.Add<BulletWrench>("BulletWrench");
}

}  // namespace nubo
