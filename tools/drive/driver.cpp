/*
 * Plays the game from text commands: Run splits a line into words, and the first word picks what
 * is done to the engine. The engine is built lazily, so settings given by earlier `set` lines are
 * queued and stored before the game starts. Commands mostly advance the game through Frame, which
 * times each frame it runs for `stats` to summarise. Commands that wait test a condition between
 * frames and give up after a frame budget, so their limits count game time, not clock time.
 * Failure travels as false plus an error text, and RunScript stops at the first one.
 */
#include "drive/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/game.h"
#include "data/daily_challenge_data.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/hack_settings.h"
#include "drive/monkey.h"
#include "drive/way_home.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {

namespace {

// Limits in game seconds, which SecondsToFrames turns into frame counts, so a slow machine gets as
// many tries as a fast one.
constexpr float kDefaultUntilSeconds = 60;
constexpr float kTapWaitSeconds = 15;
/// The monkey draws one frame in this many.
constexpr int kMonkeyDrawEvery = 60;
constexpr const char* kGameplayScene = "scenes/gameplay";
constexpr const char* kDailyScene = "scenes/daily_challenge";
/// Daily levels are started on the week of this Sunday, at noon, so that a run replays on any date.
/// Pixels of a whole-room picture's height, and the widest picture drawn.
constexpr int kRoomShotHeight = 720, kRoomShotMaxWidth = 16384;
// 1 March 2026 is a Sunday, so day 1 falls on the 1st and day 7 on Saturday the 7th, with no carry
// into another month.
constexpr int kDailyYear = 2026, kDailyMonth = 3, kDailySunday = 1, kDailyHour = 12;

// Splits on runs of whitespace, so a blank line gives an empty list and repeated spaces give no
// empty words.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The whole text must be a number: "1.5" passes, while "1.5s", "+1" and an empty text fail. The
// isfinite test is there because from_chars also reads "inf" and "nan". After a failure `out` may
// already have changed, as with "1.5s".
bool ParseFloat(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

// Base 10, with the whole text used up: "12" passes, "1.5" fails and leaves the caller free to try
// ParseFloat. A number too large for long long fails as well.
bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

/// A screen counts once it is shown, not merely active.
bool ShownEnough(const engine::Component& c) {
  // One sibling component that is presentable but not yet shown is enough to refuse; an object
  // without such components counts as shown.
  for (const auto& other : c.GetObject().Components())
    if (auto* p = dynamic_cast<const engine::Presentable*>(other.get()); p && !p->Shown()) return false;
  return true;
}

// The first active text source in component order wins. Having none is kept apart from showing an
// empty text: Dump leaves the field out only in the first case.
std::optional<std::string> ShownText(const engine::Object& o) {
  for (const auto& c : o.Components())
    if (auto* t = dynamic_cast<const engine::TextSource*>(c.get()); t && c->IsActive())
      return t->DisplayedText();
  return std::nullopt;
}

}  // namespace

// Each thread has its own such clock, so a difference means something only between two readings on
// the same thread, as Frame takes them. 2 s and 500000 ns give 2000.5.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

namespace {

// Rounds to the nearest frame, because a float division may land just below a whole number and
// truncation would then lose a frame.
int SecondsToFrames(float seconds) { return static_cast<int>(std::lround(seconds / engine::kFrameTime)); }

}  // namespace

// Launches nothing yet, which leaves room for `set` lines. Answers go to standard output until
// SetOutput or RunScript names another stream.
Driver::Driver(DriverOptions options) : options_(std::move(options)), out_(&std::cout) {}

Driver::~Driver() {
  // The order matters: the monkey works on the engine and goes first, and the engine goes before
  // its save folder is deleted.
  monkey_.reset();
  engine_.reset();
  // Set only when PrepareSave made the folder itself, so a folder named in the options is not
  // deleted. The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!tempSave_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempSave_, ec);
  }
}

