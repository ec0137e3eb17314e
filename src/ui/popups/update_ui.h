#pragma once
/// The notice of a newer version of the game.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// Shown by the home screen when the remote configuration names a newer version; tells its caller
/// when it closes.
class UpdateUI final : public engine::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* FORMAT_VERSION = "Version {0}";

  void Describe(engine::Fields& fields) override;

  /// A remote configuration with data names a version newer than this game's.
  bool CheckShow() const;
  void Show(Callback onClose);
  void Hide();
  void OnClick_Update();
  void OnClick_No();

  /// "1.x.3" reads [1, 3]: the whole-number parts, others dropped; no part at all reads [0].
  static std::vector<long long> VersionNumbers(const std::string& version);
  /// The remote version is newer: a larger number first, or more parts where all shared ones agree.
  static bool IsNewer(const std::string& appVersion, const std::string& remoteVersion);

 private:
  engine::Ref<engine::UiText> txtVersion;
  engine::Ref<engine::Button> btnNo;
  engine::Ref<MenuControl> menuAnim;
  Callback onClose;
};

}  // namespace nubo
