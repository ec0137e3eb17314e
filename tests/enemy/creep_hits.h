#pragma once
/// What hits creeps apart from the hero's feet, for the creep rooms: a hero bullet in flight and
/// spikes that kill any creep walking into them.

#include <string>
#include <vector>

#include "creep_room.h"
#include "gameplay/hero/gun/i_bullet.h"
#include "gameplay/objects/traps/i_trap.h"

namespace enemy_testing {

/// A hero bullet in flight: a small ball that remembers what it hit.
class TestBullet final : public engine::Component, public nubo::IBullet {
 public:
  nubo::NuboControl* GetNuboControl() const override { return owner.Get(); }
  engine::Object& BulletObject() const override { return GetObject(); }
  bool IsEnable() const override { return enable; }
  int Dame() const override { return 1; }
  void OnAttackEnemy(nubo::EnemyControl* enemy) override { hits.emplace_back(enemy); }
  void Set_AutoDestroy() override {}

  engine::Ref<nubo::NuboControl> owner;
  bool enable = true;
  std::vector<engine::Ref<nubo::EnemyControl>> hits;
};

/// Spikes that kill any creep walking into them.
class TestSpikes final : public engine::Component, public nubo::ITrap {
 public:
  int AttackDame() const override { return 1; }
  void OnTriggerEnter(engine::Collider& other) override {
    if (auto* trigger = other.GetObject().Find<nubo::EnemyTrigger>())
      if (nubo::EnemyControl* enemy = trigger->Enemy()) enemy->OnTrap_Attack(*this);
  }
};

inline void AddTestClasses(engine::ComponentRegistry& registry) {
  registry.Add<TestBullet>("TestBullet");
  registry.Add<TestSpikes>("TestSpikes");
}

/// A bullet of the room's hero, flying at `creep` from a little to its left.
inline TestBullet& FireAt(CreepRoom& room, nubo::CreepControl& creep) {
  std::string error;
  auto prefab = room.engine->Assets().Prefabs().Parse(
      "layer: HeroBullet\ncomponents:\n  Rigidbody: {gravityScale: 0}\n"
      "  CircleCollider: {radius: 0.12}\n  TestBullet: {}\n",
      "bullet.yaml", error);
  EXPECT_TRUE(prefab) << error;
  engine::Object* shot = room.engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error);
  shot->SetPosition({creep.Position().x - 1.5f, creep.Position().y});
  shot->Find<engine::Rigidbody>()->SetVelocity({8, 0});
  auto& bullet = *shot->Find<TestBullet>();
  bullet.owner = room.nubo;
  return bullet;
}

/// Spikes (a small trigger) in the room at `at`.
inline engine::Object& PlaceSpikes(CreepRoom& room, engine::Vec2 at) {
  engine::Object& spikes = room.engine->CreateObject("spikes", room.room);
  spikes.SetPosition(at);
  auto& area = spikes.Add<engine::BoxCollider>();
  area.SetSize({0.3f, 0.3f});
  area.SetTrigger(true);
  spikes.Add<TestSpikes>();
  return spikes;
}

}  // namespace enemy_testing
