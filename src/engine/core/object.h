#pragma once
/// Scene objects and their components. The scene owns objects; an object owns its components and children.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Engine;
class Object;
struct Collision;
class Collider;

/// Identifies one started routine so that it can be stopped alone.
using RoutineId = std::uint64_t;

/// A behaviour attached to an object. The engine calls its hooks in order of creation.
class Component {
 public:
  /// The hooks that run every frame. A component is called only for those its class overrides.
  enum FrameHook : unsigned { kFixedUpdate = 0, kUpdate = 1, kLateUpdate = 2, kFrameHooks = 3 };
  static constexpr unsigned kEveryFrameHook = (1u << kFrameHooks) - 1;

  /// The frame hooks that T or one of its bases between it and Component overrides, as bits.
  template <class T>
  static constexpr unsigned FrameHooksOf() {
    using Empty = void (Component::*)();
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Empty>) hooks |= 1u << kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), Empty>) hooks |= 1u << kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Empty>) hooks |= 1u << kLateUpdate;
    return hooks;
  }
  /// Makes a component that the engine calls only for the frame hooks its class has. One made any
  /// other way is called for all of them.
  template <class T, class... Args>
  static std::unique_ptr<T> Make(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->frameHooks_ = FrameHooksOf<T>();
    return c;
  }

  Component() : life_(std::make_shared<const char>(0)) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Names the designer-set values. Called before OnCreate, and by tools at any time.
  virtual void Describe(Fields& /*fields*/) {}
  /// When the object is first active, after all of its prefab's fields and references are set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Before the first FixedUpdate or Update of this component.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision& /*hit*/) {}
  virtual void OnCollisionStay(const Collision& /*hit*/) {}
  virtual void OnCollisionExit(const Collision& /*hit*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  Object& GetObject() const { return *object_; }
  Engine& GetEngine() const;
  const LifeToken& Life() const { return life_; }
  /// The registered class name, as prefabs write it.
  const std::string& ClassName() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy.
  bool IsActive() const;

  // Shortcuts to the owner's transform.
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 local);

  template <class T>
  T* Find() const;

  /// Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineId Run(Routine routine);
  void Stop(RoutineId id);
  void StopAllRoutines();

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool created_ = false;   // OnCreate has run
  bool started_ = false;   // Start has run
  bool live_ = false;      // OnEnable has run without a matching OnDisable
  std::size_t order_ = 0;  // position in the engine's creation-ordered list
  unsigned frameHooks_ = kEveryFrameHook;
  std::array<std::size_t, kFrameHooks> hookOrder_{};  // position in each hook's list, where it has one
  mutable const std::string* className_ = nullptr;
};

/// Implemented by a component that shows and hides a screen; tools wait for a screen to be shown.
class Presentable {
 public:
  virtual ~Presentable() = default;
  virtual bool Shown() const = 0;
};

/// Implemented by components that show a text (world and UI texts); tools read what is on screen.
class TextSource {
 public:
  virtual ~TextSource() = default;
  /// The text as displayed (translated and cased), empty when nothing is shown.
  virtual std::string DisplayedText() const = 0;
};

/// Told when an object's transform version changes (it or an ancestor moved) or its own layer does.
/// It must not add or remove listeners of that object while it is told.
class ObjectListener {
 public:
  virtual ~ObjectListener() = default;
  virtual void Moved(Object& object) = 0;
  virtual void LayerChanged(Object& /*object*/) {}
};

/// A node of the scene: a transform, components and children.
class Object {
 public:
  Object(Engine& engine, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Engine& GetEngine() const { return *engine_; }
  const LifeToken& Life() const { return life_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// Slash-separated names from the root.
  std::string Path() const;

  // Hierarchy
  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object* Root();
  /// Moves this object under `parent` (null: to the scene root), keeping its world position if asked.
  void SetParent(Object* parent, bool keepWorld = true);
  /// Finds a descendant by a relative path: "a/b", ".." for the parent, "/" to start at the root.
  Object* FindPath(std::string_view path);
  /// Finds the first descendant (depth first, this object included) with this name.
  Object* FindDescendant(std::string_view name);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Activity
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool Destroying() const { return destroying_; }
  /// Persistent objects survive scene changes (one inside a scene moves to the root as the scene goes).
  void SetPersistent(bool persistent) { persistent_ = persistent; }
  bool Persistent() const { return persistent_; }

  // Transform: local position, degrees counter-clockwise, scale (negative x mirrors).
  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p);
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 s);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  Vec2 WorldScale() const;
  float WorldRotation() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  /// Moves along the object's own rotated horizontal axis.
  void Translate(Vec2 delta);
  /// Bumped whenever this object or an ancestor moves; renderers and physics cache on it.
  std::uint64_t TransformVersion() const;
  /// Those who keep something of this object's place or layer and would rather hear of a change
  /// than look.
  void AddListener(ObjectListener& listener);
  void RemoveListener(ObjectListener& listener);

  int Layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // Components
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* Find() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* FindInChildren(bool includeInactive = false) const;
  template <class T>
  void FindAllInChildren(std::vector<T*>& out, bool includeInactive = true) const;
  template <class T>
  T* FindInParents() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->Find<T>()) return t;
    return nullptr;
  }
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto c = Component::Make<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AddComponent(std::move(c));
    return ref;
  }
  /// Attaches a component made elsewhere (the prefab loader). Hooks follow the object's activity.
  Component& AddComponent(std::unique_ptr<Component> component);

  /// Destroys at the end of the frame (children and components too).
  void Destroy();
  /// Destroys now. Pools use it; it must not be called on an object whose hook is running.
  void DestroyImmediate();

 private:
  friend class Engine;
  friend class Component;
  void UpdateHierarchyActivity(bool parentActive, bool cancelRoutines);
  void Activate();
  void Deactivate(bool cancelRoutines);
  void TouchTransform();
  /// The world transform [a c tx; b d ty] as {a, b, c, d, tx, ty}, worked out again only once this
  /// object or an ancestor has moved: positions are read far more often than objects move.
  const std::array<float, 6>& WorldMatrix() const;

  Engine* engine_;
  LifeToken life_;
  std::string name_;
  std::string tag_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 localPosition_{};
  Vec2 localScale_{1, 1};
  float localRotation_ = 0;
  std::uint64_t transformVersion_ = 1;
  mutable std::array<float, 6> world_{};
  mutable std::uint64_t worldVersion_ = 0;  // the transform version world_ was worked out for
  std::vector<ObjectListener*> listeners_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool persistent_ = false;
};

template <class T>
T* Component::Find() const {
  return object_->Find<T>();
}

template <class T>
T* Object::FindInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = Find<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->FindInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Object::FindAllInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const auto& child : children_) child->FindAllInChildren(out, includeInactive);
}

template <class T>
T* Fields::FindOn(Object& object) {
  return object.Find<T>();
}

template <class T>
const char* Fields::TypeLabel() {
  return typeid(T).name();
}

}  // namespace engine
