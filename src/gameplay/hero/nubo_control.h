#pragma once
/// The hero's controller: play state, input and cut scenes, the movement model of the current room,
/// and the entry points through which the level, its creeps and the touch input act on the hero.

#include "engine/assets/resource.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "gameplay/hero/nubo_callback.h"
#include "gameplay/hero/play_state.h"

namespace nubo {

class EnemyControl;
class GameProperties;
class GunScriptable;
class IBullet;
class INuboMove;
class ITrap;
class MapControl;
class NuboGun;
class NuboMoveBase;
class NuboMoveSwim;
class NuboMoveWalk;
class NuboPropeties;
class SkinControl;

/// The hero. Its skin and gun are made under it by Startup and SetGun.
class NuboControl final : public engine::Component {
 public:
  /// The hero's physics layer.
  static constexpr const char* Layer = "Player";

  using VictoryCall = NuboCallback<>;
  using OverCall = NuboCallback<OverState>;

  void Describe(engine::Fields& f) override {
    f("clipDie", clipDie);
    f("isEnableInput", isEnableInput);
  }

  /// Makes the skin and the gun, keeps the game control's callbacks and starts `timeDefend` seconds of
  /// protection.
  void Startup(GameProperties* properties, const engine::Resource* skinTemplate,
               const engine::Resource* gunTemplate, GunScriptable* gunData, VictoryCall victory,
               OverCall over, float timeDefend);
  /// Replaces the gun; bullets in flight finish on their own.
  void SetGun(const engine::Resource* gunTemplate, GunScriptable* gunData);
  /// Replaces both end callbacks and returns the previous over callback.
  OverCall SetOnDie(OverCall die, OverCall over);

  // Rooms and pipes
  void OnChange_Map(engine::Vec2 position, MapControl* map);
  void OnBegin_MovePipe();
  void OnEnd_MovePipe();
  void OnBegin_CutScenes();
  void OnEnd_CutScenes();

  // The end
  void OnBegin_Victory();
  void OnComplete_Mission();
  void OnEnd_Victory();
  void Set_Over(OverState overState);

  // Enemies, traps and items
  void OnEnemy_Attack(EnemyControl* enemy);
  void OnTrap_Attack(ITrap* trap);
  void OnAttack_Enemy(EnemyControl* enemy, AttackEnemyType attackType);
  void OnBulletAttack_Enemy(EnemyControl* /*enemy*/, IBullet* /*bullet*/) {}
  void OnBoxAttack_Enemy(EnemyControl* /*enemy*/) {}
  void OnItem_Super();
  void OnItem_Mega(float time);
  void OnItem_Gun();
  void OnItem_Gun_OneLevel();

  // Properties
  nubo::GameProperties* GetGameProperties() const { return gameProperties.Get(); }
  MapControl* CurrentMap() const { return currentMap.Get(); }
  nubo::NuboPropeties* GetNuboPropeties() const;
  NuboMoveWalk* MoveWalk() const;
  NuboMoveSwim* MoveSwim() const;
  /// The model of the current room; null before the hero enters one.
  INuboMove* NuboMove() const;
  nubo::SkinControl* GetSkinControl() const { return skinControl.Get(); }
  NuboGun* GetNuboGun() const { return nuboGun.Get(); }
  PlayState GetPlayState() const { return playState; }
  bool IsPlaying() const { return playState == PlayState::Playing; }
  bool IsDie() const { return playState == PlayState::Die; }
  bool IsMega() const;
  bool IsDefend() const;
  /// Playing, and the flag is on.
  bool IsEnableInput() const { return IsPlaying() && isEnableInput; }
  void SetIsEnableInput(bool on) { isEnableInput = on; }
  bool IsCutScenes() const { return isCutScenes; }
  engine::Vec2 Position() const { return Component::Position(); }
  void SetPosition(engine::Vec2 position) { Component::SetPosition(position); }
  const engine::AudioClip& ClipDie() const { return clipDie; }

 private:
  void OnObject_Attack();
  engine::Routine AnimationDie(OverState overState);

  engine::AudioClip clipDie;
  bool isEnableInput = false;
  bool isCutScenes = false;
  PlayState playState = PlayState::Playing;

  engine::Ref<nubo::GameProperties> gameProperties;
  engine::Ref<MapControl> currentMap;
  engine::Ref<nubo::SkinControl> skinControl;
  engine::Ref<NuboGun> nuboGun;
  engine::Ref<nubo::NuboMoveBase> nuboMove;
  VictoryCall onVictory;
  OverCall onOver;
  OverCall onDie;
};

}  // namespace nubo
