/*
 * Ownership is an integer in the settings store, where exactly 1 means owned, and defaultOwn
 * decides for a skin with nothing stored.
 */
#include "data/skin_scriptable.h"

#include <fmt/format.h>

#include "data/store.h"
#include "engine/assets/assets.h"

namespace nubo {

const std::string& SkinScriptable::KeyOwn() {
  if (keyOwn.empty()) keyOwn = fmt::format("SkinData.{}.Own", skinName);
  return keyOwn;
}

bool SkinScriptable::Own() { return store::GetInt(KeyOwn(), defaultOwn ? 1 : 0) == 1; }

// An owned skin is left untouched, so passing false cannot take ownership back.
void SkinScriptable::SetOwn(bool own) {
  if (Own()) return;
  store::SetInt(KeyOwn(), own ? 1 : 0);
}

std::shared_ptr<engine::ResourceRequest> SkinScriptable::LoadAsync_Skin() {
  return engine::Engine::Current().Assets().LoadAsync(fmt::format("{}/{}", SKIN_FOLDER, skinTemplate));
}

}  // namespace nubo
