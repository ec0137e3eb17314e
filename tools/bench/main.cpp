// nubo-bench: the game's performance figures, measured in the real game. Build it in the release
// preset; docs/performance.md gives the targets and how to read the counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>

#include "bench/long_level.h"
#include "bench/play.h"
#include "engine/assets/assets.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The proven run of the heaviest level by objects and by frame time (docs/performance.md tells how
/// it was found). Its first line names the level: "level <map>/<level>".
constexpr const char* kHeaviestRun = "level-44.run";
/// The long level is this many times as wide in its main room.
constexpr int kLongFactor = 10;
/// Loads after every level has been played once, to see whether memory keeps growing, and the frames
/// of play after each.
constexpr int kExtraLoads = 200;
constexpr int kFramesAfterLoad = 60;
/// A launch's title lasts seven seconds; the home screen is then looked at for half a second.
constexpr const char* kHomeScene = "scenes/home";
constexpr int kMostFramesToHome = 20 * 60;
constexpr int kFramesAtHome = 30;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::filesystem::path RunsDir() { return NUBO_BENCH_RUNS; }

std::vector<std::string> HeaviestRun() { return nubo::ReadScript(RunsDir() / kHeaviestRun); }

/// The heaviest level's file under the assets folder.
std::string HeaviestLevelFile() {
  std::istringstream first(HeaviestRun().front());
  std::string command, level;
  first >> command >> level;
  return "Level/" + level + ".yaml";
}

nubo::DriverOptions Options(bool graphics) {
  nubo::DriverOptions options;
  options.graphics = graphics;
  return options;
}

void SetStalls(benchmark::State& state, const nubo::StallCounts& stalls) {
  state.counters["fileOpens"] = static_cast<double>(stalls.fileOpens);
  state.counters["glyphs"] = static_cast<double>(stalls.glyphs);
  state.counters["saveWrites"] = static_cast<double>(stalls.saveWrites);
  state.counters["checkpoints"] = static_cast<double>(stalls.checkpoints);
}

/// Frame times on the wall clock, and on the processor clock of the game's thread ("cpu..."), which
/// other work on a busy machine does not inflate.
void SetFrameCounters(benchmark::State& state, const std::vector<double>& wallMs,
                      const std::vector<double>& cpuMs) {
  const auto wall = nubo::FrameStats::Of(wallMs), cpu = nubo::FrameStats::Of(cpuMs);
  state.counters["meanMs"] = wall.mean;
  state.counters["p99Ms"] = wall.p99;
  state.counters["maxMs"] = wall.max;
  state.counters["cpuMeanMs"] = cpu.mean;
  state.counters["cpuP99Ms"] = cpu.p99;
  state.counters["frames"] = static_cast<double>(wall.frames);
}

double Sum(const std::vector<double>& ms) {
  double sum = 0;
  for (double m : ms) sum += m;
  return sum;
}

/// Memory without a renderer: every proven run played in one launch, then more loads of the levels
/// in turn. Counts, over every frame of play, what made a frame wait. First, so that no other
/// benchmark has grown the heap before it.
void PlayEveryLevel(benchmark::State& state) {
  std::vector<std::filesystem::path> runs;
  for (const auto& entry : std::filesystem::directory_iterator(RunsDir()))
    if (entry.path().extension() == ".run") runs.push_back(entry.path());
  std::sort(runs.begin(), runs.end());
  for (auto _ : state) {
    const double before = nubo::ResidentMegabytes();
    nubo::Driver driver(Options(false));
    nubo::StallCounts stalls;
    std::vector<std::string> levelLines;
    double lost = 0, longestLoad = 0;
    std::vector<double> play, playCpu;
    for (const auto& run : runs) {
      const auto lines = nubo::ReadScript(run);
      const auto result = nubo::Play(driver, lines);
      if (!result.ok) {
        lost += 1;
        state.SetLabel("lost " + run.filename().string() + ": " + result.error);
      }
      stalls += result.stalls;
      longestLoad = std::max(longestLoad, result.loadMs);
      play.insert(play.end(), result.playMs.begin(), result.playMs.end());
      playCpu.insert(playCpu.end(), result.playCpuMs.begin(), result.playCpuMs.end());
      if (!lines.empty() && lines.front().starts_with("level ")) levelLines.push_back(lines.front());
    }
    const double afterPlay = nubo::ResidentMegabytes();
    double peak = afterPlay, halfway = afterPlay;
    for (int i = 0; i < kExtraLoads && !levelLines.empty(); ++i) {
      const auto start = Clock::now();
      std::string error;
      if (!driver.Run(levelLines[static_cast<std::size_t>(i) % levelLines.size()], error)) {
        state.SkipWithError(error.c_str());
        return;
      }
      longestLoad = std::max(longestLoad, MsSince(start));
      driver.Run("frames " + std::to_string(kFramesAfterLoad), error);
      const double rss = nubo::ResidentMegabytes();
      peak = std::max(peak, rss);
      if (i == kExtraLoads / 2 - 1) halfway = rss;
    }
    const double end = nubo::ResidentMegabytes();
    state.counters["rssBeforeMB"] = before;
    state.counters["rssAfterPlayMB"] = afterPlay;
    state.counters["rssHalfwayMB"] = halfway;
    state.counters["rssEndMB"] = end;
    state.counters["rssPeakMB"] = peak;
    state.counters["runsLost"] = lost;
    state.counters["longestLoadMs"] = longestLoad;
    SetFrameCounters(state, play, playCpu);
    SetStalls(state, stalls);
  }
}
BENCHMARK(PlayEveryLevel)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// Plays `lines` and reports its frames of play: their sum as the iteration's time, the per-frame
/// counters and the most objects alive. False, with the benchmark skipped, when the play failed.
bool PlayFrames(benchmark::State& state, nubo::Driver& driver, const std::vector<std::string>& lines,
                nubo::PlayResult& result) {
  result = nubo::Play(driver, lines);
  if (!result.ok) {
    state.SkipWithError(result.error.c_str());
    return false;
  }
  state.SetIterationTime(Sum(result.playMs) / 1000);
  SetFrameCounters(state, result.playMs, result.playCpuMs);
  state.counters["objects"] = static_cast<double>(result.maxObjects);
  return true;
}