// Order of precedence: memorySave gives an empty path even if a folder is named, then comes the
// named folder, then a new temporary one.
std::string Driver::PrepareSave() {
  if (options_.memorySave) return {};
  if (!options_.saveDir.empty()) return options_.saveDir;
  std::string pattern = (std::filesystem::temp_directory_path() / "nubo-save-XXXXXX").string();
  // mkdtemp creates the folder and overwrites the six X in place, so `pattern` must be writable
  // and afterwards holds the real name.
  if (!mkdtemp(pattern.data())) return {};
  tempSave_ = pattern;
  return tempSave_;
}

bool Driver::Launch(std::string& error) {
  if (engine_) return true;
  engine::EngineConfig config;
  config.saveDir = PrepareSave();
  config.seed = options_.seed;
  config.now = options_.now;
  config.width = options_.width;
  config.height = options_.height;
  config.settingsFile = options_.settingsFile;
  config.assetDir = options_.assetDir;
  config.graphics = options_.graphics;
  config.audio = options_.audio;
  config.window = false;
  engine_ = MakeEngine(config);
  if (options_.graphics && !engine_->Window().Ok()) {
    error = engine_->Window().Error();
    return false;
  }
  // The watcher goes on before the queued settings are written, so that their flush reaches the
  // log too.
  WatchFlushes();
  auto& store = engine_->Settings();
  // The text decides the type, narrowest first: "3" is stored as an int, "3.5" as a float, "abc"
  // as a string, and null deletes the key. Trying floats first would take the whole numbers as
  // well. The queue keeps script order, so the later of two values for one key wins.
  for (const auto& [key, value] : pendingSets_) {
    long long i = 0;
    float f = 0;
    if (value == "null")
      store.DeleteKey(key);
    else if (ParseInt(value, i))
      store.SetInt(key, static_cast<int>(i));
    else if (ParseFloat(value, f))
      store.SetFloat(key, f);
    else
      store.SetString(key, value);
  }
  store.Flush();
  pendingSets_.clear();
  // Comes last, so that the game's first reads of the store already find the queued settings.
  StartGame(*engine_);
  return true;
}

void Driver::WatchFlushes() {
  if (options_.flushLog.empty()) return;
  // Append mode keeps what earlier runs wrote to the same log.
  flushLog_.open(options_.flushLog, std::ios::app);
  // The callback uses `this` and flushLog_, so the engine must not outlive the driver's members;
  // the destructor resets it while they still exist.
  engine_->Settings().SetFlushWatcher(
      [this](const engine::SettingsStore::Changes& changes, bool clearAll, bool committed) {
        nlohmann::json line;
        if (committed) {
          line["committed"] = true;
        } else {
          nlohmann::json values = nlohmann::json::object();
          // A change without a value is written as null rather than skipped, so that a reader can
          // tell it from a key this flush did not touch.
          for (const auto& change : changes) {
            const std::string& key = change.first;
            if (change.second)
              std::visit([&](const auto& v) { values[key] = v; }, *change.second);
            else
              values[key] = nullptr;
          }
          line["flush"] = std::move(values);
          line["clear"] = clearAll;
        }
        // Flushed line by line: a killed game leaves every line it wrote.
        flushLog_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
      });
}

// A reference cannot carry a launch error, so the text goes to standard error instead.
engine::Engine& Driver::Game() {
  std::string error;
  if (!Launch(error)) std::cerr << error << "\n";
  return *engine_;
}

// Needs a launched engine; unlike Game() it does not start one. Both lists gain one entry a frame,
// so the same index means the same frame in each. The hook runs after both readings and so does
// not count in either.
void Driver::Frame() {
  const double cpuStart = ThreadCpuMs();
  const auto start = std::chrono::steady_clock::now();
  engine_->RunFrame(false);
  const auto end = std::chrono::steady_clock::now();
  frameMs_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  frameCpuMs_.push_back(ThreadCpuMs() - cpuStart);
  if (frameHook_) frameHook_();
}

