#pragma once
/// A pool of poison on the arena's floor, left by a broken flask.

#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"

namespace nubo {

class EvilSantaControl;

/// Spreads from `minColliderSize` to `maxColliderSize` while its show animation plays, bubbles for
/// `life` seconds, dries up and is gone. From the first moment to the last it hurts a hero who is
/// not mega and stands in it; his protection after a hurt sets the pace.
class EvilSantaPoisonControl final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override { Run(IE_Poison()); }
  void OnTriggerEnter(engine::Collider& other) override { Hurt(other); }
  void OnTriggerStay(engine::Collider& other) override { Hurt(other); }

  /// The boss in whose name it hurts.
  void Init(EvilSantaControl* bossControl);

  bool IsEnable() const { return isEnable; }
  engine::BoxCollider* BoxCollider() const;

 private:
  engine::Routine IE_Poison();
  void Hurt(engine::Collider& other);
  /// Counts `seconds` of game time down, a frame at a time.
  engine::Routine CountDown(float seconds);

  engine::Ref<engine::Skeleton> skeAnim;
  std::string animShow = "show", animIdle = "idle", animHide = "hide";
  engine::Vec2 minColliderSize{0.3f, 0.2f}, maxColliderSize{1.6f, 0.3f};
  float life = 4;  // seconds at full size

  engine::Ref<EvilSantaControl> bossControl;
  mutable engine::Ref<engine::BoxCollider> boxCollider;
  bool isEnable = false;
};

}  // namespace nubo
