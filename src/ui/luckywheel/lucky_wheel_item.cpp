/*
 * Fills the view of one wheel slot from its prize entry: SetData names the object after the prize,
 * shows the icon that fits its type, writes the amount and turns the slot to its angle.
 */
#include "ui/luckywheel/lucky_wheel_item.h"

#include "toolkit/localized/text_pattern.h"

namespace nubo::LuckyWheel {
namespace {

/// Whole amounts without a fraction: 50, not 50.000000.
std::string Amount(float value) {
  std::string text = std::to_string(value);
  // std::to_string writes six decimals, so the point stops the stripping: 50.000000 becomes "50."
  // and then "50", 2.500000 becomes "2.5", and 0.000000 still leaves "0".
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

void ShowIcon(const engine::Ref<engine::Image>& image, const engine::SpriteRef& sprite, bool shown) {
  if (!image) return;
  image->GetObject().SetActive(shown);
  if (shown && sprite) image->SetSprite(sprite.Get());
}

}  // namespace

std::span<const char* const> EnumNames(ItemType) {
  // Indexed by the enum's number, so the order must follow ItemType.
  static constexpr const char* kNames[] = {"Coin", "Nubo", "Weapon"};
  return kNames;
}

void Item::Describe(engine::Fields& fields) {
  fields("imgCoin", imgCoin);
  fields("imgNubo", imgNubo);
  fields("imgWeapon", imgWeapon);
  fields("txtValue", txtValue);
  fields("spriteCoin", spriteCoin);
  fields("spriteNubo", spriteNubo);
  fields("spriteWeapon", spriteWeapon);
}

void Item::SetData(const ItemData& value, float angle) {
  data = value;
  GetObject().SetName(
      FormatPattern(FORMAT_NAME, {EnumNames(data.type)[static_cast<int>(data.type)], Amount(data.value)}));
  ShowIcon(imgCoin, spriteCoin, data.type == ItemType::Coin);
  ShowIcon(imgNubo, spriteNubo, data.type == ItemType::Nubo);
  ShowIcon(imgWeapon, spriteWeapon, data.type == ItemType::Weapon);
  if (txtValue) txtValue->SetText(FormatPattern(FORMAT_VALUE, {Amount(data.value)}));
  GetObject().SetLocalRotation(angle);
}

}  // namespace nubo::LuckyWheel
