/*
 * Holds the systems, the root objects and the registered components, and steps them one frame at a
 * time in RunFrame. Frame hooks and routines are run from lists by index, because the code they
 * call may add or remove entries. Removal therefore only leaves a null or a dead mark, and Compact
 * closes the gaps at the end of the frame. Objects queued for destruction wait until the late
 * hooks and routines have run.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/anim/animation.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/links.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

// ---- Registry

void ComponentRegistry::Register(const std::string& name, const std::type_info& type, Factory factory) {
  assert(!factories_.count(name) && "a component class is registered twice");
  factories_[name] = std::move(factory);
  names_[type] = name;
}

std::unique_ptr<Component> ComponentRegistry::Make(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

const std::string& ComponentRegistry::NameOf(const std::type_info& type) const {
  if (auto it = names_.find(type); it != names_.end()) return it->second;
  // Kept in a member because a reference is returned, and a local string would be gone by then.
  auto& fallback = fallbackNames_[type];
  if (fallback.empty()) fallback = type.name();
  return fallback;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, f] : factories_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

// ---- Routines

struct Engine::Routines {
  struct Entry {
    // Compared for identity by the stop methods. ResumeRoutines tests ownerRef before it follows
    // this pointer, which does not show whether the component still exists.
    Component* owner = nullptr;
    Ref<Component> ownerRef;
    RoutineTask task;
    bool dead = false;
  };
  // Held by pointer so that an entry keeps its address when a running routine starts another and
  // the vector grows: the promise points at the task inside it.
  std::vector<std::unique_ptr<Entry>> entries;
  std::uint64_t nextId = 1;
  bool dirty = false;

  // The entry stays, so loops over the list keep their indices. Not for a routine that is running,
  // whose frames can't be destroyed under it: the stop methods set cancelled on that one, and
  // Resume kills it once control is back.
  void Kill(Entry& e) {
    e.dead = true;
    dirty = true;
    e.task.root = Routine();  // destroys the whole chain of frames
  }
  void Resume(Entry& e) {
    e.task.running = true;
    e.task.wait = {};
    e.task.leaf.resume();
    e.task.running = false;
    if (e.task.done || e.task.cancelled) Kill(e);
  }
};

Engine& Engine::Current() {
  assert(gCurrent && "no engine is running");
  return *gCurrent;
}
bool Engine::HasCurrent() { return gCurrent != nullptr; }

Engine::Engine(EngineConfig config, const std::function<void(ComponentRegistry&)>& registerComponents)
    : config_(std::move(config)),
      gameRandom_(config_.seed),
      cosmeticRandom_(config_.seed ^ 0x5eedc0deull),
      routines_(std::make_unique<Routines>()) {
  previous_ = gCurrent;
  gCurrent = this;
  if (config_.assetDir.empty() || config_.bakedDir.empty()) {
    auto folders = FindDataFolders({config_.assetDir, config_.bakedDir}, BinaryDir());
    config_.assetDir = std::move(folders.assets);
    config_.bakedDir = std::move(folders.baked);
  }
  // Runs before the systems exist, so the callback can fill the registry but not use the log or
  // the assets.
  if (registerComponents) registerComponents(registry_);

  // The destructor takes the systems down in exactly the reverse of this order, so the log goes
  // last; a new system needs its place in both.
  log_ = std::make_unique<engine::Log>();
  clock_ = std::make_unique<engine::Clock>(*this, config_);
  settings_ = std::make_unique<engine::SettingsStore>(*this, config_);
  device_ = std::make_unique<engine::Device>(*this, config_);
  http_ = std::make_unique<engine::Http>(*this, config_);
  links_ = std::make_unique<engine::Links>(*this, config_);
  assets_ = std::make_unique<engine::Assets>(*this, config_);
  window_ = std::make_unique<engine::Window>(*this, config_);
  input_ = std::make_unique<engine::Input>(*this, config_);
  audio_ = std::make_unique<engine::Audio>(*this, config_);
  physics_ = std::make_unique<engine::Physics>(*this, config_);
  text_ = std::make_unique<engine::Text>(*this, config_);
  renderer_ = std::make_unique<engine::Renderer>(*this, config_);
  animation_ = std::make_unique<engine::Animation>(*this, config_);
  ui_ = std::make_unique<engine::Ui>(*this, config_);
  // The order in which their frame hooks run.
  systems_ = {window_.get(),   input_.get(), ui_.get(),   clock_.get(),    physics_.get(), animation_.get(),
              renderer_.get(), audio_.get(), http_.get(), settings_.get(), assets_.get()};
}

Engine::~Engine() {
  tearingDown_ = true;
  // Objects go while the systems still exist, since component code calls into them, as
  // AudioSource::Stop does. The loop ends only because DestroyImmediate takes the root out of
  // roots_.
  gCurrent = this;
  while (!roots_.empty()) roots_.back()->DestroyImmediate();
  routines_->entries.clear();
  ui_.reset();
  animation_.reset();
  renderer_.reset();
  text_.reset();
  physics_.reset();
  audio_.reset();
  input_.reset();
  window_.reset();
  assets_.reset();
  links_.reset();
  http_.reset();
  device_.reset();
  settings_.reset();
  clock_.reset();
  states_.clear();
  log_.reset();
  gCurrent = previous_;
}

void Engine::Reseed(std::uint64_t seed) {
  // The same derivation as in the constructor. If the two differed, an engine reseeded with a
  // number would not match one built with it.
  gameRandom_.Seed(seed);
  cosmeticRandom_.Seed(seed ^ 0x5eedc0deull);
}

// ---- The frame

void Engine::ForEachActive(Component::FrameHook hook, void (Component::*call)()) {
  // Those added meanwhile wait for the next frame; the list may grow, so it is indexed afresh.
  const std::vector<Component*>& list = hooked_[hook];
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // Tested at each turn: a hook run earlier in this loop may have destroyed a later component,
    // which leaves null here. One whose Start has not run yet is passed over.
    if (c && c->live_ && c->started_) (c->*call)();
  }
}

void Engine::RunFrame(bool draw) {
  gCurrent = this;
  time_.frame += 1;
  time_.unscaledDeltaTime = kFrameTime;
  // A timeScale of 0 makes this 0, which skips the physics step below, while FixedUpdate, Update
  // and LateUpdate still run.
  time_.deltaTime = kFrameTime * time_.timeScale;
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.time += time_.deltaTime;
  log_->SetFrame(time_.frame);

  for (System* s : systems_) s->BeginFrame();
  StartNewComponents();
  ForEachActive(Component::kFixedUpdate, &Component::FixedUpdate);
  if (time_.deltaTime > 0)
    for (System* s : systems_) s->PhysicsStep();
  ForEachActive(Component::kUpdate, &Component::Update);
  ResumeRoutines(false);
  for (System* s : systems_) s->Animate();
  ForEachActive(Component::kLateUpdate, &Component::LateUpdate);
  ResumeRoutines(true);
  // Before EndFrame and Draw, so that the systems finish the frame with the queued objects already
  // gone.
  DestroyQueued();
  for (System* s : systems_) s->EndFrame();
  if (draw) renderer_->Draw();
  Compact();
}

void Engine::StartNewComponents() {
  if (!startDue_) return;
  // Cleared first: a component that comes alive during this pass asks for the next one.
  startDue_ = false;
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && c->live_) {
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::ResumeRoutines(bool endOfFrame) {
  auto& entries = routines_->entries;
  const std::size_t n = entries.size();
  for (std::size_t i = 0; i < n; ++i) {
    Routines::Entry& e = *entries[i];
    if (e.dead) continue;
    if (!e.ownerRef) {
      routines_->Kill(e);
      continue;
    }
    // Paused while an ancestor is inactive; the wait does not advance meanwhile.
    if (!e.owner->GetObject().ActiveInHierarchy()) continue;
    RoutineWait& w = e.task.wait;
    const bool later = time_.frame > w.setFrame;
    bool ready = false;
    switch (w.kind) {
      case RoutineWait::Kind::None:
        ready = !endOfFrame;
        break;
      case RoutineWait::Kind::NextFrame:
        ready = !endOfFrame && later;
        break;
      case RoutineWait::Kind::EndOfFrame:
        // Does not ask for a later frame: a wait taken in Update ends in this same frame. One
        // taken during the end-of-frame pass holds until the next frame, as a pass visits an entry
        // once.
        ready = endOfFrame;
        break;
      case RoutineWait::Kind::Seconds:
      case RoutineWait::Kind::RealSeconds:
        if (!endOfFrame && later) {
          w.remaining -= w.kind == RoutineWait::Kind::Seconds ? time_.deltaTime : time_.unscaledDeltaTime;
          // With a frame of 1/60 s, a wait of 0.05 s set in frame 10 loses a sixtieth in each of
          // frames 11, 12 and 13 and is over in 13. The tolerance absorbs rounding that could
          // otherwise cost a fourth frame.
          ready = w.remaining <= 1e-5f;
        }
        break;
      case RoutineWait::Kind::Until:
        ready = !endOfFrame && later && (!w.until || w.until());
        break;
    }
    // Asked again, because the condition called above may itself have stopped this routine.
    if (ready && !e.dead) routines_->Resume(e);
  }
}

// Runs the routine up to its first wait before returning, so it may have ended by the time the
// caller gets the id. An invalid routine gives 0, which is no started routine's id as they count
// from 1.
RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid()) return 0;
  auto entry = std::make_unique<Routines::Entry>();
  entry->owner = &owner;
  entry->ownerRef = &owner;
  entry->task.id = routines_->nextId++;
  entry->task.root = std::move(routine);
  entry->task.root.GetHandle().promise().task = &entry->task;
  entry->task.leaf = entry->task.root.GetHandle();
  Routines::Entry& e = *entry;
  routines_->entries.push_back(std::move(entry));
  const RoutineId id = e.task.id;
  // A routine started on an inactive object never runs.
  if (!owner.GetObject().ActiveInHierarchy()) {
    routines_->Kill(e);
    return id;
  }
  routines_->Resume(e);
  return id;
}

void Engine::StopRoutine(Component& owner, RoutineId id) {
  for (auto& e : routines_->entries)
    if (!e->dead && e->owner == &owner && e->task.id == id) {
      if (e->task.running)
        e->task.cancelled = true;
      else
        routines_->Kill(*e);
    }
}

void Engine::StopRoutines(Component& owner) {
  for (auto& e : routines_->entries)
    if (!e->dead && e->owner == &owner) {
      if (e->task.running)
        e->task.cancelled = true;  // it runs on to its next wait, then ends
      else
        routines_->Kill(*e);
    }
}

void Engine::StopRoutinesOf(Object& object) {
  for (const auto& c : object.Components()) StopRoutines(*c);
}

// ---- Objects

Object& Engine::CreateObject(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *object;
  roots_.push_back(std::move(object));
  if (parent) {
    ref.SetParent(parent, false);
  } else {
    ref.UpdateHierarchyActivity(true, false);
  }
  return ref;
}

Object* Engine::FindPath(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_)
    if (root->Name() == rootName) {
      if (slash == std::string_view::npos) return root.get();
      // For "Hud/Score" this looks for "Score" under a root named "Hud". Roots may share a name,
      // so a miss here goes on to the next one.
      if (Object* found = root->FindPath(path.substr(slash + 1))) return found;
    }
  return nullptr;
}

void Engine::ClearScene() {
  for (System* s : systems_) s->SceneChanging();
  // A persistent object inside a scene leaves it first, for the root, where it outlives the scene.
  std::vector<Ref<Object>> keep;
  // Does not go below a persistent object, since its children move along with it. The moves wait
  // until the walk is over, as they change the child lists being walked.
  std::function<void(Object&)> gather = [&](Object& o) {
    for (const auto& c : o.Children()) {
      if (c->Persistent())
        keep.emplace_back(c.get());
      else
        gather(*c);
    }
  };
  for (const auto& root : roots_)
    if (!root->Persistent()) gather(*root);
  for (auto& o : keep)
    if (o) o->SetParent(nullptr, true);
  // Collected first because destroying changes roots_, and held as Refs because one destruction
  // may take another listed object with it.
  std::vector<Ref<Object>> doomed;
  for (const auto& root : roots_)
    if (!root->Persistent()) doomed.emplace_back(root.get());
  for (auto& o : doomed)
    if (o) o->DestroyImmediate();
}

void Engine::Register(Component& component) {
  component.order_ = components_.size();
  components_.push_back(&component);
  // The mask has one bit for each hook: a value of 5, binary 101, enters the component in lists 0
  // and 2.
  for (unsigned h = 0; h < Component::kFrameHooks; ++h)
    if (component.frameHooks_ & (1u << h)) {
      component.hookOrder_[h] = hooked_[h].size();
      hooked_[h].push_back(&component);
    }
}

void Engine::Unregister(Component& component) {
  // The slot must still hold this component, so a second call leaves the lists and holes_ alone.
  if (component.order_ < components_.size() && components_[component.order_] == &component) {
    components_[component.order_] = nullptr;
    ++holes_;
    for (unsigned h = 0; h < Component::kFrameHooks; ++h)
      if (component.frameHooks_ & (1u << h)) hooked_[h][component.hookOrder_[h]] = nullptr;
  }
  StopRoutines(component);
}

void Engine::QueueDestroy(Object& object) {
  // Routines end now (a running one goes on to its next wait); the objects go at the end of the frame.
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->destroying_ = true;
    StopRoutinesOf(*o);
    for (const auto& c : o->Children()) stack.push_back(c.get());
  }
  destroyQueue_.emplace_back(&object);
}

void Engine::DestroyQueued() {
  while (!destroyQueue_.empty()) {
    // Moved out first, since a destruction may queue more objects and would grow the vector being
    // walked. The outer loop then takes those in the same frame.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue)
      if (ref) ref->DestroyImmediate();
  }
}

void Engine::AdoptRoot(std::unique_ptr<Object> object) { roots_.push_back(std::move(object)); }

// Hands ownership to the caller, who destroys the object by dropping the result. Null if the
// object is not a root.
std::unique_ptr<Object> Engine::ReleaseRoot(Object& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> out = std::move(*it);
  roots_.erase(it);
  return out;
}

void Engine::Compact() {
  // Keep creation order while dropping destroyed entries.
  if (holes_ > 0) {
    // The write index w does not pass the read index r, so packing in place loses nothing: A,
    // null, C becomes A, C with C's order_ going from 2 to 1. The stored positions must follow, or
    // Unregister would miss its slot, or clear another component's hook.
    std::size_t w = 0;
    for (std::size_t r = 0; r < components_.size(); ++r)
      if (Component* c = components_[r]) {
        c->order_ = w;
        components_[w++] = c;
      }
    components_.resize(w);
    for (unsigned h = 0; h < Component::kFrameHooks; ++h) {
      std::vector<Component*>& list = hooked_[h];
      std::size_t kept = 0;
      for (Component* c : list)
        if (c) {
          c->hookOrder_[h] = kept;
          list[kept++] = c;
        }
      list.resize(kept);
    }
    holes_ = 0;
  }
  if (routines_->dirty) {
    std::erase_if(routines_->entries, [](const auto& e) { return e->dead; });
    routines_->dirty = false;
  }
}

}  // namespace engine
