#pragma once
/// Launches of the game with the services' settings pointed at test servers, and frame pumping.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "support/test_engine.h"

namespace testing_support {

inline constexpr const char* kAppId = "com.nubo.test";
inline constexpr const char* kAccessKey = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr const char* kLaunchTime = "2026-03-01T12:00:00";

/// A launch whose settings point the services at these addresses (an empty one is a service the game
/// does not have), with a quiet log and a memory save unless `saveDir` is given. Each process writes a
/// settings file of its own, since tests run in parallel with servers on their own ports.
inline std::unique_ptr<engine::Engine> LaunchServices(const std::string& loggingEndpoint,
                                                      const std::string& remoteConfigUrl,
                                                      const std::string& environment = {},
                                                      const std::string& saveDir = {}) {
  const std::string dir = TempFolder("services");
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/settings.yaml";
  std::ofstream out(file);
  out << "applicationId: " << kAppId << "\n"
      << "gameUris: {"
      << (loggingEndpoint.empty() ? "" : std::string(kAppId) + ": \"" + loggingEndpoint + "\"") << "}\n"
      << "remoteConfigUrl: \"" << remoteConfigUrl << "\"\n"
      << "accessKey: " << kAccessKey << "\n"
      << "environment: \"" << environment << "\"\n";
  out.close();
  auto config = LogicConfig();
  config.settingsFile = file;
  config.now = kLaunchTime;
  config.saveDir = saveDir;
  auto e = std::make_unique<engine::Engine>(config, nubo::RegisterAllComponents);
  e->Log().SetEcho(false);
  return e;
}

using WallSeconds = std::chrono::duration<double>;

/// Runs frames until `done` holds or `limit` real seconds pass; returns the longest frame in seconds.
inline double Pump(engine::Engine& e, const std::function<bool()>& done, double limit = 5) {
  double longest = 0;
  const auto start = std::chrono::steady_clock::now();
  while (!done() && WallSeconds(std::chrono::steady_clock::now() - start).count() < limit) {
    const auto before = std::chrono::steady_clock::now();
    e.RunFrame(false);
    longest = std::max(longest, WallSeconds(std::chrono::steady_clock::now() - before).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return longest;
}

/// Runs frames until no request is in flight and the client has taken the last answers, which it does
/// in the frame after they come.
inline double Settle(engine::Engine& e, double limit = 5) {
  const double longest = Pump(
      e, [&] { return e.Http().Pending() == 0; }, limit);
  RunFrames(e, 2);
  return longest;
}

inline bool Logged(engine::Engine& e, engine::LogLevel level, const std::string& text) {
  for (const auto& line : e.Log().Lines())
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace testing_support
