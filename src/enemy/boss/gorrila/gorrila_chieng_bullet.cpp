/*
 * Flies a pooled shot from its gun's launch to its return. `Init` readies it, `Run` starts the
 * flight, the update calls move it, and `SetDestroy` ends it when a step reports the end. Touching
 * the hero hurts him but does not stop the shot.
 */
#include "enemy/boss/gorrila/gorrila_chieng_bullet.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_projectile.h"
#include "enemy/boss/gorrila/gorrila_chieng_gun.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"

namespace nubo {

engine::AudioSource* GorrilaChiengBullet::AudioSource() const {
  if (!audioSource) audioSource = Find<engine::AudioSource>();
  return audioSource.Get();
}

void GorrilaChiengBullet::Init() {
  isEnable = false;
  // Without this a reused shot could draw a streak from where it last flew to where it starts now.
  if (engine::TrailRenderer* trail = trailRender.Get()) trail->Clear();
}

void GorrilaChiengBullet::Run(GorrilaChiengGun* gun, engine::Vec2 taget, float speed, float acceleration,
                              float left, float right, float top, float bot) {
  // The gun is remembered for two later uses: naming the boss in a hit and taking the shot back.
  bossGun = gun;
  Launch(speed, acceleration, left, right, top, bot);
  if (engine::AudioSource* sound = AudioSource()) sound->Play();
  LockAt(taget);
}

void GorrilaChiengBullet::Update() { Update_Move(GetEngine().GetTime().deltaTime); }
void GorrilaChiengBullet::FixedUpdate() { Update_Move(GetEngine().GetTime().fixedDeltaTime); }

void GorrilaChiengBullet::Update_Move(float dt) {
  if (isEnable && Step(dt, velocityMax)) SetDestroy();
}

void GorrilaChiengBullet::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable) return;
  // The gun may be gone while its shot still flies; the hit is then passed on without a boss.
  const GorrilaChiengGun* gun = bossGun.Get();
  HurtHero(other, gun ? gun->Boss() : nullptr);  // and flies on
}

void GorrilaChiengBullet::SetDestroy() {
  // Lets the rest run only if `EndFlight` agrees, so a refused call neither stops the sound nor
  // gives the shot back. With the gun gone there is no pool to return to, and the object is
  // destroyed.
  if (!EndFlight()) return;
  if (engine::AudioSource* sound = AudioSource()) sound->Stop();
  if (GorrilaChiengGun* gun = bossGun.Get())
    gun->Pooling_Destroy(*this);
  else
    GetObject().Destroy();
}

}  // namespace nubo
