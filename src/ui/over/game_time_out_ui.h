#pragma once
/// The popup that tells the player the level's time ran out.

#include "engine/core/routine.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// Pops in at once and hides itself after the given seconds of game time, whatever else shows.
class GameTimeOutUI final : public engine::Component {
 public:
  void Describe(engine::Fields&) override {}

  void Show(float timeShow);
  void Hide();

 private:
  engine::Routine HideAfter(float timeShow);

  engine::Ref<MenuControl> menuAnim;
  engine::RoutineId timer = 0;
};

}  // namespace nubo
