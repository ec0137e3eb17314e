/*
 * Keeps settings in a map in memory and mirrors them to an SQLite file. Reads use the map alone;
 * changes go to the map and to a queue, which Flush writes as one transaction. The write-ahead log
 * is copied into the main file on scene changes and on destruction, as automatic checkpoints are
 * off. When the file cannot be opened or written, the database is dropped and the store carries on
 * in memory. A damaged file is moved aside and opening is tried once more.
 */
#include "engine/platform/settings_store.h"

#include <sqlite3.h>

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";
// A damaged file is renamed to this stem, with a number added when an earlier one is still there.
constexpr const char* kDamagedStem = "settings.damaged";
// How long to wait for another process that holds the file (a second copy of the game), in ms.
constexpr int kBusyTimeoutMs = 1000;

// The value column has no declared type, so SQLite keeps each value as an integer, a float or text
// just as it was bound. Loading relies on this to restore the right type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

bool IsDamage(int code) {
  // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
  // and 267 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Thrown inside Open to tell a damaged file from one that cannot be written.
struct OpenFailure {
  int code;
  std::string message;
};

}  // namespace

// Owns the connection and its prepared statements. Members still null are fine for the destructor,
// so an opening that throws halfway cleans up after itself.
struct SettingsStore::Db {
  sqlite3* handle = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* clear = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Db() {
    // Statements are finalized before the connection they belong to is closed.
    for (sqlite3_stmt* s : {upsert, remove, clear, begin, commit, rollback}) sqlite3_finalize(s);
    sqlite3_close_v2(handle);
  }

  [[noreturn]] void Fail(int code) const {
    // SQLite usually hands out a handle even when opening fails, and the message is read from it.
    // It is copied into the exception before the handle is closed.
    throw OpenFailure{code, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code)};
  }
  void Exec(const char* sql) const {
    char* error = nullptr;
    const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
      // The message belongs to SQLite, so it is copied before being freed.
      std::string message = error ? error : sqlite3_errstr(rc);
      sqlite3_free(error);
      throw OpenFailure{rc, message};
    }
  }
  sqlite3_stmt* Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (const int rc = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        rc != SQLITE_OK)
      Fail(rc);
    return statement;
  }
  // Runs a prepared statement to its end; returns the result code (SQLITE_DONE when all went well).
  static int Run(sqlite3_stmt* statement) {
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    // The reset makes the statement ready for its next run, also after an error. It leaves the
    // bindings in place; Flush clears those itself.
    sqlite3_reset(statement);
    return rc;
  }
};

SettingsStore::SettingsStore(Engine& engine, const EngineConfig& config) : engine_(engine) {
  // Without a save folder nothing is opened and no warning is logged; the store simply works in
  // memory.
  if (!config.saveDir.empty()) Open(config.saveDir);
}

SettingsStore::~SettingsStore() {
  // Nothing may escape a destructor: what cannot be written on the way out is lost with this launch
  // only, as after a kill.
  try {
    // The flush comes first, so that the last changes are in the log when the checkpoint copies
    // it.
    Flush();
    Checkpoint(true);
  } catch (const std::exception&) {
  }
}

// ---- Reading, from memory

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::optional<StoredValue> SettingsStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// The stored type must match: a value set as a float gives the fallback here, not a rounded
// number. GetFloat and GetString are as strict.
int SettingsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

// ---- Writing, to memory until the next flush

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

// The queue holds one entry per key, so setting 3 and then 5 before a flush writes a single row
// with 5.
void SettingsStore::Set(const std::string& key, StoredValue value) {
  values_[key] = value;
  dirty_[key] = std::move(value);
}

void SettingsStore::DeleteKey(const std::string& key) {
  // An empty optional in the queue means that the row is to be deleted. A key that is not there
  // queues nothing.
  if (values_.erase(key) != 0) dirty_[key] = std::nullopt;
}

// Queued changes are dropped because the clear covers them. Values set afterwards are queued
// again, and Flush writes them after the clear.
void SettingsStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

bool SettingsStore::OnDisk() const { return db_ != nullptr; }

