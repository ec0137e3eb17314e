#pragma once
/// The notice of a newer version of the game.

#include <functional>

#include "engine/core/object.h"

namespace nubo {

/// Shown once a home scene when a newer version is out; tells its caller when it closes.
class UpdateUI final : public engine::Component {
 public:
  using Callback = std::function<void()>;

  bool CheckShow();
  void Show(Callback onClose);
};

}  // namespace nubo
