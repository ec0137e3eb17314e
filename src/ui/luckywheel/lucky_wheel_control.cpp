/*
 * Builds a wheel of prize slots and spins it clockwise to a stop. Init must run first, since it
 * makes the slots and sets the slot angle that selection relies on. Play starts the Spin routine,
 * which gets its distance partly from a weighted draw, turns the wheel frame by frame and keeps
 * the slot at the pointer in itemSelect. The prize reported is that slot's data, read when the
 * wheel stops.
 */
#include "ui/luckywheel/lucky_wheel_control.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace nubo {
namespace {

constexpr float kFullTurn = 360;
constexpr int kPercent = 100;

/// An angle taken as (-180, 180].
float Signed(float degrees) {
  // The remainder keeps the sign of its input, hence the added turn: -410 becomes -50, then 310,
  // and comes out as -50.
  float angle = std::fmod(degrees, kFullTurn);
  if (angle < 0) angle += kFullTurn;
  return angle > kFullTurn / 2 ? angle - kFullTurn : angle;
}

}  // namespace

void LuckyWheelControl::Describe(engine::Fields& fields) {
  fields("itemTemplate", itemTemplate);
  fields("itemDatas", itemDatas);
  fields("frameWheel", frameWheel);
  fields("imgSelect", imgSelect);
  fields("anglevelocity", anglevelocity);
  fields("angleAcceleration", angleAcceleration);
}

float LuckyWheelControl::WheelAngle() const { return frameWheel ? frameWheel->LocalRotation() : 0; }

void LuckyWheelControl::SetWheelAngle(float degrees) {
  if (frameWheel) frameWheel->SetLocalRotation(degrees);
}

void LuckyWheelControl::Init() {
  SetWheelAngle(0);
  if (imgSelect) imgSelect->GetObject().SetLocalRotation(0);
  const int count = static_cast<int>(itemDatas.size());
  // Whole degrees: seven prizes give 51 degrees a slot.
  const int wholeDegrees = count > 0 ? static_cast<int>(kFullTurn) / count : 0;
  itemAngle = static_cast<float>(wholeDegrees);
  for (int i = 0; i < count; ++i) {
    // Slots from an earlier Init are reused; one that is gone is replaced in its own place,
    // keeping the order equal to itemDatas.
    if (i >= static_cast<int>(items.size()) || !items[i]) {
      engine::Object* made =
          frameWheel ? GetEngine().Assets().Prefabs().Instantiate(itemTemplate, frameWheel.Get()) : nullptr;
      LuckyWheel::Item* item = made ? made->Find<LuckyWheel::Item>() : nullptr;
      if (!item) {
        GetEngine().Log().Errorf("{}: the slot template {} has no LuckyWheel.Item", GetObject().Path(),
                                 itemTemplate);
        return;
      }
      if (i < static_cast<int>(items.size())) {
        items[i] = item;
      } else {
        items.emplace_back(item);
      }
    }
    engine::Object& slot = items[i]->GetObject();
    slot.SetActive(true);
    slot.SetLocalPosition({0, 0});
    // Slots run backwards from zero: with seven prizes the third gets -102 degrees.
    items[i]->SetData(itemDatas[i], -static_cast<float>(i) * itemAngle);
  }
  while (static_cast<int>(items.size()) > count) {
    if (items.back()) items.back()->GetObject().Destroy();
    items.pop_back();
  }
  // With the wheel at zero, the search below finds the first slot.
  itemSelect.Reset();
  Update_ItemSelect();
}

void LuckyWheelControl::Play(OnComplete onComplete) {
  // A call during a spin is dropped, and its callback is never run.
  if (isPlay) return;
  Run(Spin(std::move(onComplete)));
}

int LuckyWheelControl::DrawByWeight(const std::vector<LuckyWheel::ItemData>& table, int r) {
  // Each weight is taken off until the rest falls inside one. With weights 50, 30 and 20, r = 65
  // leaves 15 after the first, which is below 30, so the result is 1.
  float rest = static_cast<float>(r);
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    if (rest < table[i].Probability()) return i;
    rest -= table[i].Probability();
  }
  return -1;
}

float LuckyWheelControl::RandomAngle() {
  if (items.empty()) return 0;
  engine::Random& random = GetEngine().GameRandom();
  int drawn = DrawByWeight(itemDatas, random.Range(0, kPercent));
  if (drawn < 0 || drawn >= static_cast<int>(items.size())) {
    // The weights fall short of 100 and the number landed beyond them.
    drawn = random.Range(0, static_cast<int>(items.size()));
  }
  // Brought into 0 to 360 because it is used as a clockwise distance: a slot at -102 gives 258,
  // the turn that carries it to the pointer from a wheel at zero.
  float angle = std::fmod(items[drawn] ? Get_ItemAngle(*items[drawn]) : 0, kFullTurn);
  return angle < 0 ? angle + kFullTurn : angle;
}

float LuckyWheelControl::Get_ItemAngle(const LuckyWheel::Item& item) const {
  return item.GetObject().LocalRotation();
}

void LuckyWheelControl::Update_ItemSelect() {
  for (const auto& item : items) {
    if (!item) continue;
    const float angle = Signed(WheelAngle() + Get_ItemAngle(*item));
    // The pointer is at zero and a slot owns half its width on either side, 25.5 degrees of 51.
    // Where no slot matches, as in the 3 degrees that seven slots leave over, the last selection
    // stays.
    if (std::fabs(angle) <= itemAngle / 2) {
      itemSelect = item;
      if (imgSelect) imgSelect->GetObject().SetLocalRotation(angle);
      return;
    }
  }
}

engine::Routine LuckyWheelControl::Spin(OnComplete onComplete) {
  isPlay = true;
  SetWheelAngle(0);
  const float V = anglevelocity;
  const float A = angleAcceleration;
  const float t = A != 0 ? V / std::fabs(A) : 0;
  // The distance covered while slowing from V to rest: V = 360 and A = -180 take 2 seconds and 720
  // - 360 = 360 degrees.
  const float braking = t * V + t * t * A * 0.5f;
  float remaining = RandomAngle() + kFullSpeedSeconds * V + braking;
  float speed = V;
  while (speed > 0) {
    co_await engine::EndOfFrame();
    const float dt = GetEngine().GetTime().deltaTime;
    float step = V;
    // Full speed holds until only the braking distance is left. From 100 degrees a second with A =
    // -50 and a frame of 0.02, the speed drops to 99 and the wheel turns 99.5 * 0.02 = 1.99
    // degrees.
    if (remaining <= braking) {
      const float next = speed + A * dt;
      step = speed + A * 0.5f * dt;  // the mean speed over the frame
      speed = next;
      // The frame that would bring the speed to zero turns nothing, so the angle and selection of
      // the frame before stand.
      if (next <= 0) break;
    }
    remaining -= step * dt;
    SetWheelAngle(WheelAngle() - step * dt);  // clockwise
    Update_ItemSelect();
  }
  // The callback runs while isPlay is still set, so a Play made from inside it is ignored.
  if (onComplete && itemSelect) onComplete(itemSelect->Data());
  isPlay = false;
}

}  // namespace nubo
