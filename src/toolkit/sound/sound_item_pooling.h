#pragma once
/// The pool of effect players: idle players are kept (up to a cap) and handed out again.

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace nubo {

class SoundItem;

/// Makes players from a template prefab under its own object and recycles them.
class SoundItemPooling final : public engine::Component {
 public:
  static constexpr int kTrashMax = 20;

  void Describe(engine::Fields& fields) override {
    fields("itemTemplate", itemTemplate);
    fields("trashMax", trashMax);
    fields("mute", mute);
  }

  /// The oldest idle player, or a new copy of the template; reset and active. Null when the
  /// template cannot be built (the fault is logged).
  SoundItem* CreateItem();
  /// Takes a player back: kept idle and inactive, or destroyed when `trashMax` are already idle.
  void DestroyItem(SoundItem& item);

  /// The template's mute: every player, in use or idle, follows it, and new ones start with it.
  bool Mute() const { return mute; }
  void SetMute(bool value);

  int InUseCount() const;
  int IdleCount() const;

 private:
  std::string itemTemplate = "prefabs/sound/sound_item";  // a prefab with an AudioSource and a SoundItem
  int trashMax = kTrashMax;
  bool mute = false;
  std::vector<engine::Ref<SoundItem>> items;  // in use
  std::vector<engine::Ref<SoundItem>> trash;  // idle, oldest first
};

}  // namespace nubo
