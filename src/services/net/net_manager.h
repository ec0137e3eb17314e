#pragma once
/// The network client: the logging endpoint, the device's version, platform and region, and sending.

#include <functional>
#include <string>
#include <vector>

#include "services/net/cs_message.h"

namespace nubo::WexNetWork {

/// A plain object made on first use and kept for the run (per engine); records read its device fields
/// when they are made, so records made before Start carry the defaults.
class NetManager {
 public:
  static constexpr const char* kColorOpen = "<color=#0092cc>";
  static constexpr const char* kColorClose = "</color>";
  /// The user endpoint's path under the remote configuration service's address.
  static constexpr const char* kUserPath = "/api/user.jsp";
  static constexpr const char* kPlatform = "android";

  static NetManager& Instance();
  /// Forgets the instance; the next use makes a fresh one.
  static void Destroy();

  /// Keeps the logging endpoint and reads the device's version and region.
  void Start(const std::string& endpoint);
  /// The user record of this launch, to the remote configuration service; only logged without its
  /// address.
  void SendNotifyUser();
  /// Asks the remote configuration service for this launch's values; `key` narrows the answer.
  void LoadRemoteConfig(const std::string& key);
  /// A finished configuration request: a usable answer replaces the configuration and raises OnCallback.
  void CallbackSuccess(const engine::HttpResponse& request);
  /// A failed configuration request: the configuration stays as it is.
  void CallbackFail(const engine::HttpResponse& request);

  /// To the logging endpoint, without the access key.
  void Send(const CSMessage& message);
  void Send(const std::string& url, bool isRequired, const CSMessage& message);
  void Send(const std::string& url, bool isRequired, const CSMessage& message, NetCallback callbackSuccess);

  // Friends and gift codes are not part of this game; the calls are kept and do nothing.
  void SendGiftCode(const std::string& /*code*/) {}
  void SendRedFriend() {}
  void GetFriendList() {}
  void GetReqFriendList() {}
  void GetSuggestList() {}
  void CallbackGiftCodeSuccess() {}

  /// Who hears of a stored answer; dropped once its owner is gone.
  struct Listener {
    engine::Ref<engine::Component> owner;
    std::function<void()> call;
  };
  /// Raised after an answer of the remote configuration service has been stored.
  std::vector<Listener> OnCallback;

  std::string uri;
  std::string platform = "PC";
  std::string version = "1.0";
  std::string country = "EN";
};

}  // namespace nubo::WexNetWork
