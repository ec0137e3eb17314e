/*
 * Passes a page's opening, closing and refresh on to its items, all through the one cached list
 * from Get_Items.
 */
#include "ui/shop/frame_shop.h"

namespace nubo {
namespace {

// Depth first, a parent before its children. An inactive object is skipped with everything below
// it, even items that are active themselves.
void Gather(engine::Object& object, std::vector<engine::Ref<Shop::Item>>& into) {
  for (const auto& child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    if (Shop::Item* item = child->Find<Shop::Item>()) into.emplace_back(item);
    Gather(*child, into);
  }
}

}  // namespace

const std::vector<engine::Ref<Shop::Item>>& FrameShop::Get_Items() {
  if (!gathered) {
    // Set even when nothing is found, so an empty page is not searched again.
    gathered = true;
    if (groupItem) Gather(*groupItem, items);
  }
  return items;
}

void FrameShop::Set_Active(MessageUI* message) {
  for (const auto& item : Get_Items()) {
    if (item) item->SetActive(this, message);
  }
  GetObject().SetActive(true);
}

void FrameShop::Set_Deactive() {
  for (const auto& item : Get_Items()) {
    if (item) item->SetDeactive();
  }
  GetObject().SetActive(false);
}

void FrameShop::Reactive() {
  for (const auto& item : Get_Items()) {
    if (item) item->Reactive();
  }
}

}  // namespace nubo
