#pragma once
/// One animated part of a screen, shown and hidden by the screen's menu control.

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace nubo {

/// The menu control runs an item's routines on its own object, so they go on while the item's
/// object is inactive.
class MenuItem : public engine::Component {
 public:
  virtual bool IsShow() const = 0;
  /// An animated show or hide is under way.
  virtual bool IsChanging() const = 0;
  /// Shown or hidden at once, without animation.
  virtual void Set_Show() = 0;
  virtual void Set_Hide() = 0;
  virtual engine::Routine Changing_Show(float delay, bool unScaleTime) = 0;
  virtual engine::Routine Changing_Hide(float delay, bool unScaleTime) = 0;
};

/// An item with its own show and hide delays, in seconds.
struct MenuItemData {
  void Describe(engine::Fields& fields) {
    fields("item", item);
    fields("delayShow", delayShow);
    fields("delayHide", delayHide);
  }
  MenuItem* Item() const { return item.Get(); }
  float DelayShow() const { return delayShow; }
  float DelayHide() const { return delayHide; }
  void Set_Show() const {
    if (item) item->Set_Show();
  }
  void Set_Hide() const {
    if (item) item->Set_Hide();
  }
  engine::Routine Changing_Show(bool unScaleTime) const {
    return item->Changing_Show(delayShow, unScaleTime);
  }
  engine::Routine Changing_Hide(bool unScaleTime) const {
    return item->Changing_Hide(delayHide, unScaleTime);
  }
  bool IsChanging() const { return item && item->IsChanging(); }

  engine::Ref<MenuItem> item;
  float delayShow = 0;
  float delayHide = 0;
};

}  // namespace nubo
