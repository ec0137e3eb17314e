#pragma once
/// The popup that offers another game, with coins for opening it.

#include "engine/core/object.h"

namespace nubo {

/// Opened after a lost level when an offer is due.
class PushGameUI final : public engine::Component {
 public:
  bool CheckShow() const;
  /// `level` is the level number of the coin record.
  void Show(int level);
};

}  // namespace nubo
