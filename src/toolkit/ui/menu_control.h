#pragma once
/// Shows and hides a screen by animating its items together, after a delay.

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "toolkit/ui/menu_item.h"

namespace nubo {

/// On every screen's root. Its shown state is the screen's. A request that reverses one still in
/// flight (a hide during a show's delay, say) cancels the earlier one, which then never calls back.
class MenuControl final : public engine::Component, public engine::Presentable {
 public:
  using Callback = std::function<void()>;

  void Describe(engine::Fields& fields) override {
    fields("isShow", isShow);
    fields("unScaleTime", unScaleTime);
    fields("items", items);
  }
  /// The designer's isShow is the screen's first state.
  void OnCreate() override;

  bool IsShow() const { return isShow; }
  bool Shown() const override { return isShow; }
  /// At once, without animation; any request in flight is dropped.
  void Set_Show();
  void Set_Hide();
  /// Animates in after `delay` seconds, then calls back once every item has arrived. Does nothing
  /// when the screen is shown or already on its way in.
  void Changing_Show(float delay, Callback onComplete = {});
  void Changing_Hide(float delay, Callback onComplete = {});

  bool UnScaleTime() const { return unScaleTime; }
  void SetUnScaleTime(bool on) { unScaleTime = on; }
  const std::vector<MenuItemData>& Items() const { return items; }

 private:
  void Request(bool show, float delay, Callback onComplete);
  void Cancel();
  engine::Routine Changing(bool show, float delay, Callback onComplete);
  bool AnyChanging() const;

  bool isShow = false;
  bool unScaleTime = false;
  std::vector<MenuItemData> items;
  bool tagetShow = false;  // the state last asked of an animated show or hide
  bool delaying = false;   // a request waits out its delay; until then the screen keeps its state
  engine::RoutineId changing = 0;
  int requests = 0;  // counts requests, so that a callback's own request is not overwritten
};

}  // namespace nubo
