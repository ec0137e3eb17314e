#pragma once
/// The elder, the last boss: he comes through the gate of the last room, grows on the items he
/// calls down, throws bombs and blades in turn, shields himself as his health falls and heals while
/// hurt. His death opens the gate to the princess.

#include <vector>

#include "enemy/boss/boss_control.h"
#include "engine/render/particle_system.h"

namespace nubo {

class ElderNuboSkin;
class GunManager;
class VictoryMove;
namespace ElderNubo {
class ItemManager;
}

/// A health threshold that calls down one protect item, once a level.
struct ItemProtectData {
  void Describe(engine::Fields& fields) {
    fields("hp", hp);
    fields("time", time);
  }
  float Time() const { return time; }
  bool IsActive() const { return isActive; }

  float hp = 0.5f;        // fraction of full health under which the item comes
  float time = 3;         // seconds of protection it gives
  bool isActive = false;  // used up, for the rest of the level
};

/// The elder's control. In the fight he patrols and turns toward the hero; each frame he first
/// calls a protect item for a threshold newly passed, then, while hurt, a heal item on its timer,
/// then fires when his guns are ready. An item call stands him still for kItemCall seconds.
class ElderNuboControl final : public BossControl {
 public:
  /// Seconds an item call lasts.
  static constexpr float kItemCall = 3;
  /// Each grow item of the intro adds this to his size, which rises kGrowSpeed a second.
  static constexpr float kGrowStep = 0.2f;
  static constexpr float kGrowSpeed = 0.5f;
  /// A heal item gives back this fraction of full health.
  static constexpr float kHealing = 0.1f;
  /// Seconds after the coins before the release, and after it before the walk to the gate.
  static constexpr float kDeathRest = 2;
  static constexpr float kBeforeWalk = 0.5f;

  void Describe(engine::Fields& fields) override;

  void OnBegin_Fighting(NuboControl& nubo, CameraFollow* camFollow, float camLeft, float camRight,
                        float lockMoveLeft, float lockMoveRight) override;
  /// A heal item reached him: it grows him in the intro and heals him in the fight.
  void OnItem_Super();
  /// A protect item reached him in the fight.
  void OnItem_Protect(float time);
  void Set_Scale(float scale);
  float Get_Scale() const;
  void Set_Direct(DirectionState direction) { SetDirection(direction); }
  void PlayClipOnItem();

  void PlayIdle() override;
  void PlayMove() override;

  ElderNuboSkin* GetElderNuboSkin() const { return elderSkin.Get(); }
  ElderNubo::ItemManager* GetItemManager() const { return itemManager.Get(); }
  GunManager* GetGunManager() const { return gunManager.Get(); }
  bool IsCallItem() const { return isCallItem; }
  float TagetScale() const { return tagetScale; }
  const std::vector<ItemProtectData>& ItemProtectDatas() const { return itemProtectDatas; }
  float CamBot() const { return camBot; }

 protected:
  void Init_Child() override;
  void Update_Fighting() override;
  void OnBegin_Protect() override;
  void OnEnd_Protect() override;
  void OnDie() override { Run(AnimationDie()); }
  void OnPrepare_Win() override;
  engine::Routine Celebrate() override;

 private:
  engine::Routine IE_CallItem(bool protect, float time);
  engine::Routine IE_Protect(float time);
  engine::Routine IE_Scale(float taget);
  engine::Routine AnimationDie();

  engine::Ref<ElderNuboSkin> elderSkin;
  engine::Ref<ElderNubo::ItemManager> itemManager;
  engine::Ref<GunManager> gunManager;
  engine::Ref<engine::ParticleSystem> effectHealing;
  engine::AudioClip clipOnItem;
  std::vector<ItemProtectData> itemProtectDatas;
  float delayCallItemSuper = 0;  // seconds between heal items while hurt
  float autoTurnSpace = 3;       // units the hero must be behind him before he turns

  engine::Ref<VictoryMove> victoryMove;
  float camBot = 0;
  float tagetScale = 0;
  float timeDelayCallItem = 0;  // seconds
  bool isCallItem = false;
};

}  // namespace nubo