bool Driver::Run(const std::string& rawLine, std::string& error) {
  // Cutting at the first '#' comes before everything else, so a `set` value cannot hold that
  // character. Without one, find gives npos and the line stays whole.
  std::string line = rawLine.substr(0, rawLine.find('#'));
  const auto words = Split(line);
  if (words.empty()) return true;
  const std::string& cmd = words[0];
  // `words` includes the command itself, so n arguments need n + 1 words: `set KEY` has two words
  // and fails need(2). Surplus words are not reported.
  auto need = [&](std::size_t n, const char* usage) {
    if (words.size() < n + 1) {
      error = std::string("usage: ") + usage;
      return false;
    }
    return true;
  };

  if (cmd == "set") {
    if (!need(2, "set KEY VALUE")) return false;
    // The value is the rest of the line, so that texts may hold spaces.
    const auto at = line.find(words[1]) + words[1].size();
    std::string value = line.substr(line.find_first_not_of(' ', at));
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
    if (!engine_) {
      pendingSets_.emplace_back(words[1], value);
      return true;
    }
    pendingSets_.emplace_back(words[1], value);
    auto& store = engine_->Settings();
    long long i = 0;
    float f = 0;
    if (value == "null")
      store.DeleteKey(words[1]);
    else if (ParseInt(value, i))
      store.SetInt(words[1], static_cast<int>(i));
    else if (ParseFloat(value, f))
      store.SetFloat(words[1], f);
    else
      store.SetString(words[1], value);
    // Each `set` on a running game makes a flush of its own, whereas the queued ones share the
    // single flush in Launch.
    store.Flush();
    pendingSets_.clear();
    return true;
  }

  // Everything below acts on a running game. Even an unknown command launches it before being
  // refused at the end of the chain.
  if (!Launch(error)) return false;
  engine::Engine& game = *engine_;

  if (cmd == "frames" || cmd == "wait" || cmd == "realtime") {
    if (!need(1, "frames N | wait SECONDS | realtime SECONDS")) return false;
    float amount = 0;
    if (!ParseFloat(words[1], amount) || amount < 0) {
      error = "expected a number, not '" + words[1] + "'";
      return false;
    }
    // `frames` drops the fraction, so `frames 2.9` runs two; the other two commands convert
    // seconds by rounding.
    const int frames = cmd == "frames" ? static_cast<int>(amount) : SecondsToFrames(amount);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames && !game.QuitRequested(); ++i) {
      Frame();
      // Each deadline is reckoned from the common start, not from the previous frame, so the time
      // lost on a slow frame is made up by shorter sleeps and no drift builds up.
      if (cmd == "realtime")
        std::this_thread::sleep_until(start + std::chrono::duration<double>((i + 1) * engine::kFrameTime));
    }
    return true;
  }
  if (cmd == "until") {
    if (!need(1, "until CLASS [SECONDS]")) return false;
    float seconds = kDefaultUntilSeconds;
    if (words.size() > 2 && !ParseFloat(words[2], seconds)) {
      error = "expected seconds, not '" + words[2] + "'";
      return false;
    }
    return Until(words[1], seconds, error);
  }
  if (cmd == "key") {
    if (!need(2, "key NAME down|up")) return false;
    if (words[2] != "down" && words[2] != "up") {
      error = "expected down or up, not '" + words[2] + "'";
      return false;
    }
    game.Input().KeyEvent(words[1], words[2] == "down");
    return true;
  }
  if (cmd == "touch") {
    if (!need(4, "touch FINGER down|move|up X Y")) return false;
    long long finger = 0;
    float x = 0, y = 0;
    if (!ParseInt(words[1], finger) || !ParseFloat(words[3], x) || !ParseFloat(words[4], y)) {
      error = "expected a finger number and pixel coordinates";
      return false;
    }
    using Phase = engine::Input::Touch::Phase;
    Phase phase;
    if (words[2] == "down")
      phase = Phase::Began;
    else if (words[2] == "move")
      phase = Phase::Moved;
    else if (words[2] == "up")
      phase = Phase::Ended;
    else {
      error = "expected down, move or up, not '" + words[2] + "'";
      return false;
    }
    // `tap` uses finger 0, so a touch meant to stay down across a `tap` needs another number.
    game.Input().TouchEvent(static_cast<int>(finger), phase, {x, y});
    return true;
  }
  if (cmd == "tap") {
    if (!need(1, "tap PATH")) return false;
    return Tap(words[1], error);
  }
  if (cmd == "get") {
    if (!need(1, "get KEY")) return false;
    // Starts as JSON null, so a missing key prints null and is no error. The stored type shows in
    // the answer: a string comes out in quotes.
    nlohmann::json answer;
    if (auto v = game.Settings().Get(words[1])) {
      std::visit([&](const auto& value) { answer = value; }, *v);
    }
    *out_ << answer.dump() << "\n";
    return true;
  }
  if (cmd == "dump") {
    Dump(words.size() > 1 ? words[1] : "");
    return true;
  }
  if (cmd == "shot") {
    if (!need(1, "shot FILE.png")) return false;
    if (!game.Renderer().Screenshot(words[1])) {
      error = "cannot write the screenshot " + words[1];
      return false;
    }
    return true;
  }
  if (cmd == "room") {
    if (!need(1, "room FILE.png [HEIGHT]")) return false;
    long long height = kRoomShotHeight;
    if (words.size() > 2 && (!ParseInt(words[2], height) || height < 1)) {
      error = "expected a picture height in pixels, not '" + words[2] + "'";
      return false;
    }
    return RoomShot(words[1], static_cast<int>(height), error);
  }
  if (cmd == "monkey") {
    if (!need(1, "monkey SECONDS [SEED]")) return false;
    float seconds = 0;
    // The number takes effect only when the first `monkey` command creates the monkey; later
    // commands still check it but go on with the existing generator.
    long long seed = static_cast<long long>(options_.seed);
    if (!ParseFloat(words[1], seconds) || seconds < 0) {
      error = "expected seconds, not '" + words[1] + "'";
      return false;
    }
    // A seed of its own lets a run proven under the game's seed go first.
    if (words.size() > 2 && (!ParseInt(words[2], seed) || seed < 0)) {
      error = "expected a seed, not '" + words[2] + "'";
      return false;
    }
    return Monkey(seconds, static_cast<std::uint64_t>(seed), error);
  }
  if (cmd == "home")
    return TapWayHome(
        game, [this] { Frame(); }, error);
  if (cmd == "level") {
    if (!need(1, "level N|MAP/LEVEL")) return false;
    return StartLevel(words[1], error);
  }
  if (cmd == "daily") {
    if (!need(1, "daily N")) return false;
    long long n = 0;
    // The range is tested on the wide integer before the cast to int, so a huge number cannot wrap
    // round into 1 to 7.
    if (!ParseInt(words[1], n) || n < 1 || n > DailyChallengeData::kDays) {
      error = "expected a daily level from 1 (Sunday) to 7, not '" + words[1] + "'";
      return false;
    }
    return StartDaily(static_cast<int>(n), error);
  }
  if (cmd == "place") {
    if (!need(2, "place X Y")) return false;
    float x = 0, y = 0;
    if (!ParseFloat(words[1], x) || !ParseFloat(words[2], y)) {
      error = "expected world coordinates";
      return false;
    }
    auto* hero = game.FindFirst<NuboControl>();
    if (!hero) {
      error = "no hero to place";
      return false;
    }
    // A place in another room takes the hero there as a pipe would, so that the room and its
    // camera play and draw.
    MapControl* into = nullptr;
    for (MapControl* room : game.FindAll<MapControl>(true))
      if (const TiledControl* tiled = room->Tiled(); tiled && tiled->Rect().Contains({x, y})) into = room;
    // Where no room holds the point, `into` is null and the hero is simply moved, as it is within
    // its own room. Where several rooms hold it, the last one found wins.
    if (into && into != hero->CurrentMap())
      hero->OnChange_Map({x, y}, into);
    else
      hero->SetPosition({x, y});
    // The hero starts from rest at the new place instead of carrying on its old run or fall.
    if (auto* body = hero->Find<engine::Rigidbody>()) body->SetVelocity({0, 0});
    return true;
  }
  if (cmd == "stats") {
    Stats();
    return true;
  }
  error = "unknown command '" + cmd + "'";
  return false;
}

