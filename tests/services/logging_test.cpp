// The logging client against a server on the loopback interface: the records' wire form and headers,
// the launch's user record, and what is logged when a send fails or the server answers with an error.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "services/log_manager.h"
#include "services/net/cs_message.h"
#include "services/net/net_manager.h"
#include "services/net/net_monobehavior.h"
#include "support/test_engine.h"

namespace {

using nubo::WexNetWork::NetManager;
using nubo::WexNetWork::NetMonobehavior;

constexpr const char* kAppId = "com.nubo.test";
constexpr const char* kKey = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kNow = "2026-03-01T12:00:00";

/// What the server was sent.
struct Received {
  std::string path, body, contentType, accept, accessKey, transferEncoding;
};

/// A server that keeps every POST; "/broken" answers 500.
class LoggingServer {
 public:
  LoggingServer() {
    server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      received_.push_back({req.path, req.body, req.get_header_value("Content-Type"),
                           req.get_header_value("Accept"), req.get_header_value("access-key"),
                           req.get_header_value("Transfer-Encoding")});
      if (req.path == "/broken") res.status = 500;
      res.set_content("ok", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the server listens would be lost, and the join would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoggingServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<Received> Received_() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  std::size_t Count() {
    std::lock_guard lock(mutex_);
    return received_.size();
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Received> received_;
  int port_ = 0;
};

class LoggingTest : public ::testing::Test {
 protected:
  /// A launch whose settings name this game, its logging endpoint (or none) and the user service.
  std::unique_ptr<engine::Engine> Launch(bool withEndpoint) {
    // A file of this process's own: tests run in parallel, each with a server on its own port.
    const std::string dir = testing_support::TempFolder("logging");
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/settings.yaml";
    std::ofstream(file) << "applicationId: " << kAppId << "\n"
                        << "gameUris: {"
                        << (withEndpoint ? std::string(kAppId) + ": \"" + server.Url("/?apikey=k") + "\""
                                         : "")
                        << "}\n"
                        << "remoteConfigUrl: \"" << server.Url("/remote") << "\"\n"
                        << "accessKey: " << kKey << "\n";
    auto config = testing_support::LogicConfig();
    config.settingsFile = file;
    config.now = kNow;
    auto e = std::make_unique<engine::Engine>(config, nubo::RegisterAllComponents);
    e->Log().SetEcho(false);
    return e;
  }

  /// Runs frames until `done` holds or a few real seconds pass.
  static void Pump(engine::Engine& e, const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      e.RunFrame(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static bool Logged(engine::Engine& e, engine::LogLevel level, const std::string& text) {
    for (const auto& line : e.Log().Lines())
      if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
  }

  /// No line of the log shows the endpoint's key or the access key.
  static void ExpectNoSecretLogged(engine::Engine& e) {
    for (const auto& line : e.Log().Lines()) {
      EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("apikey=k"), std::string::npos) << line.text;
    }
  }

  /// Starts the client as a launch does, and waits for the user record.
  void StartClient(engine::Engine& e) {
    NetMonobehavior::Instance();
    Pump(e, [&] { return server.Count() >= 1; });
  }

  LoggingServer server;
};

TEST_F(LoggingTest, LaunchSendsTheUserRecordWithTheKeyAndRecordsGoToTheGamesEndpoint) {
  auto e = Launch(true);
  StartClient(*e);
  ASSERT_EQ(server.Count(), 1u);
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Info, "Start Connect With: " + server.Url("/?apikey=***")))
      << "the key stays out of the log";
  const Received user = server.Received_()[0];
  EXPECT_EQ(user.path, "/remote/api/user.jsp");
  EXPECT_EQ(user.accessKey, kKey);
  const std::string id = e->Device().UniqueId();
  const std::string millis = std::to_string(engine::DateTime::Parse(kNow)->Milliseconds());
  EXPECT_NE(user.body.find("\"request_id\":\"" + millis.substr(0, 8)), std::string::npos) << user.body;
  EXPECT_NE(user.body.find(id + "\",\"player_id\":\"" + id + "\",\"player_name\":\"" + id + "\""),
            std::string::npos)
      << user.body;
  EXPECT_NE(user.body.find("\"platform\":\"android\""), std::string::npos) << user.body;

  nubo::LogManager::LogLevel(3, nubo::LevelDifficulty::Normal, 42, nubo::PassLevelStatus::FailAfterPassed,
                             "NormalMore");
  Pump(*e, [&] { return Logged(*e, engine::LogLevel::Info, "Response-Send: ok"); });
  ASSERT_EQ(server.Count(), 2u);
  const Received level = server.Received_()[1];
  EXPECT_EQ(level.path, "/");
  EXPECT_EQ(level.contentType, "application/json");
  EXPECT_EQ(level.accept, "text/json");
  EXPECT_EQ(level.transferEncoding, "chunked");
  EXPECT_EQ(level.accessKey, "") << "the logging endpoint takes no access key";
  const NetManager& net = NetManager::Instance();
  EXPECT_EQ(level.body.substr(level.body.find(",\"level\"")),
            ",\"level\":3,\"difficulty\":\"normal\",\"duration\":42,\"status\":\"failafterpassed\",\"where\":"
            "\"NormalMore\","
            "\"country\":\"" +
                net.country + "\",\"version\":\"" + e->Device().Version() + "\",\"platform\":\"android\"}");
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Info, "Response-Send: ok"));
  ExpectNoSecretLogged(*e);
}

// Each record as the façade builds it, in wire form after the client's time.
TEST_F(LoggingTest, RecordsCarryTheirFieldsInOrder) {
  auto e = Launch(true);
  StartClient(*e);
  nubo::LogManager::LogAds(nubo::AdsType::RewardedVideo, "GameOverUI", 7);
  nubo::LogManager::LogResource(nubo::FlowType::sink, nubo::CurrencyType::Coin, 150, "ShopWeapon", 2);
  Pump(*e, [&] { return server.Count() >= 3; });
  ASSERT_EQ(server.Count(), 3u);
  const auto got = server.Received_();
  const std::string tail = "\"country\":\"" + NetManager::Instance().country + "\",\"version\":\"" +
                           e->Device().Version() + "\",\"platform\":\"android\"}";
  const auto after = [](const std::string& body) { return body.substr(body.find(',') + 1); };
  // The two records travel at once, so they may reach the server in either order.
  const auto find = [&](const char* part) -> std::string {
    for (const auto& r : got)
      if (r.body.find(part) != std::string::npos) return r.body;
    return {};
  };
  EXPECT_EQ(after(find("RewardedVideo")),
            "\"sessionId\":\"\",\"type\":\"RewardedVideo\",\"adId\":\"\",\"adSource\":\"\",\"adName\":\"\","
            "\"adWhere\":\"GameOverUI\",\"level\":7," +
                tail);
  EXPECT_EQ(after(find("flowType")),
            "\"flowType\":\"sink\",\"itemType\":\"ShopWeapon\",\"itemId\":\"\",\"currency\":\"Coin\","
            "\"amount\":150,"
            "\"level\":2," +
                tail);
}

// The clock is the device's local one: the reading of the launch's local date and time, not UTC.
TEST_F(LoggingTest, ClientTimeIsTheLocalReading) {
  auto e = Launch(true);
  nubo::WexNetWork::CSUpdateAdLog record;
  EXPECT_EQ(record.clientTime, e->Clock().Now().Milliseconds());
  EXPECT_EQ(record.ToJson(),
            "{\"clientTime\":" + std::to_string(engine::DateTime::Parse(kNow)->Milliseconds()) +
                ",\"sessionId\":\"\",\"status\":\"\"}");
  EXPECT_EQ(record.GetEvent(), "cs_update_ad_log");
}

TEST_F(LoggingTest, WithoutAnEndpointRecordsAreLoggedAndNotSent) {
  auto e = Launch(false);
  StartClient(*e);
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Info, "Start Connect With: "));
  nubo::LogManager::LogLevel(1, nubo::LevelDifficulty::Normal, 5, nubo::PassLevelStatus::Pass, "NormalMore");
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Warning, "<color=#0092cc>CSLevelLog</color>"));
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Warning, "<color=#0092cc>" + std::string(kNow)));
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Warning, "\"status\":\"pass\""));
  Pump(*e, [&] { return e->Http().Pending() == 0; });
  EXPECT_EQ(server.Count(), 1u) << "only the user record reached a server";
  EXPECT_EQ(e->Log().ErrorCount(), 0u);
  EXPECT_FALSE(Logged(*e, engine::LogLevel::Warning, "URL")) << "nothing was tried without an address";
}

