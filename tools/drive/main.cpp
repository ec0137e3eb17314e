// nubo-drive: runs the real game without a window, as fast as it can, from a script or standard input.
#include <CLI/CLI.hpp>
#include <exception>
#include <fstream>
#include <iostream>

#include "drive/driver.h"

// The function try block spans option parsing and the driver's whole life. Exit code 2 stands for
// a bad size or an unreadable script file, 1 for a failed script or an escaped exception.
int main(int argc, char** argv) try {
  CLI::App app{"Runs the game without a window from a script of commands."};
  nubo::DriverOptions options;
  std::string size = "1280x720";
  std::string script;
  app.add_option("--save", options.saveDir, "save folder (default: a fresh temporary one)");
  app.add_option("--seed", options.seed, "seed of the game's randomness");
  app.add_option("--now", options.now, "local date and time at launch, advancing with the frames");
  app.add_option("--size", size, "screen size in pixels, WIDTHxHEIGHT");
  app.add_option("--settings", options.settingsFile, "a settings file overriding assets/settings.yaml");
  app.add_option("--flush-log", options.flushLog,
                 "a file that hears of every flush of the save, as JSON lines");
  app.add_option("SCRIPT", script, "script file (default: standard input)");
  CLI11_PARSE(app, argc, argv);
  // sscanf must fill both numbers: "1280x720" gives 2, while "1280" gives 1 and is refused, as are
  // zero and negative sizes.
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
      options.height <= 0) {
    std::cerr << "--size expects WIDTHxHEIGHT, not " << size << "\n";
    return 2;
  }
  // SDL reads these variables when it starts up, so they are set before the driver exists. A value
  // already in the environment is respected.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  nubo::Driver driver(options);
  // Without a script file, commands are read from standard input as they arrive.
  if (script.empty()) return driver.RunScript(std::cin, std::cout, std::cerr);
  std::ifstream in(script);
  if (!in) {
    std::cerr << "cannot read " << script << "\n";
    return 2;
  }
  return driver.RunScript(in, std::cout, std::cerr);
} catch (const std::exception& e) {
  // A fault that escapes is reported as one line, not as an abort.
  std::cerr << "nubo-drive: " << e.what() << "\n";
  return 1;
}
