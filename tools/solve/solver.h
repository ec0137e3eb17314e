#pragma once
/// The solver: finds a winning run for a level by a best-first search over short key presses in the
/// real game. Every search node is a forked copy of the game, paused where its presses left it.

#include <cstdint>
#include <string>

namespace nubo {

struct SolveOptions {
  std::string level = "1";   // a number from 1 (the hidden map included) or MAP/LEVEL
  bool daily = false;        // then `level` is the daily level, 1 (Sunday) to 7
  std::uint64_t seed = 1;    // the game's seed, as nubo-drive's
  double seconds = 900;      // wall-clock budget
  long nodes = 0;            // games played out at most, whatever the clock says; 0 for no cap
  int live = 64;             // the most paused games kept waiting to be expanded
  int parallel = 3;          // nodes expanded at once
  double gameSeconds = 600;  // a run longer than this, in game time, is given up
  bool verbose = false;      // progress on standard error
};

struct SolveResult {
  bool won = false;
  std::string script;  // the run, ready to save as tests/runs/<name>.run
  long nodes = 0;      // games played out
  double runSeconds = 0;
  std::string error;
};

SolveResult Solve(const SolveOptions& options);

/// The driver command that starts the level of `options`: "level N" or "daily N".
std::string StartCommand(const SolveOptions& options);

/// Plays `script` in a fresh game with a fresh save, as the tests do; true when it ends in a victory.
bool Replays(const std::string& script, std::string& error);

}  // namespace nubo