// The settings as shipped: no address at all, so no request is made and nothing warns.
TEST(LoggingShipped, EmptySettingsSendNothingAndWarnOfNothing) {
  auto e = testing_support::MakeLogicEngine();
  e->Log().SetEcho(false);
  NetMonobehavior::Instance();
  nubo::LogManager::LogLevel(1, nubo::LevelDifficulty::Normal, 5, nubo::PassLevelStatus::Pass, "NormalMore");
  testing_support::RunFrames(*e, 3);
  EXPECT_EQ(e->Http().Pending(), 0u);
  for (const auto& line : e->Log().Lines())
    EXPECT_TRUE(line.text.find("<color=") == 0 || line.level != engine::LogLevel::Warning) << line.text;
}

TEST_F(LoggingTest, AnErrorStatusCountsAsAnswered) {
  auto e = Launch(true);
  StartClient(*e);
  bool answered = false;
  nubo::WexNetWork::CSAdLog record;
  record.Send(server.Url("/broken"), false,
              [&](const engine::HttpResponse& r) { answered = r.status == 500; });
  Pump(*e, [&] { return answered; });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Info, "Response-Send: ok"));
  // A request that fails names its address in the log, with the key hidden.
  record.Send(server.Url("/?apikey=k").replace(0, 4, "htxp"), false, {});
  Pump(*e, [&] { return Logged(*e, engine::LogLevel::Warning, "apikey=***"); });
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Warning, "apikey=***"));
  ExpectNoSecretLogged(*e);
}

TEST_F(LoggingTest, TheClientObjectIsOneForTheRunAndLaterOnesGo) {
  auto e = Launch(true);
  NetMonobehavior* first = NetMonobehavior::Instance();
  auto& second = e->CreateObject("second").Add<NetMonobehavior>();
  (void)second;
  e->RunFrame(false);
  EXPECT_EQ(NetMonobehavior::Instance(), first);
  EXPECT_EQ(e->FindPath("second"), nullptr);
  e->ClearScene();
  EXPECT_EQ(NetMonobehavior::Instance(), first) << "it survives scene changes";
}

// Quitting while records are still on their way must not touch what the engine already freed.
TEST_F(LoggingTest, QuittingWithRecordsInFlight) {
  auto e = Launch(true);
  StartClient(*e);
  for (int i = 0; i < 3; ++i)
    nubo::LogManager::LogLevel(i, nubo::LevelDifficulty::Normal, 1, nubo::PassLevelStatus::Pass,
                               "NormalMore");
  e->RunFrame(false);
  e.reset();
  SUCCEED();
}

}  // namespace
