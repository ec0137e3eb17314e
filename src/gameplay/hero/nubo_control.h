#pragma once
/// The hero.

#include "engine/core/object.h"

namespace nubo {

/// How the hero's play stands.
enum class PlayState { Playing = 0, Die = 1, Win = 2 };

/// The hero.
class NuboControl : public engine::Component {
 public:
  bool IsDie() const { return playState == PlayState::Die; }

 protected:
  PlayState playState = PlayState::Playing;
};

}  // namespace nubo
