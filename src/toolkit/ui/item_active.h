#pragma once
/// A screen item that only switches its object on or off, after its delay.

#include "toolkit/ui/menu_item.h"

namespace nubo {

/// Switches its own object on or off once the delay has passed; a newer request takes it over.
class ItemActive final : public MenuItem {
 public:
  bool IsShow() const override { return isShow; }
  bool IsChanging() const override { return isChanging; }
  void Set_Show() override;
  void Set_Hide() override;
  engine::Routine Changing_Show(float delay, bool unScaleTime) override;
  engine::Routine Changing_Hide(float delay, bool unScaleTime) override;

 private:
  engine::Routine Changing(bool show, float delay, bool unScaleTime);

  bool isShow = false;
  bool isChanging = false;
};

}  // namespace nubo
