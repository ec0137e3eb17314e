/*
 * Passes the touch panel's input on to the hero. Move presses are only remembered, in isMoveLeft
 * and isMoveRight, and LateUpdate turns them into steering every frame; jump, fire and map change
 * act at once. The hero, its movement and its gun are looked up through gameProperties on each
 * use, so Game_Start has to run first, and until then the lookups give null. LateUpdate also
 * matches the buttons to what the hero can do now.
 */
#include "ui/gameplay/input_ui.h"

#include <string>

#include "engine/render/renderer.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"

namespace nubo {

void InputUI::Describe(engine::Fields& fields) {
  fields("btnMoveLeft", btnMoveLeft);
  fields("btnMoveRight", btnMoveRight);
  fields("btnJump", btnJump);
  fields("btnFire", btnFire);
  fields("btnChangeMap", btnChangeMap);
  fields("imgIconGun", imgIconGun);
  fields("imgFireCoin", imgFireCoin);
  fields("txtFireCoin", txtFireCoin);
  fields.Handler("OnDown_MoveLeft", [this] { OnDown_MoveLeft(); });
  fields.Handler("OnUp_MoveLeft", [this] { OnUp_MoveLeft(); });
  fields.Handler("OnDown_MoveRight", [this] { OnDown_MoveRight(); });
  fields.Handler("OnUp_MoveRight", [this] { OnUp_MoveRight(); });
  fields.Handler("OnDown_ChangeMap", [this] { OnDown_ChangeMap(); });
  fields.Handler("OnHover_Fire", [this] { OnHover_Fire(); });
  fields.Handler("OnHover_Jump", [this] { OnHover_Jump(); });
}

void InputUI::LateUpdate() {
  // Steering goes first: when movement input is switched off, the remembered direction is cleared
  // here, as disabling the buttons next drops their hold without an onUp.
  Update_Move();
  Update_ButtonState();
}

void InputUI::Game_Start(GameProperties* properties, GamePlayUI* playUI) {
  gameProperties = properties;
  gamePlayUI = playUI;
  // Needs gameProperties already set, because the gun is found through it.
  OnChange_Nubogun();
  ClearMove();
}

void InputUI::OnChange_Nubogun() {
  NuboGun* gun = GetNuboGun();
  // On any of these the icon in place stays as it is; without graphics the renderer is not asked
  // for a sprite.
  if (!imgIconGun || !gun || gun->Icon().empty() || !GetEngine().Config().graphics) return;
  const engine::Sprite* icon = GetEngine().Renderer().GetSprite(gun->Icon());
  if (!icon) return;
  imgIconGun->SetSprite(icon);
  imgIconGun->SetPreserveAspect(true);
  imgIconGun->SetColor(engine::Color::White());  // clear until a gun gives it a picture
}

// The latest press wins, so the two flags are not both set by presses.
void InputUI::OnDown_MoveLeft() {
  if (!IsShow()) return;
  isMoveLeft = true;
  isMoveRight = false;
}

// Has no shown check, so a release is heard even after the screen has gone. If the other button is
// still held its direction resumes: hold right, press left, let left go, and the hero heads right
// again.
void InputUI::OnUp_MoveLeft() {
  isMoveLeft = false;
  if (btnMoveRight && btnMoveRight->IsHover()) isMoveRight = true;
}

void InputUI::OnDown_MoveRight() {
  if (!IsShow()) return;
  isMoveRight = true;
  isMoveLeft = false;
}

void InputUI::OnUp_MoveRight() {
  isMoveRight = false;
  if (btnMoveLeft && btnMoveLeft->IsHover()) isMoveLeft = true;
}

void InputUI::OnDown_ChangeMap() {
  if (!IsShow() || !IsGameActive() || !IsNuboActive()) return;
  if (NuboPropeties* properties = GetNuboPropeties()) properties->OnChange_Map();
}

void InputUI::OnHover_Fire() {
  // Checked on every call, since a held button can repeat this across a pause, the end of a play
  // or the hero's loss.
  if (!IsShow() || !IsGameActive() || !IsNuboActive()) return;
  if (NuboGun* gun = GetNuboGun()) gun->OnInput_Fire();
}

void InputUI::OnHover_Jump() {
  if (!IsShow() || !IsGameActive() || !IsNuboActive()) return;
  if (INuboMove* move = NuboMove()) move->OnInput_Jump();
}

NuboControl* InputUI::Nubo() const { return gameProperties ? gameProperties->Nubo() : nullptr; }

NuboPropeties* InputUI::GetNuboPropeties() const {
  NuboControl* nubo = Nubo();
  return nubo ? nubo->GetNuboPropeties() : nullptr;
}

INuboMove* InputUI::NuboMove() const {
  NuboControl* nubo = Nubo();
  return nubo ? nubo->NuboMove() : nullptr;
}

NuboGun* InputUI::GetNuboGun() const {
  NuboControl* nubo = Nubo();
  return nubo ? nubo->GetNuboGun() : nullptr;
}

bool InputUI::IsShow() const { return gamePlayUI && gamePlayUI->IsShow(); }

bool InputUI::IsGameActive() const { return gameProperties && gameProperties->State() == GameState::Active; }

bool InputUI::IsNuboActive() const {
  NuboControl* nubo = Nubo();
  return nubo && nubo->IsPlaying();
}

void InputUI::Update_Move() {
  if (!IsShow() || !IsGameActive() || !IsNuboActive()) return;
  INuboMove* move = NuboMove();
  if (!move) return;  // nothing to steer yet; the intentions wait for the room's model
  // Nubo() can't be null here, as IsNuboActive has just checked it.
  if (!Nubo()->IsEnableInput() || !move->IsEnableInput()) {
    // After a cut scene or a pipe the player presses again.
    ClearMove();
    return;
  }
  if (isMoveLeft) {
    // The turn is sent only when the hero faces the other way, while the move start is repeated
    // each frame the direction is wanted.
    if (move->Direct() == DirectionState::Right) move->OnInput_Direction(DirectionState::Left);
    move->OnInput_MoveStart();
  } else if (isMoveRight) {
    if (move->Direct() == DirectionState::Left) move->OnInput_Direction(DirectionState::Right);
    move->OnInput_MoveStart();
  } else if (move->Moving() == MoveState::Moving) {
    // Sent only while still moving, so a standing hero gets no repeated stops.
    move->OnInput_MoveStop();
  }
}

// Acts on a change only, because SetInteractable repaints all the button's images on each call.
void InputUI::Follow(ButtonEvent* button, bool enabled) {
  if (button && button->Interactable() != enabled) button->SetInteractable(enabled);
}

void InputUI::Update_ButtonState() {
  if (!IsShow() || !IsGameActive()) return;
  INuboMove* move = NuboMove();
  if (!move) return;
  // Jump shares the movement switch with left and right; fire follows the gun's own.
  const bool moveInput = move->IsEnableInput();
  Follow(btnMoveLeft.Get(), moveInput);
  Follow(btnMoveRight.Get(), moveInput);
  Follow(btnJump.Get(), moveInput);
  NuboGun* gun = GetNuboGun();
  const bool gunInput = gun && gun->IsEnableInput();
  Follow(btnFire.Get(), gunInput);
  NuboPropeties* properties = GetNuboPropeties();
  Follow(btnChangeMap.Get(), properties && properties->IsCanChangeMap());
  if (!imgFireCoin) return;
  // True only with a gun present, which the text below relies on when it reads the gun.
  const bool costs = gunInput && !gameProperties->GunFreeFire();
  engine::Object& badge = imgFireCoin->GetObject();
  // Written only as the badge goes from hidden to shown. The coin value is negated, so -5 reads
  // "5".
  if (costs && !badge.ActiveSelf() && txtFireCoin) txtFireCoin->SetText(std::to_string(-gun->CoinValue()));
  badge.SetActive(costs);
}

}  // namespace nubo
