// The remote configuration through the real client and a server on the loopback interface: what is
// asked, how an answer is read and kept for the next launch, and the answers that must change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "services/net/net_manager.h"
#include "services/net/net_monobehavior.h"
#include "services/raw_server.h"
#include "services/remote_config_manager.h"
#include "services/service_launch.h"

namespace {

using nubo::DataRemote;
using nubo::RemoteConfigManager;
using nubo::WexNetWork::NetManager;
using nubo::WexNetWork::NetMonobehavior;
using testing_support::Pump;
using testing_support::RawServer;

constexpr const char* kConfigKey = RemoteConfigManager::REMOTE_CONFIG_KEY;

/// Owns a listener of the configuration's arrival.
struct Listener final : engine::Component {};

/// The configuration requests a server was sent (beside them goes the launch's user record).
std::vector<std::string> ConfigRequests(RawServer& server) {
  std::vector<std::string> out;
  for (const auto& r : server.Requests())
    if (r.rfind("GET ", 0) == 0) out.push_back(r);
  return out;
}

/// Starts the client as a launch does and waits until its requests are over.
void StartAndSettle(engine::Engine& e) {
  NetMonobehavior::Instance();
  e.RunFrame(false);
  testing_support::Settle(e);
}

// Shipped settings on a first launch: the record is empty, so every reader takes its own fallback, which
// is not always the record's default.
TEST(RemoteConfig, FirstLaunchWithoutTheServiceEveryReaderFallsBack) {
  auto e = testing_support::LaunchServices("", "");
  StartAndSettle(*e);
  EXPECT_FALSE(RemoteConfigManager::Config().data);
  EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_PushGame_Reward, 100), 100);
  EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_LuckyWheel_Ads_Delay, 180), 180);
  EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_Version, ""), "");
  EXPECT_EQ(e->Settings().GetString(kConfigKey), "{\"code\":\"\",\"msg\":\"\"}");
}

TEST(RemoteConfig, AnAnswerIsReadAndKeptForTheNextLaunch) {
  // The reward is missing and two members are of the wrong type: those take the record's defaults.
  RawServer server(
      RawServer::Mode::Answer, 200,
      R"({"code":"0","msg":"ok","data":{"Android_PushGame_Level":"9","Android_PushGame_LevelStep":2.5,)"
      R"("Android_LuckyWheel_Ads_Delay":60,"Android_Version":"1.4","Android_PushGame_GameName":"Sky Post",)"
      R"("Android_Join_Group_Reward":99999999999,"Somebody_Elses":1}})");
  const std::string save = testing_support::TempFolder("remote-config-save");
  std::filesystem::remove_all(save);
  {
    auto e = testing_support::LaunchServices("", server.Url("/remote"), "DEV", save);
    e->Settings().SetString("Device.UniqueId", "id 1&x=2");
    int raised = 0, raisedForGone = 0;
    NetManager::Instance().OnCallback.push_back({NetMonobehavior::Instance(), [&] { ++raised; }});
    engine::Object& gone = e->CreateObject("gone");
    NetManager::Instance().OnCallback.push_back({&gone.Add<Listener>(), [&] { ++raisedForGone; }});
    gone.Destroy();
    StartAndSettle(*e);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(raisedForGone, 0) << "a listener whose owner is gone is dropped";

    const auto requests = ConfigRequests(server);
    ASSERT_EQ(requests.size(), 1u);
    // The device's identifier cannot add parameters of its own, and an empty key is left out.
    EXPECT_EQ(requests[0].substr(0, requests[0].find("\r\n")),
              "GET /remote/api/remote_config.jsp?player_id=id%201%26x%3D2&environment=DEV HTTP/1.1");
    EXPECT_NE(requests[0].find("\r\naccess-key: " + std::string(testing_support::kAccessKey) + "\r\n"),
              std::string::npos);

    const nubo::RemoteConfigData& config = RemoteConfigManager::Config();
    ASSERT_TRUE(config.data);
    EXPECT_EQ(config.code, "0");
    EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_PushGame_Reward, 100), 1);
    EXPECT_EQ(config.data->Android_PushGame_Level, 4);
    EXPECT_EQ(config.data->Android_PushGame_LevelStep, 4);
    EXPECT_EQ(config.data->Android_Join_Group_Reward, 200);
    EXPECT_EQ(config.data->Android_LuckyWheel_Ads_Delay, 60);
    EXPECT_EQ(config.data->Android_Version, "1.4");
    EXPECT_EQ(config.data->Android_PushGame_GameName, "Sky Post");

    NetManager::Instance().LoadRemoteConfig("spring sale&x");
    testing_support::Settle(*e);
    ASSERT_EQ(ConfigRequests(server).size(), 2u);
    const std::string second = ConfigRequests(server).back();
    EXPECT_EQ(
        second.substr(0, second.find(" HTTP/1.1")),
        "GET /remote/api/remote_config.jsp?player_id=id%201%26x%3D2&key=spring%20sale%26x&environment=DEV");
  }
  // The next launch finds the service down and starts from the answer of the last one.
  auto e = testing_support::LaunchServices("", RawServer::Url(RawServer::ClosedPort(), "/remote"), "", save);
  EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_LuckyWheel_Ads_Delay, 180), 60);
  StartAndSettle(*e);
  EXPECT_TRUE(testing_support::Logged(*e, engine::LogLevel::Info, "environment=RELEASED"));
  EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_Version, ""), "1.4");
  EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_PushGame_Reward, 100), 1);
  e.reset();
  std::filesystem::remove_all(save);
}

// A service having a bad day must not wipe the values of the last good answer, in memory or stored.
TEST(RemoteConfig, UnusableAnswersChangeNothing) {
  const std::string kept = R"({"code":"0","msg":"","data":{"Android_PushGame_Reward":7}})";
  /// A status and body the service answers with.
  struct Case {
    int status;
    const char* body;
  };
  for (const Case& c :
       {Case{200, ""}, Case{200, "database down"}, Case{200, R"({"code":"1","msg":"no data today"})"},
        Case{200, R"({"code":"1","msg":"","data":null})"}, Case{200, R"({"data":"none"})"},
        Case{200, R"([{"data":{}}])"}, Case{200, R"({"data":{"Android_PushGame_Reward":9})"},
        Case{500, R"({"code":"0","msg":"","data":{"Android_PushGame_Reward":9}})"}}) {
    SCOPED_TRACE(c.body);
    RawServer server(RawServer::Mode::Answer, c.status, c.body);
    auto e = testing_support::LaunchServices("", server.Url(""));
    e->Settings().SetString(kConfigKey, kept);
    EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_PushGame_Reward, 100), 7);  // now cached
    StartAndSettle(*e);
    EXPECT_EQ(ConfigRequests(server).size(), 1u);
    EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_PushGame_Reward, 100), 7);
    EXPECT_EQ(e->Settings().GetString(kConfigKey), kept);
    EXPECT_EQ(e->Log().ErrorCount(), 0u);
  }
}

// A stored text that no longer reads gives way to an empty record, which is stored in its place.
TEST(RemoteConfig, AStoredTextThatDoesNotReadIsReplacedByAnEmptyRecord) {
  auto e = testing_support::LaunchServices("", "");
  e->Settings().SetString(kConfigKey, "{\"code\":\"0\",\"data\":{");
  EXPECT_FALSE(RemoteConfigManager::Config().data);
  EXPECT_EQ(RemoteConfigManager::Value(&DataRemote::Android_PushGame_Level, 4), 4);
  EXPECT_EQ(e->Settings().GetString(kConfigKey), "{\"code\":\"\",\"msg\":\"\"}");
}

}  // namespace