bool Driver::StartLevel(const std::string& which, std::string& error) {
  engine::Engine& game = *engine_;
  // The data manager lives from the first scene on.
  for (int i = 0; i < SecondsToFrames(kDefaultUntilSeconds) && !DataManager::Instance(); ++i) Frame();
  DataManager* manager = DataManager::Instance();
  GameData* data = manager ? manager->GetGameData() : nullptr;
  if (!data) {
    error = "no level catalogue";
    return false;
  }
  // A name ("2_The_Desert/1_Lv") stays right when levels are added before it; numbers count the
  // hidden map too.
  const std::size_t slash = which.find('/');
  // Zero stands for "not found yet": level numbers start at 1, so it keeps both search loops going
  // and afterwards marks a failed search.
  long long number = 0;
  if (slash == std::string::npos && (!ParseInt(which, number) || number < 1)) {
    error = "expected a level number from 1 or MAP/LEVEL, not '" + which + "'";
    return false;
  }
  if (slash != std::string::npos) {
    const std::string map = which.substr(0, slash), level = which.substr(slash + 1);
    for (std::size_t m = 0; m < data->maps.size() && number == 0; ++m) {
      MapData& entry = data->maps[m];
      if (entry.FolderName() != map) continue;
      for (int i = 0; i < entry.Count() && number == 0; ++i) {
        if (entry.Item(i)->TemplateName() != level) continue;
        if (static_cast<int>(m) >= data->Count()) {  // the hidden map
          HackSettings::SetMapHack(true);
          // The switch and Init come before MinIndex() is read, so that the number is taken with
          // the hidden map counted in.
          data->Init();
        }
        // Turns a position within the map into a number from 1: with MinIndex() 20, the third
        // level (i = 2) is number 23, which is selected below as index 22.
        number = entry.MinIndex() + i + 1;
      }
    }
    if (number == 0) {
      error = "the catalogue has no level " + which;
      return false;
    }
  }
  // A number past the visible levels gets a second chance with the hidden map switched on; the
  // next test refuses it if it is still too large.
  if (number > GameData::TotalLevel() && !HackSettings::MapHack()) {
    HackSettings::SetMapHack(true);
    data->Init();
  }
  if (number > GameData::TotalLevel()) {
    error = "there are " + std::to_string(GameData::TotalLevel()) + " levels";
    return false;
  }
  GameData::Set_CurrentLevel(static_cast<int>(number) - 1);
  GameData::Level_SetSelect(static_cast<int>(number) - 1);
  // Reseeding right before the load keeps the level's randomness independent of how many frames
  // and commands came earlier.
  game.Reseed(options_.seed);
  game.Assets().LoadScene(kGameplayScene);
  return AwaitHero("level " + which, error);
}

