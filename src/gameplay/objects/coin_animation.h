#pragma once
/// The pooled, spinning body of a coin.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {
class Rigidbody;
class Skeleton;
}  // namespace engine

namespace nubo {

class CoinManager;

/// A coin's body, handed out by the coin pool. Collected, it jumps, and after `delayDestroy` seconds
/// its coins and score are counted and it goes back to the pool.
class CoinAnimation final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("animIdle", animIdle);
    fields("clipReward", clipReward);
    fields("force", force);
    fields("delayDestroy", delayDestroy);
  }

  void Init(CoinManager& manager, int coin, int score, engine::Vec2 position);
  /// Starts the collect sequence, once per hand-out.
  void SetAnimationReward();
  /// Back to the pool at once.
  void Set_Destroy();
  /// Starts the idle spin in step with the game clock, so every coin in view turns together.
  void Anim_Async();

  int RewardCoin() const { return rewardCoin; }
  int RewardScore() const { return rewardScore; }
  int InstanceID() const { return instanceID; }
  bool IsDestroy() const { return isDestroy; }

 private:
  engine::Routine AnimationReward();
  engine::Skeleton* Anim() const;
  engine::Rigidbody* Body() const;

  std::string animIdle = "idle";
  engine::AudioClip clipReward;
  engine::Vec2 force{0, 1};  // impulse of the collect jump
  float delayDestroy = 3;    // seconds from collect until the coins count

  engine::Ref<CoinManager> coinManager;
  int instanceID = 0;
  int rewardCoin = 0, rewardScore = 0;
  bool isDestroy = false;
  mutable engine::Ref<engine::Skeleton> anim;
  mutable engine::Ref<engine::Rigidbody> body;
};

}  // namespace nubo
