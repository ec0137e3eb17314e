/*
 * The described fields make up the entry, while ownership is read from the settings store on every
 * query and only its key is cached here.
 */
#pragma once
/// A skin's catalogue entry and its stored ownership.

#include <memory>
#include <string>

#include "engine/assets/resource.h"
#include "engine/core/fields.h"

namespace nubo {

class SkinScriptable {
 public:
  static constexpr const char* SKIN_FOLDER = "Zandrel/Skin";

  void Describe(engine::Fields& f) {
    f("skinName", skinName);
    f("skinTemplate", skinTemplate);
    f("defaultOwn", defaultOwn);
  }

  const std::string& SkinName() const { return skinName; }
  const std::string& KeyOwn();
  bool Own();
  void SetOwn(bool own);
  void Unlock() {
    if (!Own()) SetOwn(true);
  }
  std::shared_ptr<engine::ResourceRequest> LoadAsync_Skin();

  std::string skinName;
  std::string skinTemplate;
  bool defaultOwn = false;

 private:
  // Built from skinName on first use and then kept, so a later change of name does not move the
  // stored state.
  std::string keyOwn;
};

}  // namespace nubo
