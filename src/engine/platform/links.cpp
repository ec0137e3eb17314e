/*
 * Checks a link, records it and hands it to an opener program in a child process. Open starts the
 * child without waiting for it and keeps its process id; finished children are collected at the
 * next start and on destruction.
 */
#include "engine/platform/links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

namespace {

constexpr const char* kDesktopOpener = "xdg-open";

bool IsWebLink(std::string_view url) {
  // Whitespace or control characters never belong in a link; refusing them keeps the opener honest.
  if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
    return false;
  const auto colon = url.find("://");
  if (colon == std::string_view::npos || colon + 3 == url.size()) return false;
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https";
}

}  // namespace

Links::Links(Engine& engine, const EngineConfig& config)
    : engine_(engine), opener_(config.window ? kDesktopOpener : "") {}

Links::~Links() { ReapOpeners(); }

bool Links::Open(const std::string& url) {
  if (url.empty()) return false;
  if (!IsWebLink(url)) {
    engine_.Log().Infof("not opened, not a web link: {}", url);
    return false;
  }
  opened_.push_back(url);
  // Without an opener the recorded link is the whole result.
  if (opener_.empty()) return true;
  ReapOpeners();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child reads from /dev/null, so it cannot take input meant for the game.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::string program = opener_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    engine_.Log().Warningf("cannot start {} to open {}", opener_, url);
    // True means the link was accepted and recorded, not that a browser appeared.
    return true;
  }
  running_.push_back(pid);
  return true;
}

// waitpid gives 0 while the child still runs, which keeps its id; a collected child or an error
// drops it.
void Links::ReapOpeners() {
  // Openers hand the link over and exit; collect them without waiting.
  std::erase_if(running_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
