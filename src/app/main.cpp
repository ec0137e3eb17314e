// The game: a window, the frame loop at 60 frames a second, and the save in the player's data folder.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace {

/// A late window runs at most this many frames before it draws; beyond that the game slows down.
constexpr int kMaxCatchUpFrames = 5;

std::string DefaultSaveDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/nubo";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/nubo";
  return {};
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app{"Nubo: a side-scrolling platform game."};
  engine::EngineConfig config;
  config.window = true;
  config.saveDir = DefaultSaveDir();
  std::string size = "1280x720";
  app.add_option("--save", config.saveDir, "save folder (default: ~/.local/share/nubo)");
  app.add_option("--size", size, "window size in pixels, WIDTHxHEIGHT");
  app.add_option("--settings", config.settingsFile, "a settings file overriding the shipped one");
  app.set_version_flag("--version", std::string("nubo ") + NUBO_VERSION);
  CLI11_PARSE(app, argc, argv);
  if (std::sscanf(size.c_str(), "%dx%d", &config.width, &config.height) != 2 || config.width <= 0 ||
      config.height <= 0) {
    std::cerr << "nubo: --size expects WIDTHxHEIGHT, not " << size << "\n";
    return 2;
  }
  if (!config.saveDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config.saveDir, ec);  // an unwritable folder is handled by the store
  }

  auto game = nubo::MakeEngine(config);
  if (!game->Window().Ok()) return 1;  // the window has logged its one line
  nubo::StartGame(*game);

  using Clock = std::chrono::steady_clock;
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::kFrameTime));
  auto next = Clock::now();
  while (!game->QuitRequested()) {
    int ran = 0;
    while (Clock::now() >= next && ran < kMaxCatchUpFrames && !game->QuitRequested()) {
      game->RunFrame(false);
      next += frame;
      ++ran;
    }
    if (ran == kMaxCatchUpFrames) next = Clock::now();  // too far behind: slow down rather than spiral
    if (ran > 0) game->Renderer().Draw();
    std::this_thread::sleep_until(next);
  }
  return 0;
} catch (const std::exception& e) {
  // A fault that escapes is reported as one line, not as an abort.
  std::cerr << "nubo: " << e.what() << "\n";
  return 1;
}
