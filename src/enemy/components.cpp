/*
 * Files the enemy, boss, bullet and intro components in the engine's registry, each under a string
 * name. The template argument picks the C++ type and the string is the name it is known by;
 * neither is derived from the other, so a renamed class keeps its old name until the string is
 * changed too. A new component needs its header above, since the full type is required, and one
 * entry below. Names must stay distinct, and each appears once here.
 */
#include "enemy/components.h"

#include "enemy/baby_slow_man/baby_slow_man_control.h"
#include "enemy/bee/bee_control.h"
#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_missile.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/elder/elder_bullet.h"
#include "enemy/boss/elder/elder_gun.h"
#include "enemy/boss/elder/elder_items.h"
#include "enemy/boss/elder/elder_mission_gate.h"
#include "enemy/boss/elder/elder_nubo_control.h"
#include "enemy/boss/elder/elder_nubo_intro.h"
#include "enemy/boss/elder/elder_nubo_message.h"
#include "enemy/boss/elder/elder_nubo_skin.h"
#include "enemy/boss/elder/gun_manager.h"
#include "enemy/boss/elder/princess_control.h"
#include "enemy/boss/elder/victory_move.h"
#include "enemy/boss/evil_santa/evil_santa_control.h"
#include "enemy/boss/evil_santa/evil_santa_gun.h"
#include "enemy/boss/evil_santa/evil_santa_gun_bullet_item.h"
#include "enemy/boss/evil_santa/evil_santa_gun_bullet_poison.h"
#include "enemy/boss/evil_santa/evil_santa_intro.h"
#include "enemy/boss/evil_santa/evil_santa_poison_control.h"
#include "enemy/boss/evil_santa/evil_santa_skin.h"
#include "enemy/boss/evil_santa/magic_call_creep_control.h"
#include "enemy/boss/evil_snowman/evil_snowman_control.h"
#include "enemy/boss/evil_snowman/evil_snowman_gun.h"
#include "enemy/boss/evil_snowman/evil_snowman_intro.h"
#include "enemy/boss/evil_snowman/evil_snowman_skin.h"
#include "enemy/boss/gorrila/gorrila_chieng_gun.h"
#include "enemy/boss/gorrila/gorrila_control.h"
#include "enemy/boss/gorrila/gorrila_intro.h"
#include "enemy/boss/gorrila/gorrila_nem_do_gun.h"
#include "enemy/boss/gorrila/gorrila_skin.h"
#include "enemy/boss/mushroom/mushroom_bullet.h"
#include "enemy/boss/mushroom/mushroom_control.h"
#include "enemy/boss/mushroom/mushroom_intro.h"
#include "enemy/boss/mushroom/mushroom_skin_tranform.h"
#include "enemy/boss/reddragon/red_dragon_control.h"
#include "enemy/boss/reddragon/red_dragon_move.h"
#include "enemy/boss/reveal_intro.h"
#include "enemy/boss/scorpion_machine/scorpion_machine_control.h"
#include "enemy/boss/scorpion_machine/scorpion_machine_intro.h"
#include "enemy/boss/scorpion_machine/scorpion_machine_skin.h"
#include "enemy/boss/skullcrawler/skullcrawler_control.h"
#include "enemy/boss/thunderdragon/thunder_dragon_control.h"
#include "enemy/boss/thunderdragon/thunder_dragon_move.h"
#include "enemy/boss/vocalno_golem/vocalno_golem_bullet.h"
#include "enemy/boss/vocalno_golem/vocalno_golem_control.h"
#include "enemy/boss/walk_in_intro.h"
#include "enemy/burrower/burrower_control.h"
#include "enemy/cannon/cannon_control.h"
#include "enemy/carnivorous_flower/carnivorous_flower_control.h"
#include "enemy/cat/cat_control.h"
#include "enemy/crab/crab_control.h"
#include "enemy/enemy_trigger.h"
#include "enemy/fire_root/fire_root_control.h"
#include "enemy/fish/fish_control.h"
#include "enemy/frog/frog_control.h"
#include "enemy/gangster/gangter_control.h"
#include "enemy/ghost/ghost_control.h"
#include "enemy/gun/gun_control.h"
#include "enemy/hedgehog/hedgehog_control.h"
#include "enemy/ladybug/ladybug_control.h"
#include "enemy/laze/laze_control.h"
#include "enemy/laze/laze_gun_control.h"
#include "enemy/laze/start_direct.h"
#include "enemy/monkey_robo/monkey_robo_control.h"
#include "enemy/plaice/plaice_control.h"
#include "enemy/predator/arow_control.h"
#include "enemy/predator/predator_control.h"
#include "enemy/snail/snail_control.h"
#include "enemy/snakehead/snakehead_control.h"
#include "enemy/snow_ice/snow_ice_control.h"
#include "enemy/snow_monster/snow_bullet_control.h"
#include "enemy/snow_monster/snow_monster_control.h"

