/*
 * Hands the engine's component registry the classes used in level play, each paired with a text
 * name. One call to RegisterGameplayComponents does it all, and the function keeps no state of its
 * own. Each class has its own line, derived classes included, because a line for a base class
 * covers only that class. Add takes the class as a template argument, which is why so many headers
 * are included.
 */
#include "gameplay/components.h"

#include "gameplay/bg_control.h"
#include "gameplay/cam_effect.h"
#include "gameplay/camera_follow.h"
#include "gameplay/daily_challenge/game_control.h"
#include "gameplay/daily_challenge/game_loader.h"
#include "gameplay/daily_challenge/game_properties.h"
#include "gameplay/game_control.h"
#include "gameplay/game_loader.h"
#include "gameplay/game_properties.h"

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
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/map_item.h"
#include "gameplay/move_sentinel.h"
#include "gameplay/move_sentinel_fly.h"
#include "gameplay/objects/box/box_control.h"
#include "gameplay/objects/box/box_effect_manager.h"
#include "gameplay/objects/box/map_object_control.h"
#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_item.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/gift/blacksmith_control.h"
#include "gameplay/objects/gift/girl_gift_control.h"
#include "gameplay/objects/gift/girl_gift_reward.h"
#include "gameplay/objects/item_gun.h"
#include "gameplay/objects/item_manager.h"
#include "gameplay/objects/item_mega.h"
#include "gameplay/objects/item_super.h"
#include "gameplay/objects/mission/daily_challenge/victory_flag.h"
#include "gameplay/objects/mission/mission_castle.h"
#include "gameplay/objects/mission/mission_gate.h"
#include "gameplay/objects/mission/victory_flag.h"
#include "gameplay/objects/pipe/check_point_control.h"
#include "gameplay/objects/pipe/check_point_manager.h"
#include "gameplay/objects/pipe/pipe_in_down.h"
#include "gameplay/objects/pipe/pipe_out.h"
#include "gameplay/objects/pipe/pipe_out_up.h"
#include "gameplay/objects/pipe/road_boundary_control.h"
#include "gameplay/objects/platform/platform_drop.h"
#include "gameplay/objects/platform/platform_elevator.h"
#include "gameplay/objects/platform/spring_control.h"
#include "gameplay/objects/platform/water_control.h"
#include "gameplay/objects/text_manager.h"
#include "gameplay/objects/text_object.h"
#include "gameplay/objects/traps/trap_drop_control.h"
#include "gameplay/objects/traps/trap_lava_ball_control.h"
#include "gameplay/objects/traps/trap_mine_control.h"
#include "gameplay/objects/traps/trap_saw_control.h"
#include "gameplay/objects/traps/trap_spikes_control.h"
#include "gameplay/objects/tricks/trap_barrier_drop.h"
#include "gameplay/objects/tricks/trap_box.h"
#include "gameplay/objects/tricks/trap_box_drop.h"
#include "gameplay/objects/tricks/trap_box_enemy.h"
#include "gameplay/objects/tricks/trap_box_hide.h"
#include "gameplay/objects/tricks/trap_lava_ball.h"
#include "gameplay/objects/tricks/troll_box_up.h"
#include "gameplay/tiled_control.h"