bool Driver::RoomShot(const std::string& file, int height, std::string& error) {
  engine::Engine& game = *engine_;
  auto* hero = game.FindFirst<NuboControl>();
  MapControl* room = hero ? hero->CurrentMap() : nullptr;
  const TiledControl* tiled = room ? room->Tiled() : nullptr;
  CameraFollow* follow = room ? room->Camera() : nullptr;
  auto* camera = follow ? follow->Find<engine::Camera>() : nullptr;
  // Each lookup above gives null when the one before it did, so these two tests also cover a
  // missing hero, room or follower.
  if (!tiled || !camera) {
    error = "no room to draw";
    return false;
  }
  // The view is stretched over the whole room, without the screen's buttons and panels; the
  // game then goes on as it was.
  const engine::Rect rect = tiled->Rect();
  // The width keeps the room's proportions: a room four times as wide as it is high gives 2880 by
  // 720. At that height the cap takes hold at a ratio of about 22.8.
  const int width = std::min(kRoomShotMaxWidth, static_cast<int>(std::lround(height * rect.w / rect.h)));
  const int oldWidth = game.Window().Width(), oldHeight = game.Window().Height();
  const float oldSize = camera->OrthographicSize();
  const engine::Vec2 oldPosition = follow->Position();
  std::vector<engine::Canvas*> hidden;
  for (engine::Canvas* canvas : game.FindAll<engine::Canvas>()) {
    if (canvas->Mode() != engine::CanvasMode::Screen) continue;
    canvas->GetObject().SetActive(false);
    // Only canvases switched off here are remembered, so the restoring loop touches no others.
    hidden.push_back(canvas);
  }
  // Disabled so that following the hero does not move the camera off the room's centre while the
  // picture is drawn.
  follow->SetEnabled(false);
  game.Window().Resize(width, height);
  // The orthographic size is half the visible height, hence half the room; the visible width
  // follows from the window's new proportions.
  camera->SetOrthographicSize(rect.h / 2);
  follow->GetObject().SetPosition({rect.x + rect.w / 2, rect.y + rect.h / 2});
  follow->Refit();  // the parallax layers are laid out for the new view
  // Called directly because Frame() does not draw, so this frame enters neither timing list and
  // does not reach the hook.
  game.RunFrame(true);
  const bool shot = game.Renderer().Screenshot(file);
  // The view is put back whether or not the file was written; the failure is reported only after
  // that.
  game.Window().Resize(oldWidth, oldHeight);
  camera->SetOrthographicSize(oldSize);
  follow->GetObject().SetPosition(oldPosition);
  follow->Refit();
  follow->SetEnabled(true);
  for (engine::Canvas* canvas : hidden) canvas->GetObject().SetActive(true);
  Frame();
  if (!shot) error = "cannot write the picture " + file;
  return shot;
}

