/*
 * Shows the burst of a broken box with a recycled particle system. The static call starts a
 * coroutine on the singleton, which takes a spare burst or builds one, places it, gives it the
 * box's sprite, plays it and hands it back once it stops. Update keeps trimming the spares over
 * time.
 */
#include "gameplay/objects/box/box_effect_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"

namespace nubo {

namespace {

using BoxEffectManagerSingleton = engine::Singleton<BoxEffectManager>;

/// Writes one sprite field of a component by name: how a burst takes the broken box's material.
class SpriteFieldWriter final : public engine::Fields {
 public:
  // Keeps only a view of the name and a reference to the sprite, so both must outlive the writer.
  SpriteFieldWriter(const char* field, const engine::SpriteRef& value) : field_(field), value_(value) {}

 protected:
  void Bool(const char*, bool&) override {}
  void Int(const char*, int&) override {}
  void Float(const char*, float&) override {}
  void String(const char*, std::string&) override {}
  void Vector(const char*, engine::Vec2&) override {}
  void Colour(const char*, engine::Color&) override {}
  void Enum(const char*, int&, std::span<const char* const>) override {}
  void EventField(const char*, engine::Event&) override {}
  // The other overrides are empty, so a Describe pass with this writer changes nothing but the
  // matching sprite field. A field of that name holding another kind of asset fails the cast and
  // stays as it is.
  void Asset(const char* name, engine::AssetRefBase& v) override {
    if (std::string_view(name) != field_) return;
    if (auto* sprite = dynamic_cast<engine::SpriteRef*>(&v)) sprite->Set(value_.Get());
  }
  void RefField(const char*, const char*, std::function<bool(engine::Object*)>) override {}
  void Struct(const char*, std::function<void(engine::Fields&)>) override {}
  void List(const char*, std::size_t, std::function<void(std::size_t)>,
            std::function<void(engine::Fields&, std::size_t)>) override {}

 private:
  std::string_view field_;
  const engine::SpriteRef& value_;
};

}  // namespace

BoxEffectManager* BoxEffectManager::Instance() { return BoxEffectManagerSingleton::Get(); }

void BoxEffectManager::OnCreate() {
  // The pool starts only on the component that wins the claim.
  if (BoxEffectManagerSingleton::ClaimFirst(*this)) trash.Start(timePooling);
}

void BoxEffectManager::OnDestroy() { BoxEffectManagerSingleton::ReleaseIfSelf(*this); }

void BoxEffectManager::Update() { trash.Trim(GetEngine().GetTime().deltaTime, timePooling); }

void BoxEffectManager::OnCreate_DestroyEffect(engine::Vec2 position, const engine::SpriteRef& material) {
  if (BoxEffectManager* manager = Instance()) manager->Run(manager->PlayEffect(position, material));
}

// Prefers a spare and builds a new burst only when there is none. Returns null if the template
// can't be built or lacks a ParticleSystem; in the latter case the useless copy is destroyed so
// that it doesn't stay behind under the manager.
engine::ParticleSystem* BoxEffectManager::Take() {
  if (engine::ParticleSystem* spare = trash.TakeOldest()) return spare;
  engine::Object* copy = GetEngine().Assets().Prefabs().Instantiate(effectTemplate, &GetObject());
  engine::ParticleSystem* burst = copy ? copy->Find<engine::ParticleSystem>() : nullptr;
  if (!burst && copy) {
    GetEngine().Log().Errorf("{}: the burst template {} has no ParticleSystem", GetObject().Path(),
                             effectTemplate);
    copy->Destroy();
  }
  return burst;
}

// Takes the sprite by value, so the coroutine owns its copy whatever happens to the caller's.
engine::Routine BoxEffectManager::PlayEffect(engine::Vec2 position, engine::SpriteRef material) {
  engine::ParticleSystem* taken = Take();
  if (!taken) co_return;
  // The wait spans many frames, so the burst is held by Ref and tested again before each use.
  engine::Ref<engine::ParticleSystem> burst = taken;
  engine::Object& o = taken->GetObject();
  // A spare still has the placement of its last use, so it is placed before it is shown.
  o.SetPosition(position);
  o.SetLocalRotation(0);
  if (material) {
    SpriteFieldWriter writer("sprite", material);
    taken->Describe(writer);
  }
  o.SetActive(true);
  taken->Play();
  while (burst && burst->IsPlaying()) co_await engine::NextFrame();
  if (burst) trash.Give(*burst, maxPooling);
}

}  // namespace nubo
