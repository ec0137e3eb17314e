#include "services/net/net_manager.h"

#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "services/net/cs_remote_config.h"
#include "services/net/net_monobehavior.h"

namespace nubo::WexNetWork {

namespace {

struct NetManagerState {
  std::unique_ptr<NetManager> instance;
};

NetManagerState& NetState() { return engine::Engine::Current().State<NetManagerState>(); }

std::string Colored(const std::string& text) {
  return NetManager::kColorOpen + text + NetManager::kColorClose;
}

}  // namespace

NetManager& NetManager::Instance() {
  auto& state = NetState();
  if (!state.instance) state.instance = std::make_unique<NetManager>();
  return *state.instance;
}

void NetManager::Destroy() { NetState().instance.reset(); }

void NetManager::Start(const std::string& endpoint) {
  engine::Device& device = engine::Engine::Current().Device();
  uri = endpoint;
  version = device.Version();
  platform = kPlatform;
  country = device.Region();
}

void NetManager::SendNotifyUser() {
  engine::Engine& engine = engine::Engine::Current();
  engine::Device& device = engine.Device();
  CSNotifyUser user;
  user.request_id = std::to_string(engine.Clock().Now().Milliseconds()) + device.UniqueId();
  user.player_id = device.UniqueId();
  user.player_name = device.UniqueId();
  user.version = version;
  user.platform = platform;
  user.country = country;
  user.timezone = device.TimeZone();
  const std::string base = device.Setting("remoteConfigUrl");
  user.Send(base.empty() ? std::string() : base + kUserPath, true);
}

void NetManager::LoadRemoteConfig(const std::string& key) {
  // The answer finds the client afresh: this one may have been destroyed while the request ran.
  NetMonobehavior::Instance()->LoadEvent(
      key, [](const engine::HttpResponse& r) { Instance().CallbackSuccess(r); },
      [](const engine::HttpResponse& r) { Instance().CallbackFail(r); });
}

void NetManager::CallbackSuccess(const engine::HttpResponse& request) {
  CSRemoteConfig handler;
  if (!handler.OnData(request.body)) return;
  std::erase_if(OnCallback, [](const Listener& l) { return !l.owner; });
  // A copy: a listener may add another.
  for (const Listener& listener : std::vector<Listener>(OnCallback))
    if (listener.owner) listener.call();
}

void NetManager::CallbackFail(const engine::HttpResponse& request) {
  engine::Engine::Current().Log().Info("failed remote callback: " + request.body);
}

void NetManager::Send(const CSMessage& message) { Send(uri, false, message, {}); }

void NetManager::Send(const std::string& url, bool isRequired, const CSMessage& message) {
  Send(url, isRequired, message, {});
}

void NetManager::Send(const std::string& url, bool isRequired, const CSMessage& message,
                      NetCallback callbackSuccess) {
  engine::Engine& engine = engine::Engine::Current();
  const std::string json = message.ToJson();
  engine.Log().Warning(Colored(engine.Clock().Now().ToString()));
  engine.Log().Warning(Colored(message.TypeName()));
  engine.Log().Warning(Colored(json));
  // Without an address in the settings nothing leaves the player's machine.
  if (url.empty()) return;
  try {
    NetMonobehavior* net = NetMonobehavior::Instance();
    net->Run(net->IESend(url, json, isRequired, std::move(callbackSuccess)));
  } catch (const std::exception& e) {
    engine.Log().Info(Colored(std::string("Send --- Exception: ") + e.what()));
  }
}

}  // namespace nubo::WexNetWork
