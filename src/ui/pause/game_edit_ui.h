#pragma once
/// The layout editor: move and resize each HUD button, then save or reset it.

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "toolkit/ui/menu_control.h"
#include "ui/pause/button_edit.h"
#include "ui/pause/frame_size_edit.h"

namespace nubo {

/// One copy at a time is selected. Selecting another, saving or closing stores the current one, so
/// that no change is lost when the player moves on.
class GameEditUI final : public engine::Component {
 public:
  static constexpr const char* KEY_UI_GAME_EDIT = "UI.GameEdit.";
  // {0} is the HUD button's object name; each holds a float.
  static constexpr const char* FORMAT_KEY_ANCHORED_POSITION_X = "UI.GameEdit.Btn.{0}.AnchoredPosition.X";
  static constexpr const char* FORMAT_KEY_ANCHORED_POSITION_Y = "UI.GameEdit.Btn.{0}.AnchoredPosition.Y";
  static constexpr const char* FORMAT_KEY_SIZE_X = "UI.GameEdit.Btn.{0}.Size.X";
  static constexpr const char* FORMAT_KEY_SIZE_Y = "UI.GameEdit.Btn.{0}.Size.Y";

  void Describe(engine::Fields& fields) override;
  /// The stored layout reaches the HUD as the scene starts, before the editor ever opens.
  void OnCreate() override;

  void Show(engine::OwnedCallback<> onHide);
  void Hide();
  bool IsShow();

  void SetChange_Start(ButtonEdit* btnEdit);
  void SetChange_End();
  void OnSelectEdit_Button(ButtonEdit* btnEdit);
  void OnClick_Save();
  void OnClick_ToReset();
  void OnClick_Close();
  void OnChange_Size();

  ButtonEdit* SelectButton() const { return selectButton.Get(); }

 private:
  void SetEditButtons(bool on);
  void ApplySelected();

  engine::Ref<engine::Button> btnReset, btnSave;
  engine::Ref<FrameSizeEdit> sizeEdit;
  std::vector<engine::Ref<ButtonEdit>> buttons;
  engine::Ref<MenuControl> menuAnim;
  engine::Ref<ButtonEdit> selectButton;
  engine::OwnedCallback<> onHide;
};

}  // namespace nubo
