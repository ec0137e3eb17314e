#pragma once
/// The component that runs the network client's requests as routines and holds its keys.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "services/log_types.h"
#include "services/net/cs_message.h"
#include "services/singleton.h"

namespace nubo::WexNetWork {

/// Lives for the whole run. When first started it connects the client to the game's logging endpoint,
/// sends the launch's user record and asks for the remote configuration. A service whose address the
/// settings leave empty is not asked at all. Nothing is queued or retried; the game never waits for it.
class NetMonobehavior final : public WexSDK::Singleton::Plix_PersistentSingleton<NetMonobehavior> {
 public:
  static constexpr const char* kObjectName = "NetMonobehavior";
  static constexpr const char* KEY_IS_OPEN_PUSH_LOG = "keyIsOpenPushLog";
  /// Seconds before a request gives up.
  static constexpr float kTimeout = 5;
  /// The largest answer read, in bytes; the services answer in a few hundred.
  static constexpr std::size_t kMaxAnswerBytes = std::size_t{64} * 1024;
  /// The configuration's path under the remote configuration service's address.
  static constexpr const char* kRemoteConfigPath = "/api/remote_config.jsp";

  void Describe(engine::Fields& fields) override { fields("eviroment", eviroment); }
  void OnCreate() override;
  void Start() override;

  /// GET with the access key; logs a request that cannot be started.
  void Get(const std::string& url, NetCallback callbackSuccess, NetCallback callbackFail);
  /// POST of JSON text, with the access key when asked.
  void Send(const std::string& uri, const std::string& data, bool isRequireKey, NetCallback callbackSuccess);
  engine::Routine IEGet(std::string url, NetCallback callbackSuccess, NetCallback callbackError);
  engine::Routine IESend(std::string uri, std::string data, bool isRequireKey, NetCallback callbackSuccess);
  /// Asks the remote configuration service for this device's values (with `keyValue` when not empty).
  void LoadEvent(const std::string& keyValue, NetCallback callbackSuccess, NetCallback callbackError);

  /// The logging endpoint of this game's identifier, or empty when the table has none.
  std::string GameUri();
  const std::string& AccessKey() const { return accessKey; }
  Evironment Eviroment() const { return eviroment; }
  bool IsOpenPushLog() const;
  void SetIsOpenPushLog(bool open);

 private:
  /// Starts a request; the answer fills in when it comes back.
  std::shared_ptr<std::optional<engine::HttpResponse>> Begin(engine::HttpRequest request);
  void Finish(const std::string& url, const engine::HttpResponse& response,
              const NetCallback& callbackSuccess, const NetCallback& callbackError, bool httpErrorFails,
              const char* answerLabel);
  /// `text` as the log may show it: the endpoint's "apikey" value and the access key read "***".
  std::string Loggable(std::string text) const;

  std::string accessKey;        // from the application's settings
  std::string remoteConfigUrl;  // the remote configuration service's address, from the settings
  Evironment eviroment = Evironment::RELEASED;
  std::map<std::string, std::string> gameUris;  // application identifier -> logging endpoint
};

}  // namespace nubo::WexNetWork
