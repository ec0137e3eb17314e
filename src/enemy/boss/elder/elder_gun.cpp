/*
 * Turns a gun's settings into flying bullets. Fire makes one copy of the template for each
 * setting, has the copy test its own spawn point, places it and hands it to Launch, where the
 * derived gun finds its kind of bullet and passes on the values that kind uses.
 */
#include "enemy/boss/elder/elder_gun.h"

#include "enemy/boss/elder/elder_bullet.h"
#include "enemy/boss/elder/elder_nubo_control.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace nubo {

void Gun::Fire(ElderNuboControl& boss, float camLeft, float camRight, float camBot) {
  const bool right = boss.Direction() == DirectionState::Right;
  for (const GunSetting& setting : settings) {
    // Settings are written for a boss facing right and mirrored for left: with the boss at x 10, a
    // point at x 2 and velocity 5 become x 8 and -5.
    const engine::Vec2 at =
        boss.Position() + engine::Vec2{right ? setting.position.x : -setting.position.x, setting.position.y};
    const float velocity = right ? setting.velocity : -setting.velocity;
    engine::Object* copy =
        GetEngine().Assets().Prefabs().Instantiate(bulletTemplate, boss.GetObject().Parent());
    ElderBullet* bullet = copy ? copy->Find<ElderBullet>() : nullptr;
    // Every shot uses the same template, so a bad one ends the volley, while a blocked spawn point
    // below skips just that shot.
    if (!bullet) {
      GetEngine().Log().Errorf("{}: the bullet template {} makes no bullet", GetObject().Path(),
                               bulletTemplate);
      if (copy) copy->Destroy();
      return;
    }
    // The copy must exist before this test, which reads the radius and offset of its collider.
    if (!bullet->CheckCreate_Bullet(at.x, at.y)) {
      copy->Destroy();
      continue;
    }
    copy->SetPosition(at);
    if (!Launch(*copy, setting, velocity, boss, camLeft, camRight, camBot)) {
      GetEngine().Log().Errorf("{}: {} is not this gun's bullet", GetObject().Path(), bulletTemplate);
      copy->Destroy();
      return;
    }
  }
}

bool GunBomb::Launch(engine::Object& copy, const GunSetting& setting, float velocity, ElderNuboControl& boss,
                     float camLeft, float camRight, float camBot) {
  GunBulletBomb* bomb = copy.Find<GunBulletBomb>();
  if (!bomb) return false;
  bomb->Init(boss, velocity, setting.bounciness, camLeft, camRight, camBot);
  return true;
}

// A blade flies level, so the arena's bottom is not passed on, nor is the setting's `bounciness`.
bool GunKunai::Launch(engine::Object& copy, const GunSetting& setting, float velocity, ElderNuboControl& boss,
                      float camLeft, float camRight, float /*camBot*/) {
  GunBulletKunai* blade = copy.Find<GunBulletKunai>();
  if (!blade) return false;
  blade->Init(boss, velocity, setting.angle, camLeft, camRight);
  return true;
}

}  // namespace nubo