bool Driver::StartDaily(int day, std::string& error) {
  engine::Engine& game = *engine_;
  for (int i = 0; i < SecondsToFrames(kDefaultUntilSeconds) && !DataManager::Instance(); ++i) Frame();
  if (!DataManager::Instance()) {
    error = "no daily challenge data";
    return false;
  }
  // The day's free play is open: no free play is stored for this day yet.
  game.Clock().SetNow(
      engine::DateTime::FromParts(kDailyYear, kDailyMonth, kDailySunday + day - 1, kDailyHour));
  DailyChallengeData::SetYear(0);
  DailyChallengeData::SetDayOfYear(0);
  game.Reseed(options_.seed);
  game.Assets().LoadScene(kDailyScene);
  return AwaitHero("daily level " + std::to_string(day), error);
}

bool Driver::AwaitHero(const std::string& what, std::string& error) {
  engine::Engine& game = *engine_;
  const int frames = SecondsToFrames(kDefaultUntilSeconds);
  for (int i = 0; i < frames; ++i) {
    if (auto* hero = game.FindFirst<NuboControl>(); hero && hero->IsEnableInput()) {
      // Frames spent on loading and on waiting for the hero are thereby left out of `stats`.
      ResetStats();
      return true;
    }
    Frame();
  }
  error = what + " never gave the hero to the player";
  return false;
}

bool Driver::UntilVictory(float seconds, std::string& error) {
  engine::Engine& game = *engine_;
  auto* control = GameControl::Instance();
  if (!control) {
    error = "no level is being played";
    return false;
  }
  // The wait is for one more victory than at the start, so an earlier one does not satisfy it.
  const int before = control->Victories();
  const int frames = SecondsToFrames(seconds);
  for (int i = 0; i <= frames; ++i) {
    // Fetched anew on each pass, since the instance may be gone or replaced after a frame. Victory
    // is tested before death, so it wins when both hold.
    control = GameControl::Instance();
    if (control && control->Victories() > before) return true;
    auto* hero = game.FindFirst<NuboControl>();
    if (hero && hero->IsDie()) {
      error = "the hero died before the victory";
      return false;
    }
    if (game.QuitRequested()) break;
    Frame();
  }
  error = "no victory after " + std::to_string(seconds) + " s";
  return false;
}

