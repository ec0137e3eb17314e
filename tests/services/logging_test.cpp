// The logging client against a server on the loopback interface: the records' wire form and headers,
// the launch's user record, and what is logged when a send fails or the server answers with an error.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/settings_store.h"
#include "services/log_manager.h"
#include "services/net/cs_message.h"
#include "services/net/net_manager.h"
#include "services/net/net_monobehavior.h"
#include "services/raw_server.h"
#include "services/remote_config_manager.h"
#include "services/service_launch.h"

namespace {

using nubo::WexNetWork::NetManager;
using nubo::WexNetWork::NetMonobehavior;
using testing_support::Logged;
using testing_support::Pump;

constexpr const char* kKey = testing_support::kAccessKey;
constexpr const char* kNow = testing_support::kLaunchTime;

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
    return testing_support::LaunchServices(withEndpoint ? server.Url("/?apikey=k") : "",
                                           server.Url("/remote"));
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
  // Both answers: the user record's own may be logged only now.
  const auto answers = [&] {
    int n = 0;
    for (const auto& line : e->Log().Lines()) n += line.text.find("Response-Send: ok") != std::string::npos;
    return n;
  };
  Pump(*e, [&] { return server.Count() >= 2 && answers() >= 2; });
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

// Records of a game without a logging endpoint stay on the machine: logged here, and not attempted.
TEST_F(LoggingTest, WithoutAnEndpointRecordsAreLoggedAndNotSent) {
  auto e = Launch(false);
  StartClient(*e);
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Info, "Start Connect With: "));
  testing_support::Settle(*e);
  const std::size_t before = e->Log().Lines().size();
  nubo::LogManager::LogLevel(1, nubo::LevelDifficulty::Normal, 5, nubo::PassLevelStatus::Pass, "NormalMore");
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Warning, "<color=#0092cc>CSLevelLog</color>"));
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Warning, "<color=#0092cc>" + std::string(kNow)));
  EXPECT_TRUE(Logged(*e, engine::LogLevel::Warning, "\"status\":\"pass\""));
  EXPECT_EQ(e->Http().Pending(), 0u);
  testing_support::RunFrames(*e, 3);
  EXPECT_EQ(e->Log().Lines().size(), before + 3) << "the record's three lines, and no failure";
  EXPECT_EQ(server.Count(), 1u) << "only the user record reached a server";
  EXPECT_EQ(e->Log().ErrorCount(), 0u);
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

// ---- On the wire, byte by byte, and against servers that misbehave

using testing_support::RawServer;

/// The body of a request whose body came in chunks, or nullopt when the framing is wrong.
std::optional<std::string> Dechunk(const std::string& request) {
  std::size_t at = request.find("\r\n\r\n");
  if (at == std::string::npos) return std::nullopt;
  at += 4;
  std::string body;
  for (;;) {
    const std::size_t line = request.find("\r\n", at);
    if (line == std::string::npos) return std::nullopt;
    const std::size_t size = std::stoul(request.substr(at, line - at), nullptr, 16);
    at = line + 2;
    if (size == 0)
      return request.compare(at, std::string::npos, "\r\n") == 0 ? std::optional(body) : std::nullopt;
    if (request.compare(at + size, 2, "\r\n") != 0) return std::nullopt;
    body += request.substr(at, size);
    at += size + 2;
  }
}

/// The request whose first line starts so, or empty.
std::string RequestStarting(RawServer& server, const std::string& start) {
  for (const auto& r : server.Requests())
    if (r.rfind(start, 0) == 0) return r;
  return {};
}

bool HasHeader(const std::string& request, const std::string& header) {
  return request.substr(0, request.find("\r\n\r\n") + 2).find("\r\n" + header + "\r\n") != std::string::npos;
}

TEST(LoggingWire, RecordsGoAsChunkedJsonWithTheirHeaders) {
  RawServer server(RawServer::Mode::Answer);
  auto e = testing_support::LaunchServices(server.Url("/?apikey=k"), server.Url("/remote"));
  NetMonobehavior::Instance();
  Pump(*e, [&] { return server.Requests().size() >= 2; });
  nubo::LogManager::LogResource(nubo::FlowType::source, nubo::CurrencyType::Coin, 35, "InGame", 4);
  Pump(*e, [&] { return server.Requests().size() >= 3 && e->Http().Pending() == 0; });

  const std::string id = e->Device().UniqueId();
  const NetManager& net = NetManager::Instance();
  const std::string user = RequestStarting(server, "POST /remote/api/user.jsp HTTP/1.1\r\n");
  ASSERT_FALSE(user.empty());
  for (const std::string& header :
       std::vector<std::string>{"Accept: text/json", "Content-Type: application/json",
                                "Transfer-Encoding: chunked", "access-key: " + std::string(kKey)})
    EXPECT_TRUE(HasHeader(user, header)) << header << " in\n" << user;
  EXPECT_EQ(user.find("Content-Length"), std::string::npos) << user;
  const std::optional<std::string> userBody = Dechunk(user);
  ASSERT_TRUE(userBody) << user;
  // The record's time and the request's identifier are read at one moment of the local clock.
  const std::string millis = userBody->substr(14, userBody->find(',') - 14);
  EXPECT_EQ(*userBody, "{\"clientTime\":" + millis + ",\"request_id\":\"" + millis + id +
                           "\",\"player_id\":\"" + id + "\",\"player_name\":\"" + id + "\",\"version\":\"" +
                           net.version + "\",\"platform\":\"android\",\"country\":\"" + net.country +
                           "\",\"timezone\":\"" + e->Device().TimeZone() + "\"}");
  EXPECT_GE(std::stoll(millis), engine::DateTime::Parse(kNow)->Milliseconds());

  const std::string coins = RequestStarting(server, "POST /?apikey=k HTTP/1.1\r\n");
  ASSERT_FALSE(coins.empty());
  EXPECT_TRUE(HasHeader(coins, "Transfer-Encoding: chunked"));
  EXPECT_TRUE(HasHeader(coins, "Content-Type: application/json"));
  EXPECT_EQ(coins.find("access-key"), std::string::npos) << "the logging endpoint takes no key";
  const std::optional<std::string> coinsBody = Dechunk(coins);
  ASSERT_TRUE(coinsBody) << coins;
  EXPECT_EQ(
      coinsBody->substr(coinsBody->find(",")),
      ",\"flowType\":\"source\",\"itemType\":\"InGame\",\"itemId\":\"\",\"currency\":\"Coin\",\"amount\":35,"
      "\"level\":4,\"country\":\"" +
          net.country + "\",\"version\":\"" + net.version + "\",\"platform\":\"android\"}");

  const std::string config = RequestStarting(server, "GET /remote/api/remote_config.jsp?");
  EXPECT_TRUE(HasHeader(config, "access-key: " + std::string(kKey))) << config;
  EXPECT_EQ(e->Log().ErrorCount(), 0u);
}