/// One frame without drawing, over the heaviest level's proven run. The time is the play's frames
/// alone; the counters are per frame.
void FrameOfHeaviestLevel(benchmark::State& state) {
  const auto lines = HeaviestRun();
  for (auto _ : state) {
    nubo::Driver driver(Options(false));
    nubo::PlayResult result;
    if (!PlayFrames(state, driver, lines, result)) return;
    SetStalls(state, result.stalls);
  }
}
BENCHMARK(FrameOfHeaviestLevel)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

/// The same keys in the heaviest level with its main room ten times as wide, until they run out
/// (they win the first stretch; the hero then stands or falls where they leave him).
void FrameOfLongLevel(benchmark::State& state) {
  static const nubo::LongLevelAssets assets(NUBO_BENCH_ASSETS, HeaviestLevelFile(), kLongFactor);
  auto lines = HeaviestRun();
  if (!lines.empty() && lines.back().starts_with("until victory")) lines.pop_back();
  for (auto _ : state) {
    auto options = Options(false);
    options.assetDir = assets.Dir().string();
    nubo::Driver driver(options);
    nubo::PlayResult result;
    if (!PlayFrames(state, driver, lines, result)) return;
    state.counters["columnsBefore"] = assets.ColumnsBefore();
    state.counters["columnsAfter"] = assets.ColumnsAfter();
    state.counters["loadMs"] = result.loadMs;
    state.counters["cpuLoadMs"] = result.loadCpuMs;
  }
}
BENCHMARK(FrameOfLongLevel)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

/// Building one frame's draw lists, with graphics on, after every frame of the heaviest level's
/// run; each frame is then drawn, which counts its draw calls. The time is the building alone.
void DrawListOfHeaviestLevel(benchmark::State& state) {
  const auto lines = HeaviestRun();
  for (auto _ : state) {
    nubo::Driver driver(Options(true));
    std::vector<double> buildMs, buildCpuMs, drawMs;
    double calls = 0, mostCalls = 0;
    const auto result = nubo::Play(driver, lines, [&] {
      engine::Renderer& renderer = driver.Game().Renderer();
      auto start = Clock::now();
      const double cpuStart = nubo::ThreadCpuMs();
      renderer.BuildLists();
      buildCpuMs.push_back(nubo::ThreadCpuMs() - cpuStart);
      buildMs.push_back(MsSince(start));
      start = Clock::now();
      renderer.Draw();
      drawMs.push_back(MsSince(start));
      calls += renderer.LastDrawCalls();
      mostCalls = std::max(mostCalls, static_cast<double>(renderer.LastDrawCalls()));
    });
    if (!result.ok) {
      state.SkipWithError(result.error.c_str());
      return;
    }
    // Only the frames of play: the hook also ran while the level loaded.
    const std::size_t skip = buildMs.size() - result.playMs.size();
    buildMs.erase(buildMs.begin(), buildMs.begin() + static_cast<std::ptrdiff_t>(skip));
    buildCpuMs.erase(buildCpuMs.begin(), buildCpuMs.begin() + static_cast<std::ptrdiff_t>(skip));
    drawMs.erase(drawMs.begin(), drawMs.begin() + static_cast<std::ptrdiff_t>(skip));
    const auto build = nubo::FrameStats::Of(buildMs);
    state.SetIterationTime(Sum(buildMs) / 1000);
    state.counters["buildMeanMs"] = build.mean;
    state.counters["buildP99Ms"] = build.p99;
    const auto buildCpu = nubo::FrameStats::Of(buildCpuMs);
    state.counters["cpuBuildMeanMs"] = buildCpu.mean;
    state.counters["cpuBuildP99Ms"] = buildCpu.p99;
    state.counters["drawMeanMs"] = nubo::FrameStats::Of(drawMs).mean;
    state.counters["drawCallsMean"] = calls / static_cast<double>(drawMs.size() + skip);
    state.counters["drawCallsMax"] = mostCalls;
    SetStalls(state, result.stalls);
  }
}
BENCHMARK(DrawListOfHeaviestLevel)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();

