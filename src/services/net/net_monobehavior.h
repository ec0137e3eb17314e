#pragma once
/// The component that runs the network client's requests as routines and holds its keys.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "services/log_types.h"
#include "services/net/cs_message.h"
#include "services/singleton.h"

namespace nubo::WexNetWork {

/// Lives for the whole run. When first started it connects the client to the game's logging endpoint
/// and sends the launch's user record. Nothing is queued or retried; the game never waits for it.
class NetMonobehavior final : public WexSDK::Singleton::Plix_PersistentSingleton<NetMonobehavior> {
 public:
  static constexpr const char* kObjectName = "NetMonobehavior";
  static constexpr const char* KEY_IS_OPEN_PUSH_LOG = "keyIsOpenPushLog";
  /// Seconds before a request gives up.
  static constexpr float kTimeout = 5;

  void Describe(engine::Fields& fields) override { fields("eviroment", eviroment); }
  void OnCreate() override;
  void Start() override;

  /// GET with the access key; logs a request that cannot be started.
  void Get(const std::string& url, NetCallback callbackSuccess, NetCallback callbackFail);
  /// POST of JSON text, with the access key when asked.
  void Send(const std::string& uri, const std::string& data, bool isRequireKey, NetCallback callbackSuccess);
  engine::Routine IEGet(std::string url, NetCallback callbackSuccess, NetCallback callbackError);
  engine::Routine IESend(std::string uri, std::string data, bool isRequireKey, NetCallback callbackSuccess);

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

  std::string accessKey;  // from the application's settings
  Evironment eviroment = Evironment::RELEASED;
  std::map<std::string, std::string> gameUris;  // application identifier -> logging endpoint
};

}  // namespace nubo::WexNetWork
