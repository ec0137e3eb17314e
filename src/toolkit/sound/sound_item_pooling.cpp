#include "toolkit/sound/sound_item_pooling.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "toolkit/sound/sound_item.h"

namespace nubo {

namespace {

void DropGone(std::vector<engine::Ref<SoundItem>>& list) {
  std::erase_if(list, [](const engine::Ref<SoundItem>& item) { return !item; });
}

}  // namespace

SoundItem* SoundItemPooling::CreateItem() {
  DropGone(trash);
  SoundItem* item = nullptr;
  if (!trash.empty()) {
    item = trash.front().Get();
    trash.erase(trash.begin());
  } else {
    engine::Object* copy = GetEngine().Assets().Prefabs().Instantiate(itemTemplate, &GetObject());
    item = copy ? copy->Find<SoundItem>() : nullptr;
    if (!item) {
      if (copy) {
        GetEngine().Log().Errorf("{}: the sound template {} has no SoundItem", GetObject().Path(),
                                 itemTemplate);
        copy->Destroy();
      }
      return nullptr;
    }
    copy->SetLocalPosition({});
    copy->SetLocalRotation(0);
    item->SetPool(this);
    item->SetMute(mute);
  }
  items.emplace_back(item);
  item->ToDefault();
  item->GetObject().SetActive(true);
  return item;
}

void SoundItemPooling::DestroyItem(SoundItem& item) {
  std::erase_if(items, [&](const engine::Ref<SoundItem>& used) { return !used || used.Get() == &item; });
  DropGone(trash);
  if (static_cast<int>(trash.size()) >= trashMax) {
    item.GetObject().Destroy();
    return;
  }
  item.ToDefault();
  item.GetObject().SetActive(false);
  item.GetObject().SetParent(&GetObject(), false);
  trash.emplace_back(&item);
}

void SoundItemPooling::SetMute(bool value) {
  mute = value;
  for (const auto& item : items)
    if (item) item->SetMute(value);
  for (const auto& item : trash)
    if (item) item->SetMute(value);
}

int SoundItemPooling::InUseCount() const {
  return static_cast<int>(
      std::count_if(items.begin(), items.end(), [](const auto& item) { return bool(item); }));
}

int SoundItemPooling::IdleCount() const {
  return static_cast<int>(
      std::count_if(trash.begin(), trash.end(), [](const auto& item) { return bool(item); }));
}

}  // namespace nubo
