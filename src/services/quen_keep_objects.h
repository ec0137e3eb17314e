#pragma once
/// Keeps the services' object alive across scene changes.

#include "engine/core/object.h"

namespace nubo::Tolvik {

/// Marks its object to survive scene changes.
class Quen_KeepObjects final : public engine::Component {
 public:
  void OnCreate() override { GetObject().SetPersistent(true); }
};

}  // namespace nubo::Tolvik
