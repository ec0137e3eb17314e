// The developer's other games and the promoted game, against a server on the loopback interface: the
// list and its icons, the offer made, taken and never made again, and servers that fail in every way.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/ui/image.h"
#include "services/quen_manager.h"
#include "services/remote_config_manager.h"
#include "support/test_engine.h"

namespace {

using nubo::DataRemote;
using nubo::RemoteConfigManager;
using nubo::Tolvik::Quen_Manager;

// Written both into the settings file as the running game's identifier and into the link that List
// builds. The two must agree, or the game would not recognise its own entry in the list.
constexpr const char* kAppId = "com.nubo.game";
constexpr const char* kRacer = "https://store.example/details?id=com.other.racer";
constexpr const char* kFarm = "https://store.example/details?id=com.other.farm";

/// An uncompressed BMP of the given size; `withPixels` false leaves only the header, as a file that
/// claims a picture it does not hold.
std::string Bmp(int width, int height, bool withPixels = true) {
  // BMP rows are padded to a multiple of four bytes. A width of 5 needs 15 bytes and takes 16,
  // while the 40 and 48 pixel icons need 120 and 144 and get no padding.
  const int row = (width * 3 + 3) / 4 * 4;
  // The product needs 64 bits: 100000 by 100000 gives rows of 300000 bytes and 30,000,000,000
  // bytes in all, far beyond a 32-bit integer.
  const std::int64_t pixels = static_cast<std::int64_t>(row) * height;
  std::string out = "BM";
  // BMP fields are little-endian, so the lowest byte goes first: 54 becomes 36 00 00 00 in
  // hexadecimal.
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&out](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  // The header's size fields hold only 32 bits, so for the 100000 by 100000 picture the casts wrap
  // here and in the pixel size below. The width and height still carry the full claim.
  u32(static_cast<std::uint32_t>(54 + pixels));
  u32(0);
  // Pixel data starts at byte 54, after the 14-byte file header and the 40-byte information header
  // whose size comes next.
  u32(54);
  u32(40);
  u32(static_cast<std::uint32_t>(width));
  u32(static_cast<std::uint32_t>(height));
  u16(1);
  u16(24);
  u32(0);
  u32(static_cast<std::uint32_t>(pixels));
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  if (withPixels) out.append(static_cast<std::size_t>(pixels), '\x7f');
  return out;
}

/// The developer's web server: the list, icons by name, and ways to fail.
class GameServer {
 public:
  GameServer() {
    // Handlers run on the server's own threads, while the tests change the list from theirs. What
    // both sides touch is therefore guarded by the mutex or atomic.
    server_.Get("/more_game/files/android.xml", [this](const httplib::Request&, httplib::Response& res) {
      Count("list");
      std::string body;
      int status;
      int hangMs;
      {
        // The answer is copied under the lock and the lock released before the sleep. Holding it
        // through a two-second hang would block Served and SetList in the test for as long.
        std::lock_guard lock(mutex_);
        body = list;
        status = listStatus;
        hangMs = listHangMs;
      }
      if (hangMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(hangMs));
      if (endlessList) {
        // The provider never reports that it is done, so 64 KiB chunks keep coming until a write
        // fails because the client has gone.
        res.set_chunked_content_provider("text/xml", [](std::size_t, httplib::DataSink& sink) {
          const std::string chunk(64 * 1024, '<');
          return sink.write(chunk.data(), chunk.size());
        });
        return;
      }
      res.status = status;
      res.set_content(body, "text/xml");
    });
    server_.Get("/icons/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string name = req.matches[1];
      // The request is counted before the answer is chosen, so "flaky" fails on its first request
      // and gets an ordinary picture from the second on.
      const int served = Count("icon/" + name);
      if (name == "flaky" && served == 1) {
        res.status = 500;
        return;
      }
      // Only the 54-byte header is sent, so a client that trusted the claimed size would try to
      // allocate gigabytes for a tiny download.
      if (name == "huge") return res.set_content(Bmp(100000, 100000, false), "image/bmp");
      if (name == "garbage") return res.set_content("database down", "image/png");
      // Names without a case of their own, such as "racer", get the 48 by 32 picture, the size the
      // rotating icon test looks for.
      res.set_content(name == "farm" ? Bmp(40, 24) : Bmp(48, 32), "image/bmp");
    });
    server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    // The port is bound before the thread starts, so Url has its number as soon as the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~GameServer() {
    // The stop ends the listening loop; without it the join would wait for ever.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int Served(const std::string& what) {
    std::lock_guard lock(mutex_);
    // A name never requested is inserted with a count of zero, so asking about it is valid.
    return served_[what];
  }
  void SetList(std::string body, int status = 200, int hangMs = 0) {
    std::lock_guard lock(mutex_);
    list = std::move(body);
    listStatus = status;
    listHangMs = hangMs;
  }
  // Atomic because the list handler reads it outside the lock. While it is set, the body and
  // status from SetList are ignored, though the hang still applies.
  std::atomic<bool> endlessList{false};

