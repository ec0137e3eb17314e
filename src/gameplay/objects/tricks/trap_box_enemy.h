#pragma once
/// The trick box that releases creeps.

#include <string>

#include "engine/core/object.h"

namespace nubo {

class TrapBox;

/// On a trick box: each bump releases one creep onto its top, `count` in all; the box is ready again
/// while creeps are left, and used up after the last.
class TrapBoxEnemy final : public engine::Component {
 public:
  /// The upward impulse a released creep gets.
  static constexpr float RELEASE_IMPULSE = 2;

  void Describe(engine::Fields& fields) override;

  int TmpCount() const { return tmpCount; }

 private:
  void Init();
  void OnVibrant_Up();
  void OnVibrant_Down();
  TrapBox* Box();

  std::string enemyTemplate = "prefabs/creep/ladybug";
  int count = 1;
  int tmpCount = 0;  // creeps left in the box
  engine::Ref<TrapBox> box;
};

}  // namespace nubo
