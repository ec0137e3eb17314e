#pragma once
/// The items the elder calls down onto himself: heal items (which grow him in his intro) and
/// protect items.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace nubo {

class ElderNuboControl;

namespace ElderNubo {

/// Drops the elder's items from high above him; they fall onto him while he stands still.
class ItemManager final : public engine::Component {
 public:
  /// Units above the boss where an item appears.
  static constexpr float kDropHeight = 8;

  void Describe(engine::Fields& fields) override {
    fields("elderNubo", elderNubo);
    fields("itemSuperTemplate", itemSuperTemplate);
    fields("itemProtectTemplate", itemProtectTemplate);
  }

  void CreateItem_Super();
  void CreateItem_Protect(float time);

 private:
  engine::Object* Drop(const std::string& path);

  engine::Ref<ElderNuboControl> elderNubo;
  std::string itemSuperTemplate, itemProtectTemplate;  // prefabs
};

/// What both items do on contact: the boss takes them, the hero passes through them.
class ElderItem : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("clipEnter", clipEnter); }
  void OnCollisionEnter(const engine::Collision& hit) override;

 protected:
  virtual void GiveTo(ElderNuboControl& elderNubo) = 0;

 private:
  engine::AudioClip clipEnter;
};

/// A heal item.
class ItemSuper final : public ElderItem {
 protected:
  void GiveTo(ElderNuboControl& elderNubo) override;
};

}  // namespace ElderNubo

/// A protect item: `time` seconds in which nothing hurts the elder.
class ItemProtect final : public ElderNubo::ElderItem {
 public:
  void Describe(engine::Fields& fields) override {
    ElderItem::Describe(fields);
    fields("time", time);
  }
  void Init(float value) { time = value; }
  float Time() const { return time; }

 protected:
  void GiveTo(ElderNuboControl& elderNubo) override;

 private:
  float time = 3;  // seconds
};

}  // namespace nubo