 private:
  int Count(const std::string& what) {
    std::lock_guard lock(mutex_);
    return ++served_[what];
  }
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, int> served_;
  std::string list;
  int listStatus = 200;
  int listHangMs = 0;
  int port_ = 0;
};

class MoreGamesTest : public ::testing::Test {
 protected:
  // Each test starts on a fresh save; a relaunch within a test keeps it.
  void SetUp() override { std::filesystem::remove_all(testing_support::TempFolder("more-games")); }
  // The engine goes before the server member does, so no request outlives the server it was sent
  // to.
  void TearDown() override { e.reset(); }

  /// A launch on a save folder of its own, with the services placed and `config` as the remote
  /// configuration.
  void Launch(const std::optional<DataRemote>& config = std::nullopt) {
    // The previous engine is destroyed before a new one is made on the same folder, so two engines
    // never share the save. References into the old engine, such as an image from IconImage, are
    // dead from here on.
    e.reset();
    const std::string dir = testing_support::TempFolder("more-games");
    std::filesystem::create_directories(dir);
    auto settings = testing_support::LogicConfig();
    settings.saveDir = dir + "/save";
    settings.settingsFile = dir + "/settings.yaml";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the engine is built with it.
    std::ofstream(settings.settingsFile) << "applicationId: " << kAppId << "\n"
                                         << "moreGamesUrl: \"" << server.Url("") << "\"\n";
    e = std::make_unique<engine::Engine>(settings, nubo::RegisterAllComponents);
    nubo::PrepareEngine(*e);
    e->Log().SetEcho(false);
    // The configuration is in place before the services are instantiated, so they start with this
    // test's data and not with an earlier test's.
    SetConfig(config);
    e->Assets().Prefabs().Instantiate("prefabs/services/services");
  }
  static void SetConfig(const std::optional<DataRemote>& data) {
    RemoteConfigManager::SetConfig({"", "", data});
  }
  DataRemote Game(const char* link, const std::string& icon) {
    DataRemote data;
    data.Android_PushGame_GameName = "Racer";
    data.Android_PushGame_GameLink = link;
    data.Android_PushGame_GameIconLink = icon;
    data.Android_PushGame_Reward = 250;
    return data;
  }

