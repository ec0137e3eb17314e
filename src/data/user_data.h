#pragma once
/// What the player owns: coins, stored boosters, skins and guns, and the selected ones.

#include <vector>

#include "data/gun_scriptable.h"
#include "data/skin_scriptable.h"
#include "engine/assets/data_ref.h"
#include "engine/core/object.h"

namespace nubo {

class UserData final : public engine::Component {
 public:
  static constexpr const char* KEY_SKIN_SELECT = "UserData.SkinSelect";
  static constexpr const char* KEY_GUN_SELECT = "UserData.GunSelect";
  static constexpr const char* KEY_COIN = "UserData.Coin";
  static constexpr const char* KEY_ITEM_Super = "UserData.ItemSuper";
  static constexpr const char* KEY_ITEM_Gun = "UserData.ItemGun";

  void Describe(engine::Fields& f) override {
    f("skins", skins);
    f("guns", guns);
  }

  /// Names each catalogue gun after its record, so that every gun keeps its stored state under
  /// keys of its own.
  void OnCreate() override;

  static int Coin();
  static int ItemSuper();
  static int ItemGun();
  /// Adds a signed amount; the count never goes below 0 nor beyond the largest integer.
  static void AddCoin(int coin);
  static void AddItemSuper(int itemSuper);
  static void AddItemGun(int itemGun);

  static int SkinSelectIndex();
  static void SetSkinSelectIndex(int index);
  static int GunSelectIndex();
  static void SetGunSelectIndex(int index);
  static SkinScriptable* SkinSelect();
  static GunScriptable* GunSelect();
  static int GetIndexOfSkinData(const SkinScriptable* skin);
  static int GetIndexOfGunData(const GunScriptable* gun);
  static void SetSelectSkinData(int index);
  static void SetSelectGunData(int index);

  std::vector<engine::DataRef<SkinScriptable>> skins;
  std::vector<engine::DataRef<GunScriptable>> guns;
};

}  // namespace nubo
