#pragma once
/// The shop: a column of tabs, each opening a page of offers, under a header of counters.

#include <vector>

#include "engine/core/object.h"
#include "toolkit/ui/menu_control.h"
#include "ui/frame/message_ui.h"
#include "ui/shop/button_tap.h"
#include "ui/shop/frame_store.h"

namespace nubo {

class GameControl;

/// Opened from home and, over a running level, from the HUD. Over a level (`isInGame`) it stops
/// game time, leaves out the skin tab, and on closing hands the level the stored boosters and a
/// newly selected gun.
class ShopUI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  bool IsShow();
  /// `gameControl` is the running level's, or none from home.
  void Show(GameControl* gameControl);
  void Hide();
  void OnClick_Tap(ButtonTap* tap);
  void OnClick_Close();

 private:
  void Update_Taps();
  /// Applies the shop to the running level.
  void OnDeactive();

  engine::Ref<MessageUI> messageUI;
  engine::Ref<FrameStore> frameStore;
  engine::Ref<engine::Object> groupTap;
  engine::Ref<ButtonTap> btnTapSkin;
  bool isInGame = true;
  engine::Ref<MenuControl> menuAnim;
  engine::Ref<GameControl> gameControl;
  std::vector<engine::Ref<ButtonTap>> taps;
  int currentGunSelectIndex = -1;  // the gun selected when the shop opened
};

}  // namespace nubo