  /// Runs frames until `done` holds or `seconds` of real time pass; false if it never held.
  bool Pump(const std::function<bool()>& done, double seconds = 20) {
    const auto start = std::chrono::steady_clock::now();
    // The condition is tested before each frame, so one that already holds runs no frame at all.
    // The short sleep gives the server's threads real time to answer.
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) return false;
      e->RunFrame(false);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  /// Runs this many seconds of game time, also letting the network answer.
  void Play(float seconds) {
    // Counts sixty frames to a second, so Play(11) runs 660 frames. Game time passes far faster
    // than real time, and the pause of a millisecond every twenty frames is the network's only
    // guaranteed share.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      e->RunFrame(false);
      if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : e->Log().Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  engine::Image& IconImage() {
    engine::Object& home = e->CreateObject("Home");
    return home.Add<engine::Image>();
  }
  std::string List(const std::string& iconOfSelf, const std::string& others) {
    // This game's own entry always comes first, so List with empty `others` is a valid list that
    // offers nothing to show.
    return "<moregames><app><link>https://store.example/details?id=" + std::string(kAppId) + "</link><icon>" +
           server.Url("/icons/" + iconOfSelf) + "</icon><name>Nubo</name></app>" + others + "</moregames>";
  }
  std::string App(const char* link, const std::string& icon, const char* name) {
    return std::string("<app><link>") + link + "</link><icon>" + server.Url("/icons/" + icon) +
           "</icon><name>" + name + "</name></app>";
  }

  GameServer server;
  std::unique_ptr<engine::Engine> e;
};

TEST_F(MoreGamesTest, TheRotatingIconShowsTheOtherGamesNeverThisOneAndMoreGamesOpensTheOneShown) {
  server.SetList(List("self", App(kRacer, "racer", "Racer")));
  Launch();
  // Started before the list has come: the icon shows at the first turn after it has.
  engine::Image& image = IconImage();
  bool complete = false;
  // The callback only sets a flag, which Pump polls between frames; the sprite is examined after
  // that.
  Quen_Manager::MoreGame_LoadImage(image, {image, [&complete] { complete = true; }});
  ASSERT_TRUE(Pump([&] { return complete; })) << "the icon never showed";
  ASSERT_NE(image.GetSprite(), nullptr);
  // The size matches the served picture, so the sprite was decoded from the download.
  EXPECT_EQ(image.GetSprite()->pixelSize, (engine::Vec2{48, 32}));
  EXPECT_EQ(image.GetSprite()->pivot, (engine::Vec2{0, 0}));
  Quen_Manager::MoreGame();
  EXPECT_EQ(e->Links().Opened(), std::vector<std::string>{kRacer});

  // Every five seconds it picks again; with one game that is the same game, fetched once.
  Play(11);
  EXPECT_NE(image.GetSprite(), nullptr);
  EXPECT_EQ(server.Served("icon/racer"), 1);
  EXPECT_EQ(server.Served("icon/self"), 0);
}

TEST_F(MoreGamesTest, AListedLinkThatIsNotAWebLinkIsNeverOpened) {
  // The icon address is a normal one, so the icon still shows and completes. Only the opening of
  // the link is refused.
  server.SetList(List("self", App("intent://install;end", "racer", "Racer")));
  Launch();
  engine::Image& image = IconImage();
  bool complete = false;
  Quen_Manager::MoreGame_LoadImage(image, {image, [&complete] { complete = true; }});
  ASSERT_TRUE(Pump([&] { return complete; }));
  Quen_Manager::MoreGame();
  EXPECT_TRUE(e->Links().Opened().empty());
}

TEST_F(MoreGamesTest, AListThatCannotBeReadLeavesNothingToShowOrOpen) {
  struct Case {
    const char* name;
    std::string body;
    int status;
    bool endless;
    const char* logged;
  };
  // The "server error" case carries a perfectly good list, so it is the status 500 that rejects
  // it. "Page not found" arrives with status 200 and must be told apart by its text, and the
  // game-less list is well-formed XML that gets a message of its own.
  const Case cases[] = {
      {"not XML", "database down", 200, false, "not XML"},
      {"no games", "<moregames/>", 200, false, " something else!"},
      {"server error", List("self", App(kRacer, "racer", "Racer")), 500, false, "don't load!"},
      {"not found", "Page not found", 200, false, "don't load!"},
      {"endless", "", 200, true, "don't load!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.SetList(c.body, c.status);
    server.endlessList = c.endless;
    Launch();
    // Waiting for the case's message makes sure the list has been dealt with before an icon is
    // asked for.
    ASSERT_TRUE(Pump([&] { return Logged(c.logged); }));
    engine::Image& image = IconImage();
    Quen_Manager::MoreGame_LoadImage(image, {});
    // Longer than one five-second turn, so the icon had its chance to appear.
    Play(6);
    EXPECT_EQ(image.GetSprite(), nullptr);
    Quen_Manager::MoreGame();
    EXPECT_TRUE(e->Links().Opened().empty());
  }
  server.endlessList = false;
}

TEST_F(MoreGamesTest, APromotedGameIsOfferedUntilTakenAndNeverOfferedAgainNotEvenAfterARelaunch) {
  // The first icon download fails: it is tried again ten seconds later.
  Launch(Game(kRacer, server.Url("/icons/flaky")));
  ASSERT_TRUE(Pump([&] { return server.Served("icon/flaky") == 1; }));
  // Two seconds fall well short of the ten-second retry. The nine below bring the total to eleven,
  // just past it.
  Play(2);
  EXPECT_TRUE(Quen_Manager::PushGame_CurrentDone()) << "no offer without its icon";
  Play(9);
  ASSERT_TRUE(Pump([&] { return !Quen_Manager::PushGame_CurrentDone(); }));
  EXPECT_EQ(server.Served("icon/flaky"), 2);
  const engine::Sprite* icon = Quen_Manager::PushGame_CurrentGameIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->name, Quen_Manager::PUSH_GAME_GAME_ICON_NAME);
  EXPECT_EQ(icon->pivot, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(icon->pixelsPerUnit, 100);
  EXPECT_EQ(Quen_Manager::PushGame_CurrentGameLink(), kRacer);
  EXPECT_EQ(Quen_Manager::PushGame_CurrentRewardCoin(), 250);

  Play(30);
  EXPECT_FALSE(Quen_Manager::PushGame_CurrentDone()) << "the offer stays open until taken";
  // Taking the same offer twice must record it once, so the count stays at one.
  Quen_Manager::User_PushGame();
  Quen_Manager::User_PushGame();
  EXPECT_EQ(Quen_Manager::PushGame_Count(), 1);
  EXPECT_EQ(Quen_Manager::PushGame_List(0), kRacer);
  EXPECT_TRUE(Quen_Manager::PushGame_Check(kRacer));
  // Long enough for two of the ten-second checks while the configuration still names the taken
  // game.
  Play(25);
  EXPECT_TRUE(Quen_Manager::PushGame_CurrentDone());

  // The configuration names another game during the run: it is offered within ten seconds.
  SetConfig(Game(kFarm, server.Url("/icons/farm")));
  Play(10.2f);
  ASSERT_TRUE(Pump([&] { return !Quen_Manager::PushGame_CurrentDone(); }));
  EXPECT_EQ(Quen_Manager::PushGame_CurrentGameLink(), kFarm);

  // The next launch still knows the first game was taken.
  Launch(Game(kRacer, server.Url("/icons/racer")));
  Play(25);
  EXPECT_TRUE(Quen_Manager::PushGame_CurrentDone());
  EXPECT_EQ(server.Served("icon/racer"), 0);
  EXPECT_EQ(Quen_Manager::PushGame_Count(), 1);
}

// Icon addresses come from a server: only web addresses are fetched, and only pictures of sane size
// are decoded. None of these ever opens an offer.
TEST_F(MoreGamesTest, AnIconThatIsNotASafePictureOpensNoOffer) {
  const std::string icons[] = {"file:///etc/hostname", server.Url("/redirect"), server.Url("/icons/huge"),
                               server.Url("/icons/garbage")};
  for (const std::string& iconLink : icons) {
    SCOPED_TRACE(iconLink);
    // The game link is the same good one each time and is never taken, so only the icon can keep
    // the offer closed.
    Launch(Game(kRacer, iconLink));
    ASSERT_TRUE(Pump([&] { return Logged("PushGame icon: "); }));
    // Runs past the ten-second retry, so a second attempt must not open the offer either.
    Play(12);
    EXPECT_TRUE(Quen_Manager::PushGame_CurrentDone());
    EXPECT_EQ(Quen_Manager::PushGame_CurrentGameIcon(), nullptr);
  }
}

TEST_F(MoreGamesTest, WithoutAPromotedGameNoOfferOpensAndTheRewardFallsBack) {
  Launch();
  Play(25);
  EXPECT_TRUE(Quen_Manager::PushGame_CurrentDone());
  EXPECT_EQ(Quen_Manager::PushGame_RewardCoin(), Quen_Manager::kPushGameRewardFallback);
  // An empty record is not the same as no record: without data the reward is the fallback
  // constant, with data it is the member's own default.
  SetConfig(DataRemote{});
  EXPECT_EQ(Quen_Manager::PushGame_RewardCoin(), 1) << "data without the member takes the record's default";
}

TEST_F(MoreGamesTest, AHangingServerHoldsUpNoFrameAndNoQuit) {
  server.SetList(List("self", ""), 200, 2000);
  Launch();
  // The server counts the request before it sleeps, so from here the answer is known to be about
  // two seconds away.
  ASSERT_TRUE(Pump([&] { return server.Served("list") == 1; }));
  const auto start = std::chrono::steady_clock::now();
  // Sixty frames with three one-millisecond pauses. The limit of 1500 ms lies below the server's
  // 2000 ms delay, so a frame that waited for the answer would break it.
  Play(1);
  const auto played = std::chrono::steady_clock::now() - start;
  EXPECT_LT(played, std::chrono::milliseconds(1500)) << "a second of frames waited for the server";
  const auto quit = std::chrono::steady_clock::now();
  // The list request is still unanswered here, so the engine has to abandon it instead of waiting
  // for it to finish.
  e.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - quit, std::chrono::milliseconds(500));
}

}  // namespace
