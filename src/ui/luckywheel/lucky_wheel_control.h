#pragma once
/// The wheel itself: its slots, the draw, and the spin that stops on the drawn slot.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "ui/luckywheel/lucky_wheel_item.h"

namespace nubo {

/// Turns at `anglevelocity` degrees a second, then brakes at |`angleAcceleration`| degrees a second
/// squared. The turn covers the drawn slot's angle plus three seconds of full speed plus the braking
/// distance; with those two making whole turns the wheel stops on the drawn slot. The prize is always
/// the slot actually under the pointer.
class LuckyWheelControl final : public engine::Component {
 public:
  using OnComplete = std::function<void(const LuckyWheel::ItemData&)>;
  /// Seconds of full speed that every spin adds before braking.
  static constexpr float kFullSpeedSeconds = 3;

  void Describe(engine::Fields& fields) override;

  /// Puts the wheel back to 0 and lays out one slot for each prize.
  void Init();
  /// Starts a spin unless one runs; `onComplete` hears the prize under the pointer.
  void Play(OnComplete onComplete);
  bool IsPlay() const { return isPlay; }
  /// Draws a slot by weight and answers its angle on the wheel (0 to 360).
  float RandomAngle();
  void Update_ItemSelect();
  float Get_ItemAngle(const LuckyWheel::Item& item) const;

  /// The index a number from 0 to 99 draws by the weights, or -1 when it lies beyond them.
  static int DrawByWeight(const std::vector<LuckyWheel::ItemData>& table, int r);
  const std::vector<engine::Ref<LuckyWheel::Item>>& Items() const { return items; }
  float ItemAngle() const { return itemAngle; }

 private:
  engine::Routine Spin(OnComplete onComplete);
  float WheelAngle() const;
  void SetWheelAngle(float degrees);

  std::string itemTemplate = "prefabs/ui/lucky_wheel_item";
  std::vector<LuckyWheel::ItemData> itemDatas;
  engine::Ref<engine::Object> frameWheel;
  engine::Ref<engine::Image> imgSelect;
  float anglevelocity = 720;       // degrees per second
  float angleAcceleration = -720;  // degrees per second squared
  std::vector<engine::Ref<LuckyWheel::Item>> items;
  bool isPlay = false;
  float itemAngle = 0;  // degrees per slot
  engine::Ref<LuckyWheel::Item> itemSelect;
};

}  // namespace nubo
