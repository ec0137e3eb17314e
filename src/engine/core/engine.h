#pragma once
/// The running engine: the frame loop, the objects, class-wide state and the subsystems.
///
/// A frame: input and UI events; Start of new components; FixedUpdate, the physics step and contact
/// callbacks; Update; routines waiting for seconds or the next frame; skeletons and particles;
/// LateUpdate; routines waiting for the end of the frame; destruction; drawing.

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"

namespace engine {

class Log;
class Clock;
class SettingsStore;
class Device;
class Http;
class Links;
class Assets;
class Window;
class Input;
class Audio;
class Physics;
class Text;
class Renderer;
class Animation;
class Ui;

/// One frame of game time is exactly this long.
constexpr float kFrameTime = 1.f / 60.f;

/// How a launch is set up: the game, the driver and tests all make one.
struct EngineConfig {
  std::string assetDir;      // data assets (yaml, csv); empty: the built-in default
  std::string bakedDir;      // baked atlases and audio; empty: the built-in default
  std::string saveDir;       // the settings store's folder; empty: memory only
  std::string settingsFile;  // overrides of assets/settings.yaml
  std::uint64_t seed = 1;
  std::string now;  // ISO local time to start the clock at; empty: the device clock
  int width = 1280, height = 720;
  bool window = false;   // a real window; otherwise an offscreen target
  bool audio = true;     // open the audio device if there is one
  bool graphics = true;  // a renderer, in a window or offscreen; logic tests turn it off
};

/// Time as game code sees it. Every frame is kFrameTime long; the scale only changes game time.
struct Time {
  float deltaTime = 0;          // scaled frame time
  float unscaledDeltaTime = 0;  // always kFrameTime once frames run
  float fixedDeltaTime = kFrameTime;
  double time = 0;  // scaled seconds since launch
  double unscaledTime = 0;
  std::uint64_t frame = 0;
  float timeScale = 1;
};

/// A subsystem's hooks into the frame. The engine calls them in a fixed order.
class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame() {}
  virtual void PhysicsStep() {}
  virtual void Animate() {}
  virtual void EndFrame() {}
  /// Non-persistent objects are about to be destroyed for a new scene.
  virtual void SceneChanging() {}
};

/// Builds the registry of component classes by name. Each layer has one `components.cpp`.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  template <class T>
  void Add(const std::string& name) {
    Register(name, typeid(T), [] { return Component::Make<T>(); });
  }
  void Register(const std::string& name, const std::type_info& type, Factory factory);
  /// Null when the name is unknown.
  std::unique_ptr<Component> Make(const std::string& name) const;
  bool Has(const std::string& name) const { return factories_.count(name) != 0; }
  /// The registered name of a class, or its mangled name when it is not registered.
  const std::string& NameOf(const std::type_info& type) const;
  std::vector<std::string> Names() const;

 private:
  std::unordered_map<std::string, Factory> factories_;
  std::unordered_map<std::type_index, std::string> names_;
  mutable std::unordered_map<std::type_index, std::string> fallbackNames_;
};

class Engine {
 public:
  explicit Engine(EngineConfig config,
                  const std::function<void(ComponentRegistry&)>& registerComponents = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine that is running now (the newest one alive). Class-wide state lives in it.
  static Engine& Current();
  static bool HasCurrent();

  const EngineConfig& Config() const { return config_; }
  const Time& GetTime() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  float TimeScale() const { return time_.timeScale; }

  /// Runs one frame; draws it when asked.
  void RunFrame(bool draw);
  /// Set when the window was closed or the game asked to quit.
  bool QuitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }

