#pragma once
/// A screen item that slides its UI rectangle between a hidden and a shown position.

#include <span>

#include "engine/ui/rect_transform.h"
#include "toolkit/ui/menu_item.h"

namespace nubo {

/// Slides straight, or past the target and back (ping-pong). Positions are anchored positions in
/// canvas pixels; times are seconds for the whole distance; forces are the overshoot in pixels.
class ItemMove final : public MenuItem {
 public:
  /// How an item slides: straight, or past its target and back.
  enum class MoveType { None, PingPong };

  void Describe(engine::Fields& fields) override;
  /// Negative times and forces are raised to 0.
  void OnCreate() override;

  bool IsShow() const override { return isShow; }
  bool IsChanging() const override { return isChanging; }
  void Set_Show() override;
  void Set_Hide() override;
  engine::Routine Changing_Show(float delay, bool unScaleTime) override;
  engine::Routine Changing_Hide(float delay, bool unScaleTime) override;

  engine::Vec2 HidePos() const { return hidePos; }
  void SetHidePos(engine::Vec2 p) { hidePos = p; }
  engine::Vec2 ShowPos() const { return showPos; }
  void SetShowPos(engine::Vec2 p) { showPos = p; }
  engine::RectTransform* RectTF();

 private:
  /// A travel time that is not above 0 counts as this many seconds.
  static constexpr float kFallbackTime = 1;

  engine::Routine Changing(bool show, float delay, bool unScaleTime);
  /// Slides to `target` at `speed` pixels a second; ends early when a newer request takes over.
  engine::Routine MoveTo(engine::Vec2 target, float speed, bool show, bool unScaleTime);

  bool isShow = false;
  bool isChanging = false;
  engine::Vec2 hidePos{}, showPos{};
  float hideTime = 0, showTime = 0;
  MoveType hideType = MoveType::None, showType = MoveType::None;
  float hideForcePingPong = 0, showForcePingPong = 0;
  engine::Ref<engine::RectTransform> thisRectTF;
};
std::span<const char* const> EnumNames(ItemMove::MoveType);

}  // namespace nubo
