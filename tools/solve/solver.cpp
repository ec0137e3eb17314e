#include "solve/solver.h"

#include <poll.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/daily_challenge_data.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "drive/driver.h"
#include "enemy/boss/boss_control.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/level/level_builder.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"
#include "solve/route_map.h"

namespace nubo {
namespace {

// ---- Presses

enum Key : unsigned { kRight = 1, kLeft = 2, kJump = 4, kDown = 8, kFire = 16 };
constexpr std::array<std::pair<unsigned, const char*>, 5> kKeyNames{
    {{kRight, "Right"}, {kLeft, "Left"}, {kJump, "Space"}, {kDown, "Down"}, {kFire, "X"}}};

/// Keys held for a number of frames.
struct Press {
  unsigned keys;
  int frames;
};
/// One step of the search: a press or two, short enough to steer a jump.
using Action = std::vector<Press>;

const std::vector<Action>& Actions() {
  static const std::vector<Action> kActions{
      {{kRight, 8}},                        // run
      {{kRight | kJump, 16}, {kRight, 8}},  // a running jump, held to its full height
      {{kRight | kJump, 5}, {kRight, 8}},   // a running hop
      {{kJump, 16}, {0, 8}},                // a standing jump
      {{kLeft, 8}},                         // back
      {{kLeft | kJump, 16}, {kLeft, 8}},    // a jump back
      {{0, 8}},                             // wait
      {{kDown, 30}},                        // down into a pipe
      {{kRight | kFire, 2}, {kRight, 8}},   // a shot on the run
  };
  return kActions;
}

/// The score a node in a cut scene has before its time counts: ahead of every other.
constexpr double kCutSceneFirst = -1e6;
/// The action a node in a cut scene is expanded by: the longest, so that the scene passes quickly.
constexpr std::size_t kCutSceneAction = 7;

int Frames(const Action& action) {
  int frames = 0;
  for (const Press& press : action) frames += press.frames;
  return frames;
}

/// The script lines of `action` after `keys` were held; returns the keys held after it.
unsigned Play(unsigned keys, const Action& action, std::vector<std::string>& lines) {
  for (const Press& press : action) {
    for (const auto& [key, name] : kKeyNames) {
      if ((keys & key) && !(press.keys & key)) lines.push_back(std::string("key ") + name + " up");
      if (!(keys & key) && (press.keys & key)) lines.push_back(std::string("key ") + name + " down");
    }
    keys = press.keys;
    lines.push_back("frames " + std::to_string(press.frames));
  }
  return keys;
}

// ---- What the forked games share with the search

enum class Status : int { Running, Alive, Dead, Won, TooLong };
enum Command : int { kNone, kExpand, kQuit };

constexpr int kMaxNodes = 400000;
constexpr float kFramesPerSecond = 60;
/// A tile's worth of score for each game second: the search prefers quick routes, but distance
/// counts for much more.
constexpr double kSecondWeight = 1.5;
/// A node whose tile has no route to the goal still counts, far behind every other.
constexpr int kLostDistance = 100000;
/// Nodes in one cell of this size (world units) within one bucket of this many game seconds are
/// the same node; only the first is searched on.
constexpr float kSameCell = 0.34f;
constexpr double kSameTime = 0.5;
constexpr float kRunEndSeconds = 60;  // the run's closing `until victory`
/// Tiles of distance that one boss hit still to land is worth: a fight in a locked arena makes no
/// headway in distance, so the search follows the boss's falling health instead.
constexpr int kBossHitTiles = 40;
/// Health of a boss that one stomp takes.
constexpr int kHealthPerHit = 100;

struct Slot {
  sem_t go;
  std::atomic<int> command;
  Status status;
  int parent, action;
  int room, distance;
  int bossHits;   // stomps still needed by the live bosses of the level
  bool cutScene;  // the hero takes no input: a boss's entrance runs
  float x, y;
  pid_t pid;
};

struct Shared {
  std::atomic<int> next;
  Slot slots[kMaxNodes];
};

/// A search node as the game sees it now.
void Evaluate(engine::Engine& game, const RouteMap& route, Slot& slot) {
  auto* hero = game.FindFirst<NuboControl>();
  if (!hero || hero->IsDie()) {
    slot.status = Status::Dead;
    return;
  }
  const GameControl* control = GameControl::Instance();
  if (hero->GetPlayState() == PlayState::Win || (control && control->Victories() > 0)) {
    slot.status = Status::Won;
    return;
  }
  slot.status = Status::Alive;
  slot.cutScene = !hero->IsEnableInput();
  const MapControl* map = hero->CurrentMap();
  slot.room = map ? route.RoomIndex(map->GetObject().Name()) : -1;
  const engine::Vec2 local = hero->Position() - (map ? map->GetObject().Position() : engine::Vec2{});
  slot.x = local.x;
  slot.y = local.y;
  const int distance = slot.room >= 0 ? route.DistanceAt(slot.room, local) : RouteMap::kUnreached;
  slot.distance = distance == RouteMap::kUnreached ? kLostDistance : distance;
  slot.bossHits = 0;
  const BossControl* fought = nullptr;
  for (const BossControl* boss : game.FindAll<BossControl>()) {
    if (boss->IsDie()) continue;
    // A boss not fought yet gets its health when the fight starts.
    const int health = boss->CurrentHealth() > 0 ? boss->CurrentHealth() : boss->DefaultHealth();
    slot.bossHits += (health + kHealthPerHit - 1) / kHealthPerHit;
    if (boss->IsFighting() && (!fought || std::abs(boss->Position().x - hero->Position().x) <
                                              std::abs(fought->Position().x - hero->Position().x)))
      fought = boss;
  }
  if (!fought) return;
  // In a locked arena the way to the goal is through the boss: the hero is guided to it, not to
  // the arena's far wall, where a boss that turns back short of it is never met. The way on is
  // counted from the boss, so that the last hit, which ends the fight where the boss stood, never
  // looks like a step back.
  const int gap =
      static_cast<int>(std::abs(fought->Position().x - hero->Position().x) / TiledControl::SIZE_WIDTH);
  const engine::Vec2 under{fought->Position().x - (map ? map->GetObject().Position().x : 0), local.y};
  const int beyond = slot.room >= 0 ? route.DistanceAt(slot.room, under) : RouteMap::kUnreached;
  slot.distance = gap + (beyond != RouteMap::kUnreached     ? beyond
                         : distance != RouteMap::kUnreached ? distance
                                                            : 0);
}

void Notify(int fd, int id) {
  while (write(fd, &id, sizeof id) < 0 && errno == EINTR) {
  }
}

struct NodeContext {
  Driver* driver;
  Shared* shared;
  const RouteMap* route;
  int notify;
  double gameSeconds;
};

/// A forked game: reports how it stands, waits to be expanded or dropped, and when expanded forks
/// one child for each action and leaves.
[[noreturn]] void Node(const NodeContext& context, int id, unsigned keys, double seconds) {
  Slot& slot = context.shared->slots[id];
  slot.pid = getpid();
  Evaluate(context.driver->Game(), *context.route, slot);
  if (slot.status == Status::Alive && seconds > context.gameSeconds) slot.status = Status::TooLong;
  Notify(context.notify, id);
  if (slot.status != Status::Alive) _exit(0);
  while (sem_wait(&slot.go) != 0 && errno == EINTR) {
  }
  if (slot.command.load() != kExpand) _exit(0);
  const std::vector<Action>& actions = Actions();
  for (std::size_t a = 0; a < actions.size(); ++a) {
    const int child = context.shared->next.fetch_add(1);
    if (child >= kMaxNodes) break;
    Slot& next = context.shared->slots[child];
    sem_init(&next.go, 1, 0);
    next.command = kNone;
    next.status = Status::Running;
    next.parent = id;
    next.action = static_cast<int>(a);
    next.pid = 0;
    // While a cut scene holds the hero no key counts: one child, the longest press, stands for all.
    if (slot.cutScene && a != kCutSceneAction) {
      next.status = Status::Dead;
      Notify(context.notify, child);
      continue;
    }
    std::vector<std::string> lines;
    const unsigned after = Play(keys, actions[a], lines);
    const pid_t pid = fork();
    if (pid == 0) {
      std::string error;
      for (const std::string& line : lines) context.driver->Run(line, error);
      Node(context, child, after, seconds + Frames(actions[a]) / kFramesPerSecond);
    }
    if (pid < 0) {
      next.status = Status::Dead;
      Notify(context.notify, child);
    }
  }
  _exit(0);
}

/// What the search keeps of each node.
struct Known {
  int parent = -1, action = -1;
  unsigned keys = 0;
  double seconds = 0;
  double scoredSeconds = 0;  // play time the score counts: not the cut scenes, which no key shortens
  long order = 0;            // when the search took it in: the order of the game, not of the machine
};

std::string ScriptOf(const std::string& start, const std::vector<Known>& known, int id) {
  std::vector<int> chain;
  for (int at = id; at > 0; at = known[static_cast<std::size_t>(at)].parent) chain.push_back(at);
  std::vector<std::string> lines{start};
  unsigned keys = 0;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    keys =
        Play(keys, Actions()[static_cast<std::size_t>(known[static_cast<std::size_t>(*it)].action)], lines);
  lines.push_back("until victory " + std::to_string(static_cast<int>(kRunEndSeconds)));
  std::ostringstream out;
  for (const std::string& line : lines) out << line << "\n";
  return out.str();
}

/// Reaps every finished node; the search is their subreaper.
void Reap() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

void Post(Slot& slot, Command command) {
  slot.command = command;
  sem_post(&slot.go);
}

/// The daily level that the last daily start loaded.
std::string DailyLevelPath() {
  const DataManager* manager = DataManager::Instance();
  const DailyChallengeData* data = manager ? manager->DailyGift() : nullptr;
  const int index = DailyChallengeData::IndexLevel();
  const bool named = data && index >= 0 && index < static_cast<int>(data->levels.size()) &&
                     !data->levels[static_cast<std::size_t>(index)].empty();
  return std::string(DailyChallengeData::RESOURCE_FOLDER_LEVEL) + "/" +
         (named ? data->levels[static_cast<std::size_t>(index)] : DailyChallengeData::DEFAULT_LEVEL);
}

}  // namespace

std::string StartCommand(const SolveOptions& options) {
  return (options.daily ? "daily " : "level ") + options.level;
}

SolveResult Solve(const SolveOptions& options) {
  SolveResult result;
  DriverOptions driveOptions;
  driveOptions.graphics = false;
  driveOptions.memorySave = true;
  driveOptions.seed = options.seed;
  Driver driver(driveOptions);
  driver.Game().Log().SetEcho(false);
  std::string error;
  if (!driver.Run(StartCommand(options), error)) {
    result.error = error;
    return result;
  }
  engine::Engine& game = driver.Game();
  const auto resource =
      game.Assets().Load(options.daily ? DailyLevelPath() : GameData::SelectLevelPath(), error);
  const auto* asset = dynamic_cast<const LevelAsset*>(resource.get());
  RouteMap route;
  if (!asset) {
    result.error = "cannot read the level: " + error;
    return result;
  }
  if (!route.Build(asset->Plan(), result.error)) return result;

  void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    result.error = "no shared memory for the search";
    return result;
  }
  auto* shared = new (memory) Shared{};
  int fds[2];
  if (pipe(fds) != 0) {
    result.error = "no pipe for the search";
    return result;
  }
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  shared->next = 1;
  sem_init(&shared->slots[0].go, 1, 0);
  shared->slots[0].parent = -1;
  const NodeContext context{&driver, shared, &route, fds[1], options.gameSeconds};
  const pid_t root = fork();
  if (root == 0) {
    setpgid(0, 0);  // every node in one group, so the search can end them all at once
    close(fds[0]);
    Node(context, 0, 0, 0);
  }
  setpgid(root, root);

