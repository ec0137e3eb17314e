#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/temp_dir.h"

namespace engine {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

EngineConfig SaveIn(const std::string& dir) {
  EngineConfig config;
  config.graphics = false;
  config.audio = false;
  config.saveDir = dir;
  return config;
}

std::size_t Warnings(Engine& engine) {
  std::size_t n = 0;
  for (const auto& line : engine.Log().Lines()) n += line.level == LogLevel::Warning;
  return n;
}

TEST(SettingsStore, ValuesKeepTheirTypeAcrossLaunches) {
  TempDir dir;
  {
    Engine engine(SaveIn(dir.Path()));
    SettingsStore& store = engine.Settings();
    EXPECT_TRUE(store.OnDisk());
    store.SetInt("GameData.PlayCount", 7);
    store.SetFloat("HackNubo.JumpForce", 900.25f);
    store.SetString("LocalizedManager.Language", "Vietnamese");
    store.SetString("Empty", "");
    store.SetInt("Doomed", 1);
    store.Flush();
    store.DeleteKey("Doomed");
    store.Flush();
  }
  Engine engine(SaveIn(dir.Path()));
  const SettingsStore& store = engine.Settings();
  EXPECT_EQ(store.GetInt("GameData.PlayCount"), 7);
  EXPECT_EQ(store.GetFloat("HackNubo.JumpForce"), 900.25f);
  EXPECT_EQ(store.GetString("LocalizedManager.Language"), "Vietnamese");
  EXPECT_TRUE(store.HasKey("Empty"));
  EXPECT_FALSE(store.HasKey("Doomed"));
  EXPECT_EQ(Warnings(engine), 0u);

  // A value read as another type than it was stored as gives the caller's default.
  EXPECT_EQ(store.GetFloat("GameData.PlayCount", -1), -1);
  EXPECT_EQ(store.GetString("GameData.PlayCount", "none"), "none");
  EXPECT_EQ(store.GetInt("HackNubo.JumpForce", -1), -1);
  EXPECT_EQ(store.GetInt("LocalizedManager.Language", -1), -1);
  EXPECT_EQ(store.GetInt("Missing", 42), 42);
  EXPECT_EQ(store.GetString("Missing", "x"), "x");
}

TEST(SettingsStore, DeleteAllThenWritesAndShutdownFlush) {
  TempDir dir;
  {
    Engine engine(SaveIn(dir.Path()));
    SettingsStore& store = engine.Settings();
    for (int i = 0; i < 20; ++i) store.SetInt("Level" + std::to_string(i), i);
    store.Flush();
    store.DeleteAll();
    store.SetInt("Kept", 1);  // written after the wipe, in the same flush
    store.Flush();
    store.SetInt("Unflushed", 2);  // a clean shutdown saves it too
  }
  Engine engine(SaveIn(dir.Path()));
  EXPECT_FALSE(engine.Settings().HasKey("Level3"));
  EXPECT_EQ(engine.Settings().GetInt("Kept"), 1);
  EXPECT_EQ(engine.Settings().GetInt("Unflushed"), 2);
}

TEST(SettingsStore, MemoryOnlyWithoutAFolder) {
  TempDir dir;
  {
    Engine engine(SaveIn(""));
    engine.Settings().SetInt("a", 1);
    engine.Settings().Flush();
    EXPECT_FALSE(engine.Settings().OnDisk());
    EXPECT_EQ(engine.Settings().GetInt("a"), 1);
    EXPECT_EQ(Warnings(engine), 0u);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// A file that is not a database, and a database with its pages scribbled over.
TEST(SettingsStore, DamagedFileIsSetAsideAndTheGameStartsAfresh) {
  TempDir dir;
  const std::string file = dir / "settings.db";
  {
    Engine engine(SaveIn(dir.Path()));
    for (int i = 0; i < 300; ++i) engine.Settings().SetString("k" + std::to_string(i), std::string(100, 'x'));
  }
  std::string pages = ReadFile(file);
  ASSERT_GT(pages.size(), 8192u);
  for (std::size_t i = 4096 + 100; i < pages.size(); i += 7) pages[i] = static_cast<char>(i * 31);
  const std::string scribbled = pages;
  const std::string garbage = "this is not a save file, it is a note left by a cat";

  for (const std::string& damage : {garbage, scribbled}) {
    SCOPED_TRACE(damage.substr(0, 10));
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    WriteFile(file, damage);
    {
      Engine engine(SaveIn(dir.Path()));
      EXPECT_TRUE(engine.Settings().OnDisk());
      EXPECT_FALSE(engine.Settings().HasKey("k1"));
      EXPECT_EQ(Warnings(engine), 1u);
      EXPECT_NE(engine.Log().Lines().back().text.find("damaged"), std::string::npos);
      engine.Settings().SetInt("fresh", 5);
      engine.Settings().Flush();
    }
    // The damaged bytes are kept whole under another name.
    EXPECT_EQ(ReadFile(dir / "settings.damaged.db"), damage);
    Engine engine(SaveIn(dir.Path()));
    EXPECT_EQ(engine.Settings().GetInt("fresh"), 5);
    EXPECT_EQ(Warnings(engine), 0u);
  }

  // A second damaged file does not replace the first one set aside.
  WriteFile(file, garbage + " again");
  { Engine engine(SaveIn(dir.Path())); }
  EXPECT_EQ(ReadFile(dir / "settings.damaged.db"), scribbled);
  EXPECT_EQ(ReadFile(dir / "settings.damaged-2.db"), garbage + " again");
}

TEST(SettingsStore, UnwritableFolderPlaysOnFromMemoryAndSaysSoOnce) {
  TempDir dir;
  // A folder that can never be made: its parent is a file (permissions do not stop every user).
  WriteFile(dir / "file", "");
  Engine engine(SaveIn(dir / "file/save"));
  SettingsStore& store = engine.Settings();
  for (int i = 0; i < 50; ++i) {
    store.SetInt("GameData.PlayCount", i);
    store.Flush();
    engine.RunFrame(false);
  }
  engine.ClearScene();
  EXPECT_FALSE(store.OnDisk());
  EXPECT_EQ(store.GetInt("GameData.PlayCount"), 49);
  EXPECT_EQ(Warnings(engine), 1u);
}

TEST(SettingsStore, CheckpointsWaitForASceneChange) {
  TempDir dir;
  const std::string file = dir / "settings.db";
  Engine engine(SaveIn(dir.Path()));
  engine.Settings().Flush();
  const auto before = std::filesystem::file_size(file);
  const auto writes = engine.Settings().Writes(), checkpoints = engine.Settings().Checkpoints();
  for (int i = 0; i < 500; ++i) {
    engine.Settings().SetString("k" + std::to_string(i), std::string(200, 'v'));
    engine.Settings().Flush();
  }
  engine.Settings().Flush();  // nothing changed since: nothing is written
  // Everything so far sits in the log beside the file.
  EXPECT_EQ(std::filesystem::file_size(file), before);
  EXPECT_GT(std::filesystem::file_size(dir / "settings.db-wal"), 100'000u);
  EXPECT_EQ(engine.Settings().Writes(), writes + 500);
  EXPECT_EQ(engine.Settings().Checkpoints(), checkpoints);
  engine.ClearScene();
  EXPECT_GT(std::filesystem::file_size(file), before + 100'000u);
  EXPECT_EQ(engine.Settings().Checkpoints(), checkpoints + 1);
}

// A child process writes and flushes in a loop and reports each flushed value through a pipe; it is
// killed at random moments, and every value it reported must be there when the save is opened again.
TEST(SettingsStore, KillAtAnyMomentLosesNoFlushedValue) {
  TempDir dir;
  constexpr int kRounds = 40;
  constexpr int kKeys = 37;
  constexpr int kMaxLifeMs = 40;
  std::mt19937 random(12345);
  std::map<int, int> reported;  // key index -> last value reported flushed
  int next = 0;
  int totalReported = 0;

  for (int round = 0; round < kRounds; ++round) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      Engine engine(SaveIn(dir.Path()));
      engine.Log().SetEcho(false);
      SettingsStore& store = engine.Settings();
      for (int value = next;; ++value) {
        const std::string key = std::to_string(value % kKeys);
        store.SetInt("int." + key, value);
        store.SetString("text." + key, std::to_string(value));
        store.SetFloat("float." + key, static_cast<float>(value) / 4);
        store.Flush();
        if (write(channel[1], &value, sizeof value) != sizeof value) _exit(1);
      }
    }
    close(channel[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (kMaxLifeMs * 1000)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    int value;
    while (read(channel[0], &value, sizeof value) == sizeof value) {
      reported[value % kKeys] = value;
      ++totalReported;
    }
    close(channel[0]);

    Engine engine(SaveIn(dir.Path()));
    const SettingsStore& store = engine.Settings();
    ASSERT_EQ(Warnings(engine), 0u) << "round " << round;
    for (const auto& [key, flushed] : reported) {
      const std::string name = std::to_string(key);
      const int stored = store.GetInt("int." + name, -1);
      // Either the reported value or a later one that was flushed just before the kill.
      ASSERT_GE(stored, flushed) << "round " << round << " key " << key;
      ASSERT_EQ((stored - flushed) % kKeys, 0);
      ASSERT_EQ(store.GetString("text." + name), std::to_string(stored));
      ASSERT_EQ(store.GetFloat("float." + name), static_cast<float>(stored) / 4);
      next = std::max(next, stored + 1);
    }
  }
  EXPECT_GT(totalReported, kRounds);  // the children did get to write
}

}  // namespace
}  // namespace engine
