/*
 * Walks folders for .yaml files, parses them on one worker thread and holds each tree in a map
 * until a caller takes it. Take and Run share parsed_ and claimed_ under mutex_; reading and
 * parsing happen outside the lock, so Take does not wait on the disk.
 */
#include "engine/assets/read_ahead.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {

ReadAhead::ReadAhead(std::string dataDir, std::vector<std::string> folders)
    : dataDir_(std::move(dataDir)), folders_(std::move(folders)) {}

void ReadAhead::Begin() {
  if (worker_.joinable() || folders_.empty()) return;
  // Emptying folders_ keeps a Begin after Wait from starting a second run, since a joined thread
  // is no longer joinable.
  worker_ = std::jthread([this, folders = std::exchange(folders_, {})](const std::stop_token& stop) {
    Run(stop, dataDir_, folders);
  });
}

std::optional<YAML::Node> ReadAhead::Take(const std::string& file) {
  const std::lock_guard lock(mutex_);
  // Claimed even on a miss, so the worker does not later store a tree for a file the caller loads
  // itself.
  claimed_.insert(file);
  auto it = parsed_.find(file);
  if (it == parsed_.end()) return std::nullopt;
  YAML::Node node = it->second;
  parsed_.erase(it);
  return node;
}

void ReadAhead::Wait() {
  Begin();
  if (worker_.joinable()) worker_.join();
}

// On the worker: touches only the files and what the mutex guards. A parsed tree is handed over
// whole, and the worker keeps no part of it.
void ReadAhead::Run(const std::stop_token& stop, const std::string& dataDir,
                    const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const std::string& folder : folders) {
    std::error_code ec;
    const fs::path root = dataDir + "/" + folder;
    // A missing folder sets ec and simply adds no files.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".yaml" && it->is_regular_file(ec))
        files.push_back(folder + "/" + it->path().lexically_relative(root).generic_string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    if (stop.stop_requested()) return;
    {
      const std::lock_guard lock(mutex_);
      if (claimed_.contains(file)) continue;
    }
    std::ifstream in(dataDir + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) continue;
    YAML::Node node;
    try {
      node = YAML::Load(text.str());
    } catch (const YAML::Exception&) {
      continue;
    }
    const std::lock_guard lock(mutex_);
    // Checked again because Take may have claimed the file while it was being parsed unlocked.
    if (!claimed_.contains(file)) parsed_.emplace(file, node);
  }
}

}  // namespace engine