void SettingsStore::Flush() {
  if (!db_) {
    // The values remain in the map; emptying the queue keeps it from growing when there is no
    // file.
    dirty_.clear();
    clearAll_ = false;
    return;
  }
  if (dirty_.empty() && !clearAll_) return;
  ++writes_;
  // The watcher hears of the changes before they are written and again, with its last argument
  // true, after the commit. A failed write brings no second call.
  if (watcher_) watcher_(dirty_, clearAll_, false);
  Db& db = *db_;
  int rc = Db::Run(db.begin);
  // The clear must run before the rows, or it would delete values set since DeleteAll.
  if (rc == SQLITE_DONE && clearAll_) rc = Db::Run(db.clear);
  for (const auto& [key, value] : dirty_) {
    if (rc != SQLITE_DONE) break;
    sqlite3_stmt* s = value ? db.upsert : db.remove;
    // SQLITE_STATIC means SQLite does not copy the bytes. They live in the queue, which must stay
    // unchanged until the statement has run and its bindings are cleared.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(s, 2, *i);
      } else if (const float* f = std::get_if<float>(&*value)) {
        sqlite3_bind_double(s, 2, *f);
      } else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    rc = Db::Run(s);
    sqlite3_clear_bindings(s);
  }
  if (rc == SQLITE_DONE) rc = Db::Run(db.commit);
  if (rc != SQLITE_DONE) {
    // The text is copied now because the rollback would replace it and GoMemoryOnly closes the
    // connection. From then on db refers to a destroyed object.
    const std::string why = sqlite3_errmsg(db.handle);
    Db::Run(db.rollback);
    GoMemoryOnly(why);
  } else if (watcher_) {
    watcher_({}, false, true);
  }
  // The queue is emptied after a failure too, as the store no longer has a file to write to.
  dirty_.clear();
  clearAll_ = false;
}

void SettingsStore::SceneChanging() { Checkpoint(false); }

void SettingsStore::Checkpoint(bool truncate) {
  if (!db_) return;
  ++checkpoints_;
  // PASSIVE copies what it can without waiting for other users of the file. TRUNCATE may wait for
  // them, up to the busy timeout, and cuts the log to zero length. The result can be ignored:
  // whatever is not copied stays in the log and is read at the next opening.
  const int mode = truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE;
  sqlite3_wal_checkpoint_v2(db_->handle, nullptr, mode, nullptr, nullptr);
}

void SettingsStore::GoMemoryOnly(const std::string& why) {
  db_.reset();
  // Once per launch: after this nothing more is written, so nothing more can fail.
  engine_.Log().Warningf("settings are kept in memory only and will not be saved: {}", why);
}

// ---- Opening

namespace {

// Renames the damaged file and its log out of the way; the player's data is never deleted.
std::string SetAside(const fs::path& dir) {
  fs::path target;
  // Finds the first free name: settings.damaged.db, then settings.damaged-2.db, and so on.
  for (int n = 1;; ++n) {
    target = dir / (std::string(kDamagedStem) + (n == 1 ? "" : "-" + std::to_string(n)) + ".db");
    if (!fs::exists(target)) break;
  }
  const fs::path file = dir / kFileName;
  // SQLite finds a log by the database's full name plus a suffix, so settings.db-wal becomes
  // settings.damaged.db-wal. The log stays with its file and cannot be taken for that of the new
  // one.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    fs::path side = file;
    side += suffix;
    fs::path sideTarget = target;
    sideTarget += suffix;
    if (fs::exists(side, ignored)) fs::rename(side, sideTarget, ignored);
  }
  std::error_code error;
  fs::rename(file, target, error);
  // Only the main file's rename decides; an empty name tells the caller that it failed.
  return error ? std::string() : target.filename().string();
}

}  // namespace

