#pragma once
/// A small physics scene for tests: tile floors and walls, a hero-sized runner, and a recorder of
/// contact callbacks.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/test_engine.h"

namespace physics_test {

using engine::BoxCollider;
using engine::Collider;
using engine::Object;
using engine::Rigidbody;
using engine::Vec2;

constexpr float kTile = 0.68f;
// The hero's walking values.
constexpr Vec2 kHeroSize{0.5f, 0.95f};
constexpr float kHeroMass = 50;
constexpr float kHeroGravity = 5;
constexpr float kRunSpeed = 4;
constexpr float kJumpImpulse = 900;

/// Logs every contact callback as "receiver:Kind:other".
class Recorder final : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;

  void OnCollisionEnter(const engine::Collision& hit) override { Note("Enter", hit.other.Name()); }
  void OnCollisionStay(const engine::Collision& hit) override { Note("Stay", hit.other.Name()); }
  void OnCollisionExit(const engine::Collision& hit) override { Note("Exit", hit.other.Name()); }
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other.GetObject().Name()); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other.GetObject().Name()); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other.GetObject().Name()); }

  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& line : own)
      if (line == kind) ++n;
    return n;
  }
  std::vector<std::string> own;  // this recorder's kinds, in order

 private:
  void Note(const std::string& kind, const std::string& other) {
    own.push_back(kind);
    if (log) log->push_back(GetObject().Name() + ":" + kind + ":" + other);
  }
};

struct Scene {
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  engine::Physics& physics = engine->Physics();

  int Layer(const char* name) const { return physics.LayerIndex(name); }

  /// A static box with its centre at `center`.
  BoxCollider& Box(Vec2 center, Vec2 size = {kTile, kTile}, const char* name = "tile") {
    Object& o = engine->CreateObject(name);
    o.SetLayer(Layer("Ground"));
    o.SetPosition(center);
    auto& box = o.Add<BoxCollider>();
    box.SetSize(size);
    return box;
  }

  /// A floor of separate tiles whose top is at y = 0, from x0 for `count` tiles.
  void Floor(float x0, int count) {
    for (int i = 0; i < count; ++i) Box({x0 + (i + 0.5f) * kTile, -kTile / 2});
  }

  /// A hero-like body standing with its feet at `feet`: friction 0, no turning.
  Rigidbody& Runner(Vec2 feet, Vec2 size = kHeroSize, const char* name = "hero") {
    Object& o = engine->CreateObject(name);
    o.SetLayer(Layer("Player"));
    o.SetPosition({feet.x, feet.y + size.y / 2});
    auto& rb = o.Add<Rigidbody>();
    rb.SetMass(kHeroMass);
    rb.SetGravityScale(kHeroGravity);
    rb.SetConstraints(engine::kFreezeRotation);
    auto& box = o.Add<BoxCollider>();
    box.SetSize(size);
    box.SetFriction(0);
    return rb;
  }

  void Frame() { engine->RunFrame(false); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

/// The lowest point of a body's first collider.
inline float Feet(const Rigidbody& rb) { return rb.GetObject().Find<Collider>()->Bounds().y; }
inline float Head(const Rigidbody& rb) { return rb.GetObject().Find<Collider>()->Bounds().YMax(); }

}  // namespace physics_test