  std::vector<Known> known(1);
  std::set<std::tuple<double, long, int>> frontier;  // score, order taken in, node
  std::unordered_map<long long, double> seen;        // cell and time bucket -> first arrival
  long outstanding = 1;
  int best = -1;
  int bestDistance = kLostDistance;
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const long perExpansion = static_cast<long>(Actions().size());
  const auto withinBudget = [&] {
    return elapsed() < options.seconds && (options.nodes <= 0 || result.nodes < options.nodes);
  };
  // The search goes in rounds: a few nodes are expanded side by side, and only when every child of
  // the round has reported are the children taken in, in the order of their parents and presses.
  // Which game finishes first is the machine's business; the search is the same on any machine.
  std::vector<int> arrived;
  long taken = 0;
  while (best < 0 && withinBudget()) {
    if (outstanding <= 0) {
      for (int i = 0; i < options.parallel && !frontier.empty(); ++i) {
        const int id = std::get<2>(*frontier.begin());
        frontier.erase(frontier.begin());
        Post(shared->slots[id], kExpand);
        outstanding += perExpansion;
      }
      if (outstanding <= 0) {
        result.error = "every route ended in a death or ran out of time";
        break;
      }
    }
    pollfd wait{fds[0], POLLIN, 0};
    if (poll(&wait, 1, 500) <= 0) {
      Reap();
      continue;
    }
    int ids[256];
    const ssize_t got = read(fds[0], ids, sizeof ids);
    for (ssize_t i = 0; i < got / static_cast<ssize_t>(sizeof(int)); ++i) arrived.push_back(ids[i]);
    outstanding -= static_cast<long>(got / static_cast<ssize_t>(sizeof(int)));
    if (outstanding > 0) continue;
    const auto byParentAndPress = [&](int a, int b) {
      const Slot& sa = shared->slots[a];
      const Slot& sb = shared->slots[b];
      if (a == 0 || b == 0) return a == 0 && b != 0;
      const long pa = known[static_cast<std::size_t>(sa.parent)].order;
      const long pb = known[static_cast<std::size_t>(sb.parent)].order;
      return pa != pb ? pa < pb : sa.action < sb.action;
    };
    std::sort(arrived.begin(), arrived.end(), byParentAndPress);
    for (const int id : arrived) {
      ++result.nodes;
      Slot& slot = shared->slots[id];
      if (static_cast<std::size_t>(id) >= known.size()) known.resize(static_cast<std::size_t>(id) + 1);
      Known& node = known[static_cast<std::size_t>(id)];
      node.order = taken++;
      if (id > 0) {
        node.parent = slot.parent;
        node.action = slot.action;
        const Known& parent = known[static_cast<std::size_t>(slot.parent)];
        std::vector<std::string> unused;
        node.keys = Play(parent.keys, Actions()[static_cast<std::size_t>(slot.action)], unused);
        const double step = Frames(Actions()[static_cast<std::size_t>(slot.action)]) / kFramesPerSecond;
        node.seconds = parent.seconds + step;
        node.scoredSeconds = parent.scoredSeconds + (slot.cutScene ? 0 : step);
      }
      if (slot.status == Status::Won) {
        best = id;
        break;
      }
      if (slot.status != Status::Alive) continue;
      const long long cell = (static_cast<long long>(slot.room) << 40) +
                             (static_cast<long long>(std::floor(slot.x / kSameCell)) << 20) +
                             static_cast<long long>(std::floor(slot.y / kSameCell)) * 4096 +
                             static_cast<long long>(node.seconds / kSameTime) +
                             (static_cast<long long>(slot.bossHits) << 52);
      if (!seen.emplace(cell, node.seconds).second) {
        Post(slot, kQuit);
        continue;
      }
      const int togo = slot.distance + kBossHitTiles * slot.bossHits;
      // A cut scene is played through first: none of it is the search's to choose.
      frontier.emplace((slot.cutScene ? kCutSceneFirst : togo) + kSecondWeight * node.scoredSeconds,
                       node.order, id);
      if (togo < bestDistance) {
        bestDistance = togo;
        if (options.verbose)
          std::fprintf(stderr, "%7ld nodes, %5.1f s: %d tiles to go (boss hits counted) at %.1f s of play\n",
                       result.nodes, elapsed(), bestDistance, node.seconds);
      }
      // Too many games waiting: the worst one goes.
      while (static_cast<int>(frontier.size()) > options.live) {
        const auto worst = std::prev(frontier.end());
        Post(shared->slots[std::get<2>(*worst)], kQuit);
        frontier.erase(worst);
      }
    }
    arrived.clear();
    if (shared->next.load() >= kMaxNodes) {
      result.error = "the search grew too large";
      break;
    }
    Reap();
  }
  if (best >= 0) {
    result.won = true;
    result.script = ScriptOf(StartCommand(options), known, best);
    result.runSeconds = known[static_cast<std::size_t>(best)].seconds;
  } else if (result.error.empty()) {
    result.error = "no victory within " + std::to_string(static_cast<int>(options.seconds)) + " s and " +
                   std::to_string(result.nodes) + " games of search";
  }
  kill(-root, SIGKILL);
  while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
  }
  close(fds[0]);
  close(fds[1]);
  munmap(memory, sizeof(Shared));
  return result;
}

bool Replays(const std::string& script, std::string& error) {
  DriverOptions options;
  options.graphics = false;
  Driver driver(options);
  driver.Game().Log().SetEcho(false);
  std::istringstream in(script);
  std::ostringstream out, err;
  const int code = driver.RunScript(in, out, err);
  error = err.str();
  return code == 0;
}

}  // namespace nubo
