#pragma once
/// The wheel's prizes: what a slot pays, and the view of one slot.

#include <span>
#include <string>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"

namespace nubo::LuckyWheel {

/// What a slot pays: coins, grow boosters or gun boosters.
enum class ItemType { Coin = 0, Nubo = 1, Weapon = 2 };
std::span<const char* const> EnumNames(ItemType);

/// One entry of the prize table.
struct ItemData {
  void Describe(engine::Fields& fields) {
    fields("type", type);
    fields("value", value);
    fields("probability", probability);
  }
  ItemType Type() const { return type; }
  float Value() const { return value; }
  /// Weight in percent; the table's weights sum to 100.
  float Probability() const { return probability; }

  ItemType type = ItemType::Coin;
  float value = 0;
  float probability = 0;
};

/// One slot of the wheel: the icon of its prize and the amount.
class Item final : public engine::Component {
 public:
  static constexpr const char* FORMAT_NAME = "Item {0}:{1}";
  static constexpr const char* FORMAT_VALUE = "+{0}";

  void Describe(engine::Fields& fields) override;

  /// Shows `data` and turns the slot to `angle` degrees about the wheel's centre.
  void SetData(const ItemData& data, float angle);
  const ItemData& Data() const { return data; }

 private:
  engine::Ref<engine::Image> imgCoin, imgNubo, imgWeapon;
  engine::Ref<engine::UiText> txtValue;
  engine::SpriteRef spriteCoin, spriteNubo, spriteWeapon;
  ItemData data;
};

}  // namespace nubo::LuckyWheel
