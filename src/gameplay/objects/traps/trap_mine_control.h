#pragma once
/// A mine that bobs up and down and explodes at its first touch.

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "gameplay/objects/traps/trap_control.h"
#include "gameplay/tiled_control.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace nubo {

/// Bobs between its place and `moveDistance` tiles above it, waiting `delay` at each end. The first
/// hero or enemy that touches it sets it off, once: a mega or protected hero is not hurt, but the mine
/// still explodes, and then it is gone for good.
class TrapMineControl final : public TrapControl {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  bool IsExplosion() const { return isExplosion; }
  engine::Vec2 EndPoint() const { return endPoint; }

 protected:
  void OnAttack_Player(NuboControl& nubo) override;
  void OnAttack_Enemy(EnemyControl& enemy) override;

 private:
  engine::Routine Explosion();

  engine::Ref<engine::ParticleSystem> effectExplosion;
  engine::AudioClip clipExplosion;
  float moveDistance = 1;  // tiles
  float velocity = 0.6f;   // units per second
  float delay = 0.5f;      // seconds at each end
  engine::Ref<engine::SpriteRenderer> render;
  bool isExplosion = false;
  bool isMoveToEndPoint = false;
  engine::Vec2 startPoint, endPoint;
  float timeDelay = 0;
};

}  // namespace nubo