namespace nubo {

// The name is a separate string: renaming a class in C++ leaves it unchanged, and the compiler
// does not compare the two. Spellings such as NuboPropeties and TrapArowControl match their
// classes letter for letter.
void RegisterGameplayComponents(engine::ComponentRegistry& registry) {
  // Level play
  registry.Add<GameControl>("GameControl");
  registry.Add<GameProperties>("GameProperties");
  registry.Add<GameLoader>("GameLoader");
  // The daily classes share their short names with their base classes, so the prefix keeps the
  // registered names apart. This one inherits OnCreate from nubo::GameControl, so it claims the
  // same singleton slot and GameControl::Instance() can return it.
  registry.Add<DailyChallenge::GameControl>("DailyChallenge.GameControl");
  // Fits GameControl's gameProperties field, which refers to the base type; the virtual overrides
  // then drop the clock and leave the stored boosters alone.
  registry.Add<DailyChallenge::GameProperties>("DailyChallenge.GameProperties");
  // Likewise fits the gameLoader field, and changes only the choice of level request.
  registry.Add<DailyChallenge::GameLoader>("DailyChallenge.GameLoader");
  // The level
  registry.Add<LevelControl>("LevelControl");
  // CameraFollow and EnemyControl both take their room as a MapControl and read the rectangle of
  // its TiledControl, one for the camera limits and the other for the kill bounds.
  registry.Add<MapControl>("MapControl");
  registry.Add<TiledControl>("TiledControl");
  // The six Map classes are registered without their namespace, unlike the daily ones:
  // Map::ItemBarrier is plain ItemBarrier. Another class with one of these short names would need
  // a different string to stay distinct.
  registry.Add<Map::ItemBarrier>("ItemBarrier");
  registry.Add<Map::ItemBox>("ItemBox");
  registry.Add<Map::ItemDecor>("ItemDecor");
  registry.Add<Map::ItemGround>("ItemGround");
  registry.Add<Map::ItemNone>("ItemNone");
  registry.Add<Map::ItemPlatform>("ItemPlatform");
  // Its limits come from Init, so creating the component alone leaves them all at 0.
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
  // BulletBomb and BulletWrench have no header named after them in the list above. Their
  // declarations arrive through the other headers included here, so check these two names before
  // dropping an include.
  registry.Add<BulletBomb>("BulletBomb");
  registry.Add<BulletKunai>("BulletKunai");
  registry.Add<BulletWrench>("BulletWrench");
  // Level objects
  registry.Add<CheckPointManager>("CheckPointManager");
  // GameControl refers to the checkpoint, coin and item managers and resets them before each level
  // load; TextManager is not among them.
  registry.Add<CoinManager>("CoinManager");
  registry.Add<ItemManager>("ItemManager");
  registry.Add<TextManager>("TextManager");

  registry.Add<BoxControl>("BoxControl");
  registry.Add<PlatformDrop>("PlatformDrop");
  registry.Add<PlatformElevator>("PlatformElevator");
  // Declared through one of the included headers although none bears its name, like
  // PipeInCollider, PipeOutPoint and TrapSawMoveControl below.
  registry.Add<PlatformElevatorPick>("PlatformElevatorPick");
  registry.Add<SpringControl>("SpringControl");
  registry.Add<WaterControl>("WaterControl");
  registry.Add<BoxEffectManager>("BoxEffectManager");
  registry.Add<MapObjectControl>("MapObjectControl");
  registry.Add<CoinItem>("CoinItem");
  registry.Add<CoinAnimation>("CoinAnimation");
  registry.Add<TextObject>("TextObject");
  registry.Add<ItemSuper>("ItemSuper");
  registry.Add<ItemMega>("ItemMega");
  registry.Add<ItemGun>("ItemGun");
  // Checkpoints and pipes
  registry.Add<RoadBoundaryControl>("RoadBoundaryControl");
  registry.Add<PipeInCollider>("PipeInCollider");
  registry.Add<PipeInDown>("PipeInDown");
  registry.Add<PipeOutUP>("PipeOutUP");
  registry.Add<PipeOutPoint>("PipeOutPoint");
  // The end of a level
  registry.Add<VictoryFlag>("VictoryFlag");
  // In C++ only the namespace tells this class from nubo::VictoryFlag, hence the prefix in the
  // string.
  registry.Add<DailyChallenge::VictoryFlag>("DailyChallenge.VictoryFlag");
  registry.Add<MissionCastle>("MissionCastle");
  registry.Add<MissionGate>("MissionGate");
  // Traps
  registry.Add<TrapSpikesControl>("TrapSpikesControl");
  registry.Add<TrapSawControl>("TrapSawControl");
  registry.Add<TrapSawMoveControl>("TrapSawMoveControl");
  registry.Add<TrapArowControl>("TrapArowControl");
  registry.Add<TrapDropStoneControl>("TrapDropStoneControl");
  registry.Add<TrapLavaBallControl>("TrapLavaBallControl");
  registry.Add<TrapMineControl>("TrapMineControl");
  // Trick objects
  registry.Add<TrapBox>("TrapBox");
  registry.Add<TrapBoxDrop>("TrapBoxDrop");
  registry.Add<TrapBoxEnemy>("TrapBoxEnemy");
  registry.Add<TrapBoxHide>("TrapBoxHide");
  registry.Add<Trap_BarrierDrop>("Trap_BarrierDrop");
  // A separate class from TrapLavaBallControl; the underscore is part of its name, as in
  // Trap_BarrierDrop.
  registry.Add<Trap_LavaBall>("Trap_LavaBall");
  registry.Add<TrollBoxUp>("TrollBoxUp");
  // Rewarded gifts
  registry.Add<BlacksmithControl>("BlacksmithControl");
  registry.Add<GirlGiftControl>("GirlGiftControl");
  registry.Add<GirlGiftReward>("GirlGiftReward");
}

}  // namespace nubo