  // Objects
  /// A new empty root object (active).
  Object& CreateObject(std::string name, Object* parent = nullptr);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
  /// Finds by absolute path, "Root/Child".
  Object* FindPath(std::string_view path);
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (const auto& root : roots_)
      if (T* t = root->FindInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& root : roots_) root->FindAllInChildren(out, includeInactive);
    return out;
  }
  /// Destroys every object that is not persistent (at once), ready for a new scene.
  void ClearScene();
  std::size_t ObjectCount() const { return objectCount_; }

  /// Class-wide state by type: `Instance`s and caches die with the engine.
  template <class T>
  T& State() {
    auto& slot = states_[typeid(T)];
    if (!slot.has_value()) slot = std::make_shared<T>();
    return *std::any_cast<std::shared_ptr<T>&>(slot);
  }

  // Randomness: game play draws from one generator, cosmetics from the other.
  Random& GameRandom() { return gameRandom_; }
  Random& CosmeticRandom() { return cosmeticRandom_; }
  void Reseed(std::uint64_t seed);

  const ComponentRegistry& Registry() const { return registry_; }

  // Subsystems
  engine::Log& Log() { return *log_; }
  engine::Clock& Clock() { return *clock_; }
  engine::SettingsStore& Settings() { return *settings_; }
  engine::Device& Device() { return *device_; }
  engine::Http& Http() { return *http_; }
  engine::Links& Links() { return *links_; }
  engine::Assets& Assets() { return *assets_; }
  engine::Window& Window() { return *window_; }
  engine::Input& Input() { return *input_; }
  engine::Audio& Audio() { return *audio_; }
  engine::Physics& Physics() { return *physics_; }
  engine::Text& Text() { return *text_; }
  engine::Renderer& Renderer() { return *renderer_; }
  engine::Animation& Animation() { return *animation_; }
  engine::Ui& Ui() { return *ui_; }

  // Used by Object and Component.
  void Register(Component& component);
  void Unregister(Component& component);
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(Component& owner, RoutineId id);
  void StopRoutines(Component& owner);
  void StopRoutinesOf(Object& object);
  void QueueDestroy(Object& object);
  void AdoptRoot(std::unique_ptr<Object> object);
  std::unique_ptr<Object> ReleaseRoot(Object& object);
  void CountObject(int delta) { objectCount_ += delta; }
  /// A component has come alive: the next frame looks for components to start.
  void MarkStartDue() { startDue_ = true; }

 private:
  struct Routines;
  void StartNewComponents();
  void ForEachActive(Component::FrameHook hook, void (Component::*call)());
  void ResumeRoutines(bool endOfFrame);
  void DestroyQueued();
  void Compact();

  EngineConfig config_;
  Time time_;
  bool quit_ = false;
  Random gameRandom_;
  Random cosmeticRandom_;
  ComponentRegistry registry_;
  std::unordered_map<std::type_index, std::any> states_;

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Component*> components_;  // in order of creation; null where destroyed
  // For each frame hook, the components whose class has it, in the same order; null where destroyed.
  std::array<std::vector<Component*>, Component::kFrameHooks> hooked_;
  std::vector<Ref<Object>> destroyQueue_;
  std::unique_ptr<Routines> routines_;
  std::size_t objectCount_ = 0;
  // Most frames start nothing and destroy nothing; these spare them a pass over every component.
  bool startDue_ = false;
  std::size_t holes_ = 0;  // destroyed components still in components_
  bool tearingDown_ = false;
  Engine* previous_ = nullptr;

  std::unique_ptr<engine::Log> log_;
  std::unique_ptr<engine::Clock> clock_;
  std::unique_ptr<engine::SettingsStore> settings_;
  std::unique_ptr<engine::Device> device_;
  std::unique_ptr<engine::Http> http_;
  std::unique_ptr<engine::Links> links_;
  std::unique_ptr<engine::Assets> assets_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Input> input_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<engine::Physics> physics_;
  std::unique_ptr<engine::Text> text_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::Animation> animation_;
  std::unique_ptr<engine::Ui> ui_;
  std::vector<System*> systems_;
};

/// Keeps the first instance of T (per engine) and lets a later duplicate destroy its object.
/// Use: `static T* Instance() { return Singleton<T>::Get(); }`, and call Claim/Release from the hooks.
template <class T>
struct Singleton {
  Ref<T> instance;
  static T* Get() { return Engine::Current().State<Singleton<T>>().instance.Get(); }
  /// True when `self` became (or already is) the instance; otherwise destroys self's object.
  static bool ClaimFirst(T& self) {
    auto& s = Engine::Current().State<Singleton<T>>();
    if (s.instance && s.instance.Get() != &self) {
      self.GetObject().Destroy();
      return false;
    }
    s.instance = &self;
    return true;
  }
  static void ClaimNewest(T& self) { Engine::Current().State<Singleton<T>>().instance = &self; }
  static void ReleaseIfSelf(T& self) {
    auto& s = Engine::Current().State<Singleton<T>>();
    if (s.instance.Get() == &self) s.instance.Reset();
  }
  static void Clear() { Engine::Current().State<Singleton<T>>().instance.Reset(); }
};

}  // namespace engine
