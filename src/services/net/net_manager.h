#pragma once
/// The network client: the logging endpoint, the device's version, platform and region, and sending.

#include <string>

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
  /// The user record of this launch, to the remote configuration service.
  void SendNotifyUser();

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

  std::string uri;
  std::string platform = "PC";
  std::string version = "1.0";
  std::string country = "EN";
};

}  // namespace nubo::WexNetWork
