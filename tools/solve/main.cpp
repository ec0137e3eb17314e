// nubo-solve: finds a winning run for a level in the real game, or mends every run a change has broken.
#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "solve/solver.h"

namespace {

// The header becomes part of the saved file, and --broken later replays that file whole, so
// Replays has to accept this line. Seconds are cut, not rounded: 41.9 is written as 41.
std::string Header(const nubo::SolveOptions& options, const nubo::SolveResult& result) {
  std::ostringstream out;
  out << (options.daily ? "# Daily level " : "# Level ") << options.level << ", won with keys alone in "
      << static_cast<int>(result.runSeconds) << " s of play; found by nubo-solve.\n";
  return out.str();
}

/// Solves, checks the run in a fresh game, and writes it. Returns the exit code.
int SolveAndWrite(const nubo::SolveOptions& options, const std::string& out) {
  // Nothing is written until the search has won and the replay agrees. With --broken, a failed
  // attempt therefore leaves the old run file as it was.
  const nubo::SolveResult result = nubo::Solve(options);
  if (!result.won) {
    std::cerr << "level " << options.level << ": " << result.error << " (" << result.nodes << " games)\n";
    return 1;
  }
  std::string why;
  if (!nubo::Replays(result.script, why)) {
    std::cerr << "level " << options.level << ": the run found does not replay: " << why << "\n";
    return 1;
  }
  const std::string text = Header(options, result) + result.script;
  // Only the run itself goes to standard output and all messages go to standard error, so the
  // output can be piped.
  if (out.empty()) {
    std::cout << text;
  } else {
    std::ofstream(out) << text;
    std::cerr << "level " << options.level << ": " << out << " (" << result.nodes << " games, "
              << static_cast<int>(result.runSeconds) << " s of play)\n";
  }
  return 0;
}

/// The level a run starts, from its `level N` or `daily N` line, into `options`; false when it has none.
bool LevelOf(const std::string& script, nubo::SolveOptions& options) {
  // The whole line must match: "daily 3" sets daily and level "3", while "level 3 x" and the
  // header's "# Level 3" are passed over. The trailing \s* also takes a carriage return. The first
  // matching line wins.
  static const std::regex kLevel(R"(^(level|daily) (\S+)\s*$)");
  std::istringstream in(script);
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (!std::regex_match(line, match, kLevel)) continue;
    // Both fields are set together, so a daily flag left from an earlier file does not carry over
    // to this one.
    options.daily = match[1] == "daily";
    options.level = match[2];
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app{"Finds a winning run for a level by searching over key presses in the real game."};
  nubo::SolveOptions options;
  std::string out, broken;
  app.add_option("LEVEL", options.level,
                 "the level: a number from 1 (the hidden map included) or MAP/LEVEL, as 2_The_Desert/1_Lv");
  app.add_flag("--daily", options.daily, "LEVEL is a daily level, 1 (Sunday) to 7");
  app.add_option("--out", out, "where to write the run (default: standard output)");
  app.add_option("--broken", broken, "replay every run in this folder and solve again those that fail");
  app.add_option("--seconds", options.seconds, "wall-clock budget of one search");
  app.add_option("--nodes", options.nodes, "games played out at most in one search (0: no cap)");
  app.add_option("--live", options.live, "paused games kept waiting");
  app.add_option("--parallel", options.parallel, "games expanded at once");
  app.add_option("--seed", options.seed, "seed of the game's randomness");
  app.add_flag("-v,--verbose", options.verbose, "progress on standard error");
  CLI11_PARSE(app, argc, argv);
  // Set before any game starts, and only when the caller has not chosen drivers, so that searches
  // need neither a display nor a sound device.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  // LEVEL is not a required option, because with --broken the levels come from the run files.
  if (broken.empty()) return SolveAndWrite(options, out);

  int failed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(broken)) {
    if (entry.path().extension() != ".run") continue;
    std::ifstream in(entry.path());
    std::stringstream script;
    script << in.rdbuf();
    std::string why;
    // Runs that still win are left untouched.
    if (nubo::Replays(script.str(), why)) continue;
    const bool known = LevelOf(script.str(), options);
    std::cerr << entry.path().filename().string() << " no longer wins: " << why;
    if (!known) {
      std::cerr << entry.path().filename().string() << ": no level line to solve again\n";
      ++failed;
      continue;
    }
    // Search settings from the command line apply to every file; only level and daily change. The
    // comparison adds 0 or 1, so one failure is counted and the loop goes on to the next file.
    failed += SolveAndWrite(options, entry.path().string()) != 0;
  }
  return failed == 0 ? 0 : 1;
} catch (const std::exception& e) {
  // A fault that escapes is reported as one line, not as an abort.
  std::cerr << "nubo-solve: " << e.what() << "\n";
  return 1;
}