namespace nubo {

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
  registry.Add<EnemyTrigger>("EnemyTrigger");
  registry.Add<LadybugControl>("LadybugControl");
  registry.Add<BeeControl>("BeeControl");
  // Spellings such as this one, or Arow, Vocalno and Gorrila further down, are part of the
  // registered names. Correcting the string alone gives the component a different name, and
  // whatever asks for the old one no longer matches.
  registry.Add<GangterControl>("GangterControl");
  registry.Add<HedgehogControl>("HedgehogControl");
  registry.Add<SnowIceControl>("SnowIceControl");
  registry.Add<CrabControl>("CrabControl");
  registry.Add<FishControl>("FishControl");
  // Add is given a type and a name but no constructor arguments. CatControl fits this by handing
  // its die speed and rest to PatrolCreep from its own default constructor; a component with
  // settings of that kind has to do the same.
  registry.Add<CatControl>("CatControl");
  registry.Add<FireRootControl>("FireRootControl");
  registry.Add<FrogControl>("FrogControl");
  registry.Add<GhostControl>("GhostControl");
  // The two flowers are separate entries although they share their whole cycle and their described
  // fields. The second overrides only the sign of its travel, so the choice of name decides
  // whether the flower rises or hangs, and a field added to the first reaches both.
  registry.Add<CarnivorousFlowerControl>("CarnivorousFlowerControl");
  registry.Add<CarnivorousFlowerDownControl>("CarnivorousFlowerDownControl");
  registry.Add<BurrowerControl>("BurrowerControl");
  registry.Add<PlaiceControl>("PlaiceControl");
  registry.Add<PredatorControl>("PredatorControl");
  registry.Add<ArowControl>("ArowControl");
  registry.Add<SnowMonsterControl>("SnowMonsterControl");
  registry.Add<SnowBulletControl>("SnowBulletControl");
  registry.Add<CannonControl>("CannonControl");
  // The bullet is a component in its own right, not a part of the cannon. CannonControl makes a
  // bullet object and then searches it for this type; if the search finds nothing, the shot is
  // never given its direction or distance.
  registry.Add<CannonBullet>("CannonBullet");
  registry.Add<GunControl>("GunControl");
  registry.Add<GunBullet>("GunBullet");
  registry.Add<LazeGunControl>("LazeGunControl");
  registry.Add<LazeControl>("LazeControl");
  registry.Add<LazeCollider>("LazeCollider");
  registry.Add<StartDirectHorizontal>("StartDirectHorizontal");
  registry.Add<StartDirectVertical>("StartDirectVertical");
  registry.Add<SnakeheadControl>("SnakeheadControl");
  registry.Add<MonkeyRoboControl>("MonkeyRoboControl");
  registry.Add<BabySlowManControl>("BabySlowManControl");
  registry.Add<SnailControl>("SnailControl");
  // These four are usable as they stand and also serve as bases: the golem's fireball extends
  // BossMissile, for one. A boss control reaches its mover, skin and gun through the base types,
  // so a plain part and a specialised one can fill the same place.
  registry.Add<BossMove>("BossMove");
  registry.Add<BossSkin>("BossSkin");
  registry.Add<BossGun>("BossGun");
  registry.Add<BossMissile>("BossMissile");
  // This intro belongs to no single boss. It works through BossControl and BossSkin alone, and its
  // distances are described fields, so one entry can serve several bosses with different spacing.
  registry.Add<WalkInIntro>("WalkInIntro");
  registry.Add<RevealIntro>("RevealIntro");
  registry.Add<SkullcrawlerControl>("SkullcrawlerControl");
  registry.Add<VocalnoGolemControl>("VocalnoGolemControl");
  // The fireball depends on its gun for more than the launch: it reads the bounce strength from
  // the gun and the facing from the gun's boss. Without a gun it rolls the way its speed already
  // points and gets no upward push.
  registry.Add<VocalnoGolemBullet>("VocalnoGolemBullet");
  registry.Add<RedDragonControl>("RedDragonControl");
  registry.Add<RedDragonMove>("RedDragonMove");
  // Control and mover are registered apart, and each holds a different half of the thunder dragon.
  // The control only withholds shots outside the fight, while take-off and flight live in
  // ThunderDragonMove. With RedDragonMove in its place the dragon would run along the ground
  // instead.
  registry.Add<ThunderDragonControl>("ThunderDragonControl");
  registry.Add<ThunderDragonMove>("ThunderDragonMove");
  registry.Add<ElderNuboControl>("ElderNuboControl");
  registry.Add<ElderNuboIntro>("ElderNuboIntro");
  registry.Add<ElderNuboSkin>("ElderNuboSkin");
  registry.Add<ElderNuboMessage>("ElderNuboMessage");
  registry.Add<GunManager>("GunManager");
  registry.Add<GunBomb>("GunBomb");
  registry.Add<GunKunai>("GunKunai");
  registry.Add<GunBulletBomb>("GunBulletBomb");
  registry.Add<GunBulletKunai>("GunBulletKunai");
  // The dot stands where C++ writes the scope operator. ItemManager, ItemSuper and MissionGate are
  // qualified by ElderNubo in the type and in the string alike, so the short names stay free for
  // others. ItemProtect is not qualified in either.
  registry.Add<ElderNubo::ItemManager>("ElderNubo.ItemManager");
  registry.Add<ElderNubo::ItemSuper>("ElderNubo.ItemSuper");
  registry.Add<ItemProtect>("ItemProtect");
  registry.Add<VictoryMove>("VictoryMove");
  registry.Add<ElderNubo::MissionGate>("ElderNubo.MissionGate");
  registry.Add<PrincessControl>("PrincessControl");
  registry.Add<MushroomControl>("MushroomControl");
  registry.Add<MushroomIntro>("MushroomIntro");
  registry.Add<MushroomSkinTranform>("MushroomSkinTranform");
  registry.Add<MushroomBullet>("MushroomBullet");
  registry.Add<GorrilaControl>("GorrilaControl");
  registry.Add<GorrilaIntro>("GorrilaIntro");
  registry.Add<GorrilaSkin>("GorrilaSkin");
  // Each gun here is followed by a bullet entry of its own, as the two are separate types. Adding
  // another gun with its own kind of bullet therefore takes two entries, not one.
  registry.Add<GorrilaChiengGun>("GorrilaChiengGun");
  registry.Add<GorrilaChiengBullet>("GorrilaChiengBullet");
  registry.Add<GorrilaNemDoGun>("GorrilaNemDoGun");
  registry.Add<GorrilaNemDoBullet>("GorrilaNemDoBullet");
  registry.Add<EvilSnowmanControl>("EvilSnowmanControl");
  registry.Add<EvilSnowmanSkin>("EvilSnowmanSkin");
  registry.Add<EvilSnowmanGun>("EvilSnowmanGun");
  registry.Add<EvilSnowmanIntro>("EvilSnowmanIntro");
  registry.Add<EvilSantaControl>("EvilSantaControl");
  registry.Add<EvilSantaIntro>("EvilSantaIntro");
  registry.Add<EvilSantaSkin>("EvilSantaSkin");
  registry.Add<EvilSantaGun>("EvilSantaGun");
  registry.Add<EvilSantaGunBulletItem>("EvilSantaGunBulletItem");
  registry.Add<EvilSantaGunBulletPoison>("EvilSantaGunBulletPoison");
  registry.Add<EvilSantaPoisonControl>("EvilSantaPoisonControl");
  registry.Add<MagicCallCreepControl>("MagicCallCreepControl");
  registry.Add<ScorpionMachineControl>("ScorpionMachineControl");
  registry.Add<ScorpionMachineSkin>("ScorpionMachineSkin");
  registry.Add<ScorpionMachineIntro>("ScorpionMachineIntro");
}

}  // namespace nubo
