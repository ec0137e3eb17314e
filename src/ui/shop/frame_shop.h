#pragma once
/// A tab's page of shop items.

#include <vector>

#include "engine/core/object.h"
#include "ui/shop/shop_item.h"

namespace nubo {

/// The items are gathered on first use: those active under `groupItem` then, in hierarchy order.
class FrameShop final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("groupItem", groupItem); }

  /// Every item gets the page and the toast and rebuilds, in order; then the page shows.
  void Set_Active(MessageUI* message);
  /// Every item hears it is put away, then the page hides.
  void Set_Deactive();
  /// Every item rebuilds, after a selection changed what the others show.
  void Reactive();
  const std::vector<engine::Ref<Shop::Item>>& Get_Items();

 private:
  engine::Ref<engine::Object> groupItem;
  std::vector<engine::Ref<Shop::Item>> items;
  bool gathered = false;
};

}  // namespace nubo