void SettingsStore::Open(const std::string& saveDir) {
  const fs::path dir(saveDir);
  const fs::path file = dir / kFileName;
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) {
    GoMemoryOnly(fmt::format("cannot make the folder {}: {}", saveDir, error.message()));
    return;
  }

  // Works on local objects and hands them to the members as its last step, so a throw leaves the
  // store as it was and closes the file.
  auto attempt = [&] {
    auto db = std::make_unique<Db>();
    if (const int rc =
            sqlite3_open_v2(file.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK)
      db->Fail(rc);
    sqlite3_extended_result_codes(db->handle, 1);
    sqlite3_busy_timeout(db->handle, kBusyTimeoutMs);
    // The first statement that reads the file tells a damaged one.
    {
      sqlite3_stmt* check = db->Prepare("PRAGMA quick_check");
      const int rc = sqlite3_step(check);
      const bool ok = rc == SQLITE_ROW &&
                      std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
      sqlite3_finalize(check);
      // quick_check can finish normally and still report problems as rows. Such a result is turned
      // into SQLITE_CORRUPT so that the handler below treats it as damage.
      if (!ok) throw OpenFailure{rc == SQLITE_ROW ? SQLITE_CORRUPT : rc, "the file failed its check"};
    }
    sqlite3_stmt* mode = db->Prepare("PRAGMA journal_mode=WAL");
    const int rc = sqlite3_step(mode);
    const bool wal = rc == SQLITE_ROW &&
                     std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
    if (!wal) throw OpenFailure{rc == SQLITE_ROW ? SQLITE_READONLY : rc, "the save cannot keep a log"};
    // NORMAL in WAL mode loses nothing committed when the process dies; only a power cut can.
    db->Exec("PRAGMA synchronous=NORMAL");
    // Checkpoints take milliseconds, so they wait for scene changes.
    db->Exec("PRAGMA wal_autocheckpoint=0");
    db->Exec(kSchema);

    std::map<std::string, StoredValue> loaded;
    sqlite3_stmt* all = db->Prepare("SELECT key, value FROM kv");
    int step;
    while ((step = sqlite3_step(all)) == SQLITE_ROW) {
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)),
                      static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
      switch (sqlite3_column_type(all, 1)) {
        case SQLITE_INTEGER:
          loaded[key] = static_cast<int>(sqlite3_column_int64(all, 1));
          break;
        case SQLITE_FLOAT:
          loaded[key] = static_cast<float>(sqlite3_column_double(all, 1));
          break;
        case SQLITE_TEXT:
          loaded[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(all, 1)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(all, 1)));
          break;
        default:
          break;
      }
    }
    sqlite3_finalize(all);
    if (step != SQLITE_DONE) db->Fail(step);

    db->upsert = db->Prepare("INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)");
    db->remove = db->Prepare("DELETE FROM kv WHERE key = ?1");
    db->clear = db->Prepare("DELETE FROM kv");
    // IMMEDIATE takes the write lock at the start, so a second process holding it shows up here,
    // after the busy timeout, and not midway through the rows.
    db->begin = db->Prepare("BEGIN IMMEDIATE");
    db->commit = db->Prepare("COMMIT");
    db->rollback = db->Prepare("ROLLBACK");
    values_ = std::move(loaded);
    db_ = std::move(db);
  };

  try {
    attempt();
    return;
  } catch (const OpenFailure& failure) {
    // A locked or read-only file may be perfectly good, so only real damage gets it renamed.
    if (!IsDamage(failure.code)) {
      GoMemoryOnly(fmt::format("cannot write {}: {}", file.string(), failure.message));
      return;
    }
    // The failed attempt has already closed its connection, so the file is no longer open here
    // when it is renamed.
    const std::string aside = SetAside(dir);
    if (aside.empty()) {
      GoMemoryOnly(fmt::format("{} is damaged and cannot be moved aside", file.string()));
      return;
    }
    engine_.Log().Warningf("the save {} was damaged ({}); it is kept as {} and the game starts afresh",
                           file.string(), failure.message, aside);
  }
  // This attempt creates a new file. Any failure now, damage included, ends in memory-only mode,
  // so there is no endless retry.
  try {
    attempt();
  } catch (const OpenFailure& failure) {
    GoMemoryOnly(fmt::format("cannot write {}: {}", file.string(), failure.message));
  }
}

}  // namespace engine
