/*
 * Offers an update when the remote version is newer than the installed one. CheckShow splits both
 * versions into numbers and compares them from the left. Show keeps the caller's callback, and
 * Hide hands it to the menu's closing, so the caller goes on after either answer.
 */
#include "ui/popups/update_ui.h"

#include <charconv>
#include <cstddef>

#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "services/quen_interface.h"
#include "services/remote_config_manager.h"
#include "toolkit/localized/language_text.h"
#include "ui/frame/localized_text.h"
#include "ui/frame/screen_menu.h"
#include "ui/popups/no_thanks.h"

namespace nubo {
namespace {

std::string RemoteVersion() { return RemoteConfigManager::Value(&DataRemote::Android_Version, ""); }

}  // namespace

void UpdateUI::Describe(engine::Fields& fields) {
  fields("txtVersion", txtVersion);
  fields("btnNo", btnNo);
  fields.Handler("OnClick_Update", [this] { OnClick_Update(); });
  fields.Handler("OnClick_No", [this] { OnClick_No(); });
}

// Parts that are empty, not wholly numeric or too large for long long are dropped, so "1.x.3"
// gives {1, 3}. The result is never empty: with no usable part it is {0}.
std::vector<long long> UpdateUI::VersionNumbers(const std::string& version) {
  std::vector<long long> numbers;
  std::size_t start = 0;
  while (start <= version.size()) {
    std::size_t end = version.find('.', start);
    if (end == std::string::npos) end = version.size();
    const std::string_view part(version.data() + start, end - start);
    long long number = 0;
    const auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (!part.empty() && error == std::errc() && ptr == part.data() + part.size()) numbers.push_back(number);
    start = end + 1;
  }
  if (numbers.empty()) numbers.push_back(0);
  return numbers;
}

// Numbers are compared, not text: 1.10 is newer than 1.9 because 10 > 9. When one version is the
// start of the other, the longer one is newer, as 1.2.1 is to 1.2. Equal versions are not newer.
bool UpdateUI::IsNewer(const std::string& appVersion, const std::string& remoteVersion) {
  const std::vector<long long> app = VersionNumbers(appVersion), remote = VersionNumbers(remoteVersion);
  const std::size_t length = std::max(app.size(), remote.size());
  for (std::size_t i = 0; i < length; ++i) {
    if (i >= app.size()) return true;
    if (i >= remote.size()) return false;
    if (app[i] != remote[i]) return app[i] < remote[i];
  }
  return false;
}

bool UpdateUI::CheckShow() const {
  // Without remote data there is nothing to compare with, so no update is offered.
  if (!RemoteConfigManager::Config().data) return false;
  return IsNewer(GetEngine().Device().Version(), RemoteVersion());
}

void UpdateUI::Show(Callback onCloseCall) {
  onClose = std::move(onCloseCall);
  SetLocalizedText(txtVersion.Get(), LanguageText::GetValue_Sentence(
                                         LocalizedManager::Format(FORMAT_VERSION, {RemoteVersion()})));
  MenuControl* menu = ScreenMenu(*this, menuAnim);
  Run(ShowNoThanksLater(menu, btnNo ? &btnNo->GetObject() : nullptr));
  if (menu) menu->Changing_Show(0);
}

void UpdateUI::Hide() {
  MenuControl* menu = ScreenMenu(*this, menuAnim);
  // A popup that is not shown keeps its callback uncalled.
  if (!menu || !menu->IsShow()) return;
  // The caller hears once the popup is out of the way; a second hide finds it hidden already.
  Callback close = std::move(onClose);
  // A moved-from callback need not be empty, so it is cleared explicitly to keep it from running
  // twice.
  onClose = nullptr;
  menu->Changing_Hide(0, [close] {
    if (close) close();
  });
}

void UpdateUI::OnClick_Update() {
  if (!ScreenClick(*this, menuAnim)) return;
  // Without a bridge the click only closes the popup, and the caller's callback still runs.
  if (Tolvik::Quen_Interface* bridge = Tolvik::Quen_Interface::Current()) bridge->OpenUpdate();
  Hide();
}

void UpdateUI::OnClick_No() {
  if (!ScreenClick(*this, menuAnim)) return;
  Hide();
}

}  // namespace nubo
