#pragma once
/// Scripts of play replayed through the driver, and what their frames cost.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace nubo {

/// Work that makes a frame wait, as the engine counts it: files opened, glyphs made, save
/// transactions written and write-ahead-log checkpoints.
struct StallCounts {
  std::uint64_t fileOpens = 0, glyphs = 0, saveWrites = 0, checkpoints = 0;

  static StallCounts Of(engine::Engine& engine);
  StallCounts operator-(const StallCounts& before) const;
  StallCounts& operator+=(const StallCounts& more);
};

/// Mean, 99th percentile and worst of a list of frame times, in milliseconds.
struct FrameStats {
  double mean = 0, p99 = 0, max = 0;
  std::size_t frames = 0;

  static FrameStats Of(std::vector<double> ms);
};

/// What one script's play cost, counted from the first frame after its level gave the hero to the
/// player; the level's loading is not play.
struct PlayResult {
  bool ok = true;
  std::string error;
  std::vector<double> playMs;     // each frame of play, without drawing, on the wall clock
  std::vector<double> playCpuMs;  // the same on this thread's processor clock
  double loadMs = 0;              // the `level` or `daily` line: the scene switch until the hero moves
  double loadCpuMs = 0;
  StallCounts stalls;  // made during the frames of play
  std::size_t maxObjects = 0;
};

/// The command lines of a script file, without comments and blank lines.
std::vector<std::string> ReadScript(const std::filesystem::path& file);

/// Runs the lines on the driver, stopping at the first that fails. `perFrame`, when given, runs after
/// every frame, outside the frame's measured time.
PlayResult Play(Driver& driver, const std::vector<std::string>& lines,
                const std::function<void()>& perFrame = {});

/// The process's resident memory, in megabytes.
double ResidentMegabytes();

}  // namespace nubo
