#pragma once
/// Opens external links (store pages, web pages) in the player's browser.
///
/// Only http and https links are opened; the opener is started directly, never through a shell, so a
/// link cannot run anything. Every link opened is recorded, which is how tests and the driver see them:
/// without a window nothing is started unless an opener is set.

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class Links : public System {
 public:
  Links(Engine& engine, const EngineConfig& config);
  ~Links() override;

  /// Opens an http or https link; false (and nothing opened) for an empty link or any other kind.
  bool Open(const std::string& url);
  /// Every link opened, oldest first.
  const std::vector<std::string>& Opened() const { return opened_; }
  /// The program that opens a link, found on the PATH and given the link as its one argument; empty
  /// records the link only.
  const std::string& Opener() const { return opener_; }
  void SetOpener(std::string program) { opener_ = std::move(program); }

 private:
  void ReapOpeners();

  Engine& engine_;
  std::string opener_;
  std::vector<std::string> opened_;
  std::vector<int> running_;  // process ids of openers not yet reaped
};

}  // namespace engine