bool Driver::Until(const std::string& what, float seconds, std::string& error) {
  engine::Engine& game = *engine_;
  // A reserved word rather than a class name, so it must be caught before the registry test.
  if (what == "victory") return UntilVictory(seconds, error);
  // A misspelt class fails at once instead of after the whole wait.
  if (!game.Registry().Has(what)) {
    error = "no component class named '" + what + "'";
    return false;
  }
  auto reached = [&] {
    for (const auto& root : game.Roots()) {
      std::vector<engine::Component*> all;
      root->FindAllInChildren(all, false);
      for (auto* c : all)
        if (c->ClassName() == what && c->IsActive() && ShownEnough(*c)) return true;
    }
    return false;
  };
  const int frames = SecondsToFrames(seconds);
  // The `<=` gives one more test than there are frames: the state after the last frame is still
  // looked at, and a limit of 0 tests once.
  for (int i = 0; i <= frames; ++i) {
    if (reached()) return true;
    if (game.QuitRequested()) break;
    Frame();
  }
  error = "no active " + what + " after " + std::to_string(seconds) + " s";
  return false;
}

bool Driver::Tap(const std::string& path, std::string& error) {
  engine::Engine& game = *engine_;
  // The object whose path ends so, at rest (a screen may still be sliding in) and touchable.
  auto find = [&]() -> engine::Object* {
    engine::Object* found = nullptr;
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
      if (found || !o.ActiveInHierarchy()) return;
      // The match must begin at a path step: "Play" finds "Menu/Play" but not "Menu/AutoPlay". The
      // first touchable match in depth-first order wins, and a match that is not touchable does
      // not end the search, which goes on into its children.
      const std::string p = o.Path();
      if (p == path ||
          (p.size() > path.size() && p.ends_with(path) && p[p.size() - path.size() - 1] == '/')) {
        if (game.Ui().IsTouchable(o)) {
          found = &o;
          return;
        }
      }
      for (std::size_t i = 0; i < o.Children().size(); ++i) visit(*o.Children()[i]);
    };
    for (std::size_t i = 0; i < game.Roots().size(); ++i) visit(*game.Roots()[i]);
    return found;
  };
  const int frames = SecondsToFrames(kTapWaitSeconds);
  engine::Rect last{};
  bool haveLast = false;
  for (int i = 0; i <= frames; ++i) {
    game.Ui().RefreshLayout();
    if (engine::Object* target = find()) {
      engine::Rect now;
      if (game.Ui().WindowRect(*target, now)) {
        // At rest means the same rectangle on two passes with a frame between them, so even a
        // still button is tapped on the second pass at the earliest.
        if (haveLast && now == last) {
          const engine::Vec2 point = now.Center();
          constexpr int kTapFinger = 0;
          game.Input().TouchEvent(kTapFinger, engine::Input::Touch::Phase::Began, point);
          // Press and release are sent in different frames, so that the game runs one frame with
          // the finger down.
          Frame();
          game.Input().TouchEvent(kTapFinger, engine::Input::Touch::Phase::Ended, point);
          Frame();
          return true;
        }
        last = now;
        haveLast = true;
      }
    } else {
      // Once the target is gone its old rectangle is forgotten, so on its return it has to prove
      // itself at rest again.
      haveLast = false;
    }
    Frame();
  }
  error = "nothing touchable and at rest ends with '" + path + "'";
  return false;
}

