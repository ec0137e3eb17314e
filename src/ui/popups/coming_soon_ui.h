#pragma once
/// The popup that Next opens on the last level of the game.

#include "engine/core/object.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// Tells that more levels are coming: when, if the remote configuration says so.
class ComingSoonUI final : public engine::Component {
 public:
  static constexpr const char* DEFAULT_MESSAGE_UPDATE = "We will add 36 new levels to this game every week";
  static constexpr const char* MESSAGE_UPDATE = "We will add new levels to this game on {0}";

  void Describe(engine::Fields& fields) override;

  void Show();
  void OnClick_OK();

 private:
  engine::Ref<engine::UiText> txtMessageUpdate;
  engine::Ref<MenuControl> menuAnim;
};

}  // namespace nubo
