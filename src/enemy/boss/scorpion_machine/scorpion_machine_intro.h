#pragma once
/// The scorpion machine's reveal.

#include "enemy/boss/reveal_intro.h"

namespace nubo {

/// The reveal entrance, with the boss's triumphant claw flex in place of both roars; nothing
/// shakes.
class ScorpionMachineIntro final : public RevealIntro {
 protected:
  float Roar() override;
};

}  // namespace nubo
