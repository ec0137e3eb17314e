#pragma once
/// The persistent key-value store of integers, floats and strings.
///
/// Reads come from memory. Writes mark a key dirty; Flush writes the dirty keys to the save file in one
/// transaction, so a flush is cheap enough for a setter to call each time. Once Flush returns, a value
/// survives the process being killed. The write-ahead log is folded back into the file only at scene
/// changes and at shutdown, where the pause is not felt.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/engine.h"

namespace engine {

/// One stored value: an integer, a float or a string.
using StoredValue = std::variant<int, float, std::string>;

class SettingsStore : public System {
 public:
  SettingsStore(Engine& engine, const EngineConfig& config);
  ~SettingsStore() override;

  bool HasKey(const std::string& key) const;
  /// The stored value, or `fallback` when the key is missing or holds another type.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  /// Any stored value, whatever its type; nullopt when missing.
  std::optional<StoredValue> Get(const std::string& key) const;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void Set(const std::string& key, StoredValue value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Writes every change since the last flush to the save file.
  void Flush();
  /// Each changed key with its new value; nullopt marks a deletion.
  using Changes = std::map<std::string, std::optional<StoredValue>>;
  /// Hears of every flush to the file: once with the changes about to be written (`clearAll` when
  /// every older key goes first), then once more, with `committed` true, when they have been
  /// committed and would survive the process being killed. Tools use it to know what must survive.
  using FlushWatcher = std::function<void(const Changes& changes, bool clearAll, bool committed)>;
  void SetFlushWatcher(FlushWatcher watcher) { watcher_ = std::move(watcher); }
  /// False when the store lives in memory only (no save folder, or one that cannot be written).
  bool OnDisk() const;
  /// Transactions written to the save file so far, and write-ahead-log checkpoints among them. A
  /// transaction appends to the log without waiting for the disk; a checkpoint does wait, and belongs
  /// at scene changes only.
  std::uint64_t Writes() const { return writes_; }
  std::uint64_t Checkpoints() const { return checkpoints_; }

  void SceneChanging() override;

 private:
  struct Db;
  void Open(const std::string& saveDir);
  void Checkpoint(bool truncate);
  void GoMemoryOnly(const std::string& why);

  Engine& engine_;
  std::map<std::string, StoredValue> values_;
  // Keys changed since the last flush; nullopt marks a deletion.
  Changes dirty_;
  bool clearAll_ = false;
  std::unique_ptr<Db> db_;
  std::uint64_t writes_ = 0, checkpoints_ = 0;
  FlushWatcher watcher_;
};

}  // namespace engine