/// Loading the heaviest level from the home screen of a fresh launch, with graphics on: the scene
/// switch, the loading bar's frames and the level's building, until the hero takes input and the
/// first frame of play is drawn. Then the same level again, its files already read.
void LoadHeaviestLevel(benchmark::State& state) {
  const std::string levelLine = HeaviestRun().front();
  for (auto _ : state) {
    state.PauseTiming();
    nubo::Driver driver(Options(true));
    std::string error;
    // A returning player, whose title gives way to the home screen rather than the first level.
    driver.Run("set HomeUI.AutoPlay 0", error);
    // The title and then the home screen, every frame drawn, as a player sees them before choosing.
    // Behind the title the game makes ready what every level is played among, a piece a frame:
    // the longest of those frames is reported (the first, which opens the title, aside).
    engine::Engine& game = driver.Game();
    double longestMenuFrame = 0;
    int frame = 0, homeFrames = 0;
    for (; frame < kMostFramesToHome && homeFrames < kFramesAtHome; ++frame) {
      const auto frameStart = Clock::now();
      driver.Run("frames 1", error);
      game.Renderer().Draw();
      if (frame > 0) longestMenuFrame = std::max(longestMenuFrame, MsSince(frameStart));
      if (game.Assets().SceneName() == kHomeScene) ++homeFrames;
    }
    state.counters["longestMenuFrameMs"] = longestMenuFrame;
    if (homeFrames < kFramesAtHome) {
      state.SkipWithError("the title never gave way to the home screen");
      return;
    }
    // A player looks at the title and the home screen for longer than the worker takes to parse
    // the prefabs and rigs.
    game.Assets().WaitForReadAhead();
    state.ResumeTiming();
    auto start = Clock::now();
    double cpuStart = nubo::ThreadCpuMs();
    // The first frame of play is drawn too: atlas pages decode on workers, and that frame is the
    // one that has them on the device.
    const bool ok = driver.Run(levelLine, error);
    game.Renderer().Draw();
    game.Renderer().AwaitPages();  // those the first frame did not draw count too
    const double cold = MsSince(start);
    state.counters["cpuColdMs"] = nubo::ThreadCpuMs() - cpuStart;
    state.SetIterationTime(cold / 1000);
    if (!ok) {
      state.SkipWithError(error.c_str());
      return;
    }
    const std::size_t coldFrames = driver.FrameMs().size();
    start = Clock::now();
    cpuStart = nubo::ThreadCpuMs();
    driver.Run(levelLine, error);
    driver.Game().Renderer().Draw();
    state.counters["warmMs"] = MsSince(start);
    state.counters["cpuWarmMs"] = nubo::ThreadCpuMs() - cpuStart;
    const auto& ms = driver.FrameMs();
    state.counters["longestWarmFrameMs"] =
        *std::max_element(ms.begin() + static_cast<std::ptrdiff_t>(coldFrames), ms.end());
    state.counters["framesToPlay"] = static_cast<double>(ms.size() - coldFrames);
  }
}
BENCHMARK(LoadHeaviestLevel)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

/// From nothing to the first frame drawn: the engine, its subsystems, the save, the first scene.
void LaunchToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Clock::now();
    const double cpuStart = nubo::ThreadCpuMs();
    auto driver = std::make_unique<nubo::Driver>(Options(true));
    engine::Engine& game = driver->Game();
    game.RunFrame(true);
    state.SetIterationTime(MsSince(start) / 1000);
    state.counters["cpuMs"] = nubo::ThreadCpuMs() - cpuStart;
    if (!game.Window().Ok()) {
      state.SkipWithError(game.Window().Error().c_str());
      return;
    }
  }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  // Graphics without a display, the same pixels as a window; no sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
