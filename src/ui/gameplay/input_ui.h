#pragma once
/// The in-game touch panel: five buttons turned into the hero's commands.

#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "ui/gameplay/button_event.h"

namespace nubo {

class GamePlayUI;
class GameProperties;
class INuboMove;
class NuboControl;
class NuboGun;
class NuboPropeties;

/// Acts once a frame after all updates: first the move, then the buttons' enabled look. Holding both
/// arrows and letting one go carries on in the other's direction.
class InputUI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void LateUpdate() override;

  void Game_Start(GameProperties* properties, GamePlayUI* playUI);
  void Game_End() { ClearMove(); }
  void OnChange_Nubogun();

  void OnDown_MoveLeft();
  void OnUp_MoveLeft();
  void OnDown_MoveRight();
  void OnUp_MoveRight();
  void OnDown_ChangeMap();
  void OnHover_Fire();
  void OnHover_Jump();

  bool IsMoveLeft() const { return isMoveLeft; }
  bool IsMoveRight() const { return isMoveRight; }
  NuboControl* Nubo() const;
  NuboPropeties* GetNuboPropeties() const;
  INuboMove* NuboMove() const;
  NuboGun* GetNuboGun() const;
  bool IsShow() const;
  bool IsGameActive() const;
  bool IsNuboActive() const;

 private:
  void ClearMove() { isMoveLeft = isMoveRight = false; }
  void Update_Move();
  void Update_ButtonState();
  static void Follow(ButtonEvent* button, bool enabled);

  engine::Ref<ButtonEvent> btnMoveLeft, btnMoveRight, btnJump, btnFire, btnChangeMap;
  engine::Ref<engine::Image> imgIconGun;
  engine::Ref<engine::Image> imgFireCoin;
  engine::Ref<engine::UiText> txtFireCoin;
  engine::Ref<GameProperties> gameProperties;
  engine::Ref<GamePlayUI> gamePlayUI;
  bool isMoveLeft = false, isMoveRight = false;
};

}  // namespace nubo
