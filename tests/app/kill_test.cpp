// The game killed with SIGKILL at random moments of play and shopping, again and again on one save
// folder: after every kill the save opens, whole, and holds every value the game had flushed.
//
// The killed game is nubo-drive with a flush log, which names each flush before it is written and
// again once it is committed. A flush cut short by the kill may have landed or not: its keys may
// hold their old or their new value, and nothing else. NUBO_KILLS sets the number of kills (10 here).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/game.h"
#include "engine/core/random.h"
#include "engine/platform/settings_store.h"
#include "support/test_engine.h"

namespace nubo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kDefaultKills = 10;
/// Wall milliseconds a game lives before the kill: from its launch, through the level's start, into
/// play and the shop.
constexpr int kMinLifeMs = 20, kMaxLifeMs = 4000;
constexpr int kLevels = 44;
constexpr std::uint64_t kKillSeed = 20261230;

/// The game's play: coins to spend, a level, the shop opened from play and tapped about in, and on for
/// far longer than any life, so that the kill always comes first.
std::string Script(int level) {
  return "set UserData.Coin 5000\nlevel " + std::to_string(level) +
         "\nmonkey 2\nkey B down\nkey B up\nmonkey 5\nkey Escape down\nkey Escape up\nmonkey 3600\n";
}

/// What the save must hold: a value, or null for a key that must be missing.
using Values = std::map<std::string, json>;

/// The flush log of one life, read into what must have survived.
struct Journal {
  int committed = 0;
  bool cut = false;  // the kill came during a flush
  Values sure;       // the baseline with every committed flush on it
  Values cutFlush;   // the flush cut short: its new values (null: deleted)
  bool cutClears = false;
};

Journal Replay(const std::string& file, const Values& baseline) {
  Journal j;
  j.sure = baseline;
  std::ifstream in(file);
  std::string text;
  std::optional<json> pending;
  while (std::getline(in, text)) {
    json line = json::parse(text, nullptr, false);
    if (line.is_discarded()) continue;  // a line the kill cut in two
    if (line.contains("flush")) {
      pending = line;
    } else if (line.contains("committed") && pending) {
      if ((*pending)["clear"].get<bool>())
        for (auto& [key, value] : j.sure) value = nullptr;
      for (const auto& [key, value] : (*pending)["flush"].items()) j.sure[key] = value;
      pending.reset();
      ++j.committed;
    }
  }
  if (pending) {
    j.cut = true;
    j.cutClears = (*pending)["clear"].get<bool>();
    for (const auto& [key, value] : (*pending)["flush"].items()) j.cutFlush[key] = value;
  }
  return j;
}

json AsJson(const std::optional<engine::StoredValue>& value) {
  if (!value) return nullptr;
  json out;
  std::visit([&](const auto& v) { out = v; }, *value);
  return out;
}

/// Starts nubo-drive on the save; its own output is dropped.
pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

TEST(KillTest, EveryFlushedValueSurvivesAKillDuringPlayAndShopping) {
  const char* count = std::getenv("NUBO_KILLS");
  const int kills = count ? std::atoi(count) : kDefaultKills;
  // Folders of this process alone, so that test runs side by side never share a save.
  const fs::path root = testing_support::TempFolder("kill");
  const fs::path dir = root / "save";
  fs::remove_all(root);
  fs::create_directories(dir);
  const std::string script = (root / "script").string();
  const std::string journal = (root / "flushes").string();

  engine::Random random(kKillSeed);
  Values baseline;
  int committed = 0, cut = 0;
  for (int round = 0; round < kills; ++round) {
    std::ofstream(script) << Script(round % kLevels + 1);
    fs::remove(journal);
    const pid_t pid = Spawn({NUBO_DRIVE, "--save", dir.string(), "--seed", std::to_string(round + 1),
                             "--flush-log", journal, script});
    ASSERT_GT(pid, 0) << "cannot start " << NUBO_DRIVE;
    std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(kMinLifeMs, kMaxLifeMs + 1)));
    int status = 0;
    const bool ranOn = waitpid(pid, &status, WNOHANG) == 0;
    if (ranOn) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(ranOn) << "kill " << round << ": the game stopped by itself with status " << status;

    const Journal j = Replay(journal, baseline);
    committed += j.committed;
    cut += j.cut ? 1 : 0;
    // A fresh launch on the folder: the store as the game would read it, before any scene runs.
    engine::EngineConfig config;
    config.saveDir = dir.string();
    config.graphics = false;
    config.audio = false;
    auto game = MakeEngine(config);
    engine::SettingsStore& store = game->Settings();
    ASSERT_TRUE(store.OnDisk()) << "kill " << round << ": the save no longer opens";
    ASSERT_FALSE(fs::exists(dir / "settings.damaged.db")) << "kill " << round << ": the save was damaged";

    Values keys = j.sure;
    for (const auto& [key, value] : j.cutFlush) keys.emplace(key, nullptr);
    for (const auto& [key, unused] : keys) {
      const json actual = AsJson(store.Get(key));
      const json old = j.sure.contains(key) ? j.sure.at(key) : json(nullptr);
      if (j.cut && (j.cutFlush.contains(key) || j.cutClears)) {
        const json fresh = j.cutFlush.contains(key) ? j.cutFlush.at(key) : json(nullptr);
        EXPECT_TRUE(actual == old || actual == fresh)
            << "kill " << round << ": " << key << " is " << actual << ", neither " << old << " nor " << fresh;
      } else {
        EXPECT_EQ(actual, old) << "kill " << round << ": " << key << " was flushed";
      }
      baseline[key] = actual;
    }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(committed, kills) << "the games flushed next to nothing before they were killed";
  if (!::testing::Test::HasFailure())
    std::printf("%d kills: %d flushes committed before them, %d kills during a flush, nothing lost\n", kills,
                committed, cut);
  fs::remove_all(root);
}

}  // namespace
}  // namespace nubo
