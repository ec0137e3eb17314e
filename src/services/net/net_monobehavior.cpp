#include "services/net/net_monobehavior.h"

#include <exception>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/settings_store.h"
#include "services/net/net_manager.h"
#include "services/net/url.h"

namespace nubo::WexNetWork {
namespace {

/// What a secret reads as in the log.
constexpr const char* kHidden = "***";
/// The query member that carries the endpoint's key.
constexpr const char* kApiKeyMember = "apikey=";

}  // namespace

std::string NetMonobehavior::Loggable(std::string text) const {
  for (std::size_t at = text.find(kApiKeyMember); at != std::string::npos;
       at = text.find(kApiKeyMember, at + 1)) {
    const std::size_t from = at + std::char_traits<char>::length(kApiKeyMember);
    const std::size_t to = text.find_first_of("&#", from);
    text.replace(from, (to == std::string::npos ? text.size() : to) - from, kHidden);
  }
  if (!accessKey.empty())
    for (std::size_t at = text.find(accessKey); at != std::string::npos; at = text.find(accessKey, at + 1))
      text.replace(at, accessKey.size(), kHidden);
  return text;
}

void NetMonobehavior::OnCreate() {
  if (!ClaimInstance()) return;
  engine::Device& device = GetEngine().Device();
  accessKey = device.Setting("accessKey");
  gameUris = device.SettingTable("gameUris");
  remoteConfigUrl = device.Setting("remoteConfigUrl");
  // The settings may name the environment; otherwise the designer's choice stands.
  const std::string environment = device.Setting("environment");
  for (const Evironment e : {Evironment::RELEASED, Evironment::DEV})
    if (environment == NameOf(e)) eviroment = e;
}

std::string NetMonobehavior::GameUri() {
  const auto it = gameUris.find(GetEngine().Device().ApplicationId());
  return it == gameUris.end() ? std::string() : it->second;
}

void NetMonobehavior::Start() {
  // A later scene's copy is on its way out: the client of the launch has started already.
  if (GetObject().Destroying()) return;
  const std::string endpoint = GameUri();
  GetEngine().Log().Info("Start Connect With: " + Loggable(endpoint));
  NetManager& net = NetManager::Instance();
  net.Start(endpoint);
  net.SendNotifyUser();
  net.LoadRemoteConfig({});
}

bool NetMonobehavior::IsOpenPushLog() const {
  return GetEngine().Settings().GetInt(KEY_IS_OPEN_PUSH_LOG, 1) == 1;
}

void NetMonobehavior::SetIsOpenPushLog(bool open) {
  GetEngine().Settings().SetInt(KEY_IS_OPEN_PUSH_LOG, open ? 1 : 0);
}

void NetMonobehavior::Get(const std::string& url, NetCallback callbackSuccess, NetCallback callbackFail) {
  try {
    Run(IEGet(url, std::move(callbackSuccess), std::move(callbackFail)));
  } catch (const std::exception& e) {
    GetEngine().Log().Info(std::string("Get --- Exception: ") + e.what());
  }
}

void NetMonobehavior::LoadEvent(const std::string& keyValue, NetCallback callbackSuccess,
                                NetCallback callbackError) {
  if (remoteConfigUrl.empty()) return;  // the game ships without the service
  std::string url =
      remoteConfigUrl + kRemoteConfigPath + "?player_id=" + PercentEncode(GetEngine().Device().UniqueId());
  if (!keyValue.empty()) url += "&key=" + PercentEncode(keyValue);
  url += "&environment=" + PercentEncode(NameOf(eviroment));
  GetEngine().Log().Info("_url: " + url);
  Get(url, std::move(callbackSuccess), std::move(callbackError));
}

void NetMonobehavior::Send(const std::string& uri, const std::string& data, bool isRequireKey,
                           NetCallback callbackSuccess) {
  Run(IESend(uri, data, isRequireKey, std::move(callbackSuccess)));
}

engine::Routine NetMonobehavior::IEGet(std::string url, NetCallback callbackSuccess,
                                       NetCallback callbackError) {
  engine::HttpRequest request;
  request.url = url;
  request.headers = {{"access-key", accessKey}};
  request.timeout = kTimeout;
  request.maxBytes = kMaxAnswerBytes;
  std::shared_ptr<std::optional<engine::HttpResponse>> answer = Begin(std::move(request));
  while (!answer->has_value()) co_await engine::NextFrame();
  Finish(url, **answer, callbackSuccess, callbackError, true, "Response-Get");
}

engine::Routine NetMonobehavior::IESend(std::string uri, std::string data, bool isRequireKey,
                                        NetCallback callbackSuccess) {
  engine::HttpRequest request;
  request.method = "POST";
  request.url = uri;
  request.body = std::move(data);
  request.headers = {
      {"Accept", "text/json"}, {"Content-Type", "application/json"}, {"Transfer-Encoding", "chunked"}};
  if (isRequireKey) request.headers.emplace_back("access-key", accessKey);
  request.timeout = kTimeout;
  request.maxBytes = kMaxAnswerBytes;
  std::shared_ptr<std::optional<engine::HttpResponse>> answer = Begin(std::move(request));
  while (!answer->has_value()) co_await engine::NextFrame();
  // A server's error status still counts as an answer for a record: it was delivered.
  Finish(uri, **answer, callbackSuccess, {}, false, "Response-Send");
}

std::shared_ptr<std::optional<engine::HttpResponse>> NetMonobehavior::Begin(engine::HttpRequest request) {
  auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
  GetEngine().Http().Send(std::move(request), this, [answer](const engine::HttpResponse& r) { *answer = r; });
  return answer;
}

void NetMonobehavior::Finish(const std::string& url, const engine::HttpResponse& response,
                             const NetCallback& callbackSuccess, const NetCallback& callbackError,
                             bool httpErrorFails, const char* answerLabel) {
  if (response.NetworkError() || (httpErrorFails && !response.Ok())) {
    if (callbackError) callbackError(response);
    const std::string why =
        response.NetworkError() ? response.error : "HTTP " + std::to_string(response.status);
    GetEngine().Log().Warningf("{}: {}", Loggable(url), why);
  } else {
    if (callbackSuccess) callbackSuccess(response);
    GetEngine().Log().Infof("{}: {} ", answerLabel, Loggable(response.body));
  }
}

}  // namespace nubo::WexNetWork