bool Driver::Monkey(float seconds, std::uint64_t seed, std::string& /*error*/) {
  engine::Engine& game = *engine_;
  // One monkey for the whole script, so that its generator runs on from one command to the next.
  if (!monkey_) monkey_ = std::make_unique<nubo::Monkey>(game, seed);
  const int frames = SecondsToFrames(seconds);
  for (int i = 0; i < frames && !game.QuitRequested(); ++i) {
    monkey_->Step();
    // Now and then a frame is drawn too, so that odd window sizes and screens reach the renderer.
    if (options_.graphics && i % kMonkeyDrawEvery == 0)
      game.RunFrame(true);
    else
      Frame();
  }
  // Lets go of held fingers and keys, and the frame after it lets the game take in those releases
  // before the next command.
  monkey_->Release();
  Frame();
  return true;
}

void Driver::Dump(const std::string& className) {
  engine::Engine& game = *engine_;
  nlohmann::json all = nlohmann::json::array();
  std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
    // An empty class name matches each object. The walk goes on below objects that do not match
    // and inactive ones, and no match at all prints an empty array.
    bool match = className.empty();
    nlohmann::json names = nlohmann::json::array();
    for (const auto& c : o.Components()) {
      names.push_back(c->ClassName());
      if (c->ClassName() == className) match = true;
    }
    if (match) {
      nlohmann::json item{{"path", o.Path()},
                          {"active", o.ActiveInHierarchy()},
                          {"x", o.Position().x},
                          {"y", o.Position().y},
                          {"components", names}};
      if (auto text = ShownText(o)) item["text"] = *text;
      all.push_back(std::move(item));
    }
    for (std::size_t i = 0; i < o.Children().size(); ++i) visit(*o.Children()[i]);
  };
  for (std::size_t i = 0; i < game.Roots().size(); ++i) visit(*game.Roots()[i]);
  *out_ << all.dump() << "\n";
}

void Driver::Stats() {
  // A copy, because sorting it in place would destroy the frame order that FrameMs() hands out.
  std::vector<double> ms(
      frameMs_.begin() + static_cast<std::ptrdiff_t>(std::min(statsFrom_, frameMs_.size())), frameMs_.end());
  double mean = 0, p99 = 0;
  if (!ms.empty()) {
    for (double m : ms) mean += m;
    mean /= static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    // The nearest-rank percentile: for 150 frames, 148.5 rounds up to rank 149, which is index
    // 148. With few frames it is simply the slowest: 10 frames give index 9.
    p99 = ms[std::min(ms.size() - 1,
                      static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(ms.size()))) - 1)];
  }
  nlohmann::json answer{{"frames", ms.size()},
                        {"objects", engine_->ObjectCount()},
                        {"meanMs", std::round(mean * 1000) / 1000},
                        {"p99Ms", std::round(p99 * 1000) / 1000}};
  *out_ << answer.dump() << "\n";
}

// Only moves the mark from which `stats` counts; the recorded times stay available through
// FrameMs().
void Driver::ResetStats() { statsFrom_ = frameMs_.size(); }

int Driver::RunScript(std::istream& script, std::ostream& out, std::ostream& err) {
  // The pointer is kept after the script ends, so `out` must live as long as later commands may
  // answer to it.
  out_ = &out;
  std::string line;
  int number = 0;
  std::size_t errorsBefore = 0;
  bool counting = false;
  while (std::getline(script, line)) {
    // Blank and comment lines count too, so the reported number matches the script file.
    ++number;
    std::string error;
    if (!Run(line, error)) {
      err << "line " << number << ": " << error << "\n";
      return 1;
    }
    if (engine_ && !counting) {
      counting = true;
      errorsBefore = 0;
    }
    // A command that succeeded still fails the script if the game logged an error; the newest
    // error is searched from the end of the log.
    if (engine_ && engine_->Log().ErrorCount() > errorsBefore) {
      const auto& lines = engine_->Log().Lines();
      std::string last;
      for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->level == engine::LogLevel::Error) {
          last = it->text;
          break;
        }
      err << "line " << number << ": an error was logged: " << last << "\n";
      return 1;
    }
    // A game that quits ends the script early as a success, and the remaining lines are not run.
    if (engine_ && engine_->QuitRequested()) break;
  }
  return 0;
}

}  // namespace nubo
