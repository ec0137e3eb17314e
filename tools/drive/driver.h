#pragma once
/// The driver: runs the real game without a window, as fast as it can, from a script of commands.
/// The same code serves `nubo-drive` and the in-process test harness.

#include <chrono>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace nubo {

class Monkey;

struct DriverOptions {
  std::string saveDir;      // empty: a fresh temporary folder, removed afterwards
  bool memorySave = false;  // no save folder at all: the store lives in memory (a forked copy shares no file)
  std::uint64_t seed = 1;
  std::string now = "2026-03-01T12:00:00";
  int width = 1280, height = 720;
  std::string settingsFile;
  std::string assetDir;  // empty: the shipped assets
  /// A file that hears of every flush of the save as it happens, one JSON value a line: first
  /// `{"flush": {KEY: VALUE or null}, "clear": BOOL}`, then `{"committed": true}` once it would survive
  /// a kill. Empty for none.
  std::string flushLog;
  bool graphics = true;
  bool audio = false;
};

/// This thread's processor time so far, in milliseconds.
double ThreadCpuMs();

class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();

  /// Runs one command line. False with `error` set when it fails.
  bool Run(const std::string& line, std::string& error);
  /// Runs a whole script; answers go to `out`, failures as "line N: why" to `err`. Returns the exit code.
  int RunScript(std::istream& script, std::ostream& out, std::ostream& err);

  /// The running game, launched on first use.
  engine::Engine& Game();
  bool Launched() const { return engine_ != nullptr; }
  /// Where `get`, `dump` and `stats` write their answers.
  void SetOutput(std::ostream* out) { out_ = out; }
  /// Runs one frame and measures it.
  void Frame();
  /// `stats` counts frames from here on (a level start calls it).
  void ResetStats();
  /// Called after every frame the driver runs, outside its measured time (the benchmarks look
  /// at each frame).
  void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
  /// Milliseconds of every frame run so far, without drawing: on the wall clock, and on this
  /// thread's processor clock, which a busy machine's other work does not inflate.
  const std::vector<double>& FrameMs() const { return frameMs_; }
  const std::vector<double>& FrameCpuMs() const { return frameCpuMs_; }

 private:
  bool Launch(std::string& error);
  bool Until(const std::string& what, float seconds, std::string& error);
  bool UntilVictory(float seconds, std::string& error);
  bool StartLevel(const std::string& which, std::string& error);
  /// A picture of the hero's whole room, `height` pixels high.
  bool RoomShot(const std::string& file, int height, std::string& error);
  /// Opens the free play of daily level `day` (1 is Sunday) and starts it.
  bool StartDaily(int day, std::string& error);
  /// Runs frames until the hero takes input.
  bool AwaitHero(const std::string& what, std::string& error);
  bool Tap(const std::string& path, std::string& error);
  bool Monkey(float seconds, std::uint64_t seed, std::string& error);
  void Dump(const std::string& className);
  void Stats();
  std::string PrepareSave();
  /// Writes each flush of the save to the flush log, when one is asked for.
  void WatchFlushes();

  DriverOptions options_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<nubo::Monkey> monkey_;
  std::vector<std::pair<std::string, std::string>> pendingSets_;
  std::string tempSave_;
  std::ofstream flushLog_;
  std::ostream* out_ = nullptr;
  std::vector<double> frameMs_, frameCpuMs_;
  std::uint64_t statsFrom_ = 0;
  std::function<void()> frameHook_;
};

}  // namespace nubo
