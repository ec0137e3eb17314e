/*
 * Replays a script through the driver and separates play from loading. Once a level has started,
 * it notes where the driver's frame lists and the engine's counters stand, and at the end it takes
 * what was added since, so one driver can replay several scripts in turn. Frame times are returned
 * raw, and the statistics are a separate step.
 */
#include "bench/play.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/platform/settings_store.h"
#include "engine/render/text.h"

namespace nubo {

namespace {

constexpr double kPercentile = 0.99;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

/// The lines that start a level; the frames after them are play.
bool StartsPlay(const std::string& line) { return line.starts_with("level ") || line.starts_with("daily "); }

}  // namespace

StallCounts StallCounts::Of(engine::Engine& engine) {
  return {engine.Assets().FileOpens(), engine.Text().CachedGlyphCount(), engine.Settings().Writes(),
          engine.Settings().Checkpoints()};
}

// `before` must be the earlier snapshot: the fields are unsigned, so a larger value would wrap
// round.
StallCounts StallCounts::operator-(const StallCounts& before) const {
  return {fileOpens - before.fileOpens, glyphs - before.glyphs, saveWrites - before.saveWrites,
          checkpoints - before.checkpoints};
}

StallCounts& StallCounts::operator+=(const StallCounts& more) {
  fileOpens += more.fileOpens;
  glyphs += more.glyphs;
  saveWrites += more.saveWrites;
  checkpoints += more.checkpoints;
  return *this;
}

// Sorts its own copy, so the caller's frames stay in order. An empty list gives zeros.
FrameStats FrameStats::Of(std::vector<double> ms) {
  FrameStats stats;
  stats.frames = ms.size();
  if (ms.empty()) return stats;
  for (double m : ms) stats.mean += m;
  stats.mean /= static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  // The same rank as the driver's `stats`: the smallest time that 99 % of the frames do not exceed.
  const auto rank = static_cast<std::size_t>(std::ceil(kPercentile * static_cast<double>(ms.size())));
  // 150 frames give a rank of ceil(148.5) = 149, hence index 148.
  stats.p99 = ms[std::clamp<std::size_t>(rank, 1, ms.size()) - 1];
  stats.max = ms.back();
  return stats;
}

std::vector<std::string> ReadScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Without a '#', find returns npos and the whole line is kept.
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

PlayResult Play(Driver& driver, const std::vector<std::string>& lines,
                const std::function<void()>& perFrame) {
  PlayResult result;
  std::size_t playFrom = 0;
  bool playing = false;
  StallCounts before;
  // The hook refers to locals of this function, so it must be cleared before returning. `playing`
  // is still false while the first start line runs, which keeps that line's loading out of
  // maxObjects.
  driver.SetFrameHook([&] {
    if (playing) result.maxObjects = std::max(result.maxObjects, driver.Game().ObjectCount());
    if (perFrame) perFrame();
  });
  for (const std::string& line : lines) {
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    const bool ok = driver.Run(line, error);
    // Recorded before `ok` is tested, so a start line that fails still reports its load time. A
    // later start line moves the marks on, and the frame times then cover only what follows it.
    if (StartsPlay(line)) {
      result.loadMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      result.loadCpuMs = ThreadCpuMs() - cpuStart;
      playFrom = driver.FrameMs().size();
      before = StallCounts::Of(driver.Game());
      playing = true;
    }
    if (!ok) {
      result.ok = false;
      result.error = line + ": ";
      result.error += error;
      break;
    }
  }
  driver.SetFrameHook({});
  if (!playing) return result;
  const auto from = [&](const std::vector<double>& all) {
    // If the list is shorter than `playFrom`, min makes the result empty.
    return std::vector<double>(all.begin() + static_cast<std::ptrdiff_t>(std::min(playFrom, all.size())),
                               all.end());
  };
  result.playMs = from(driver.FrameMs());
  result.playCpuMs = from(driver.FrameCpuMs());
  result.stalls = StallCounts::Of(driver.Game()) - before;
  return result;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The second field counts resident pages: 25600 pages of 4096 bytes make 100. If the file cannot
  // be read, the result is 0.
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

}  // namespace nubo