// A server that is down, hangs past the time-out, fails, speaks no HTTP or never stops talking: frames
// go on at their pace, nothing is logged as an error, and the configuration of the last launch stays.
TEST(LoggingWire, FailingServersHoldUpNothingAndLoseNothing) {
  const std::string kept = "{\"code\":\"0\",\"msg\":\"\",\"data\":{\"Android_LuckyWheel_Ads_Delay\":90}}";
  /// A way of failing, and what the log shows of the record's send.
  struct Case {
    const char* name;
    RawServer::Mode mode;
    int status;
    const char* answer;  // a record's answer that is logged like any other
  };
  for (const Case& c :
       {Case{"down", RawServer::Mode::Answer, 0, nullptr}, Case{"hangs", RawServer::Mode::Hang, 0, nullptr},
        Case{"fails", RawServer::Mode::Answer, 500, "Response-Send: {\"data\":{}}"},
        Case{"garbage", RawServer::Mode::Garbage, 0, nullptr},
        Case{"endless", RawServer::Mode::Endless, 0, nullptr}}) {
    SCOPED_TRACE(c.name);
    RawServer server(c.mode, c.status, "{\"data\":{}}");
    const int port = c.status == 0 && c.mode == RawServer::Mode::Answer ? RawServer::ClosedPort() : 0;
    const auto url = [&](const std::string& path) {
      return port ? RawServer::Url(port, path) : server.Url(path);
    };
    auto e = testing_support::LaunchServices(url("/?apikey=k"), url("/remote"));
    e->Settings().SetString(nubo::RemoteConfigManager::REMOTE_CONFIG_KEY, kept);
    NetMonobehavior::Instance();
    e->RunFrame(false);
    nubo::LogManager::LogLevel(2, nubo::LevelDifficulty::Normal, 30, nubo::PassLevelStatus::Pass,
                               "NormalMore");
    const auto start = std::chrono::steady_clock::now();
    const double longest = testing_support::Settle(*e, 2 * NetMonobehavior::kTimeout);
    EXPECT_EQ(e->Http().Pending(), 0u) << "every request ends by its time-out";
    EXPECT_LT(testing_support::WallSeconds(std::chrono::steady_clock::now() - start).count(),
              NetMonobehavior::kTimeout + 1);
    // Far below the server's delays, with room for a loaded machine running the sanitizers.
    EXPECT_LT(longest, 0.3);
    EXPECT_EQ(e->Log().ErrorCount(), 0u);
    EXPECT_TRUE(Logged(*e, engine::LogLevel::Info, "failed remote callback: "));
    if (c.answer) {
      EXPECT_TRUE(Logged(*e, engine::LogLevel::Info, c.answer));
    } else {
      EXPECT_TRUE(Logged(*e, engine::LogLevel::Warning, url("/?apikey=***: ")));
    }
    EXPECT_EQ(e->Settings().GetString(nubo::RemoteConfigManager::REMOTE_CONFIG_KEY), kept);
    EXPECT_EQ(nubo::RemoteConfigManager::Value(&nubo::DataRemote::Android_LuckyWheel_Ads_Delay, 0), 90);
  }
}

// Quitting while requests wait on a silent server is immediate, and touches nothing already freed.
TEST(LoggingWire, QuittingWithRequestsInFlightIsImmediate) {
  RawServer server(RawServer::Mode::Hang);
  auto e = testing_support::LaunchServices(server.Url("/?apikey=k"), server.Url("/remote"));
  NetMonobehavior::Instance();
  e->RunFrame(false);
  for (int i = 0; i < 3; ++i)
    nubo::LogManager::LogLevel(i, nubo::LevelDifficulty::Normal, 1, nubo::PassLevelStatus::Pass,
                               "NormalMore");
  Pump(*e, [&] { return server.Requests().size() >= 5; });
  ASSERT_EQ(e->Http().Pending(), 5u);
  const auto start = std::chrono::steady_clock::now();
  e.reset();
  EXPECT_LT(testing_support::WallSeconds(std::chrono::steady_clock::now() - start).count(), 0.5);
}

}  // namespace
