#pragma once
/// Data files parsed on a worker before they are first needed. Included only by the engine's own
/// readers (prefabs, rigs), which take a file's parsed text from here the first time they load it.

#include <yaml-cpp/yaml.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

/// Reads and parses every .yaml file under some data folders on a worker, from the end of the frame
/// it was asked for in (see Assets::EndFrame). The game's thread takes each parsed file once; a file
/// it asks for before the worker reached it is left to the asker, and one that does not parse is
/// left too, so that the reader that loads it reports its fault.
class ReadAhead {
 public:
  /// Nothing is read until Begin.
  ReadAhead(std::string dataDir, std::vector<std::string> folders);
  /// Stops the worker between two files and waits for it.
  ~ReadAhead() = default;
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  /// The parsed text of `file` (relative to the data folder) if the worker has it; after this the
  /// worker leaves that file alone.
  std::optional<YAML::Node> Take(const std::string& file);
  /// Starts the worker, once; the files are read as they are then.
  void Begin();
  /// Blocks until the worker has read every file (starting it if it was not).
  void Wait();

 private:
  void Run(const std::stop_token& stop, const std::string& dataDir, const std::vector<std::string>& folders);

  std::string dataDir_;
  std::vector<std::string> folders_;
  std::mutex mutex_;
  std::unordered_map<std::string, YAML::Node> parsed_;  // guarded by mutex_
  std::unordered_set<std::string> claimed_;             // guarded by mutex_
  std::jthread worker_;                                 // last, so that it stops before the rest goes
};

}  // namespace engine
