#pragma once
/// The trick box that pays one coin.

#include "engine/core/object.h"

namespace nubo {

class TrapBox;

/// On a trick box: its bump pays one coin, with no score, and uses the box up. Without a coin pool in
/// play it pays nothing and is still used up.
class TrapBoxHide final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnVibrant_Up();
  void OnVibrant_Down();
  TrapBox* Box();

  engine::Ref<TrapBox> box;
};

}  // namespace nubo
