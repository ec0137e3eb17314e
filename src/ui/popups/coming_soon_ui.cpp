/*
 * Picks the popup's message by whether remote configuration data is present, then opens the menu;
 * OK closes it.
 */
#include "ui/popups/coming_soon_ui.h"

#include "services/remote_config_manager.h"
#include "ui/frame/localized_text.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

void ComingSoonUI::Describe(engine::Fields& fields) {
  fields("txtMessageUpdate", txtMessageUpdate);
  fields.Handler("OnClick_OK", [this] { OnClick_OK(); });
}

void ComingSoonUI::Show() {
  const auto& data = RemoteConfigManager::Config().data;
  // A remote value of "Friday" fills {0} and gives "We will add new levels to this game on
  // Friday", before any translation.
  SetLocalizedText(txtMessageUpdate.Get(),
                   data ? LocalizedManager::Format(MESSAGE_UPDATE, {data->Android_Update_Message_New})
                        : LocalizedManager::Language(DEFAULT_MESSAGE_UPDATE));
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(0);
}

void ComingSoonUI::OnClick_OK() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

}  // namespace nubo
