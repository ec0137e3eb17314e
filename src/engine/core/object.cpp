/*
 * Implements the object tree and the life of its components. Activity flows down the tree: a
 * change runs the hooks of an object's components, then moves on to its children. Hooks are game
 * code that may add components or destroy the object, so the tree walks set their flags before
 * calling a hook and watch the object through a Ref. Transforms are stored relative to the parent;
 * a change raises version numbers down the subtree, and a world matrix is rebuilt when next read.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/engine.h"

namespace engine {

// ---- Component

Engine& Component::GetEngine() const { return object_->GetEngine(); }

const std::string& Component::ClassName() const {
  if (!className_) className_ = &object_->GetEngine().Registry().NameOf(typeid(*this));
  return *className_;
}

// On an inactive object only the wish is stored; Activate reads it later. `live_` pairs the hooks:
// it is true from just before OnEnable until just before OnDisable, so a hook that calls back here
// sees the new state.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_ || !object_->ActiveInHierarchy()) return;
  if (enabled && !live_) {
    live_ = true;
    if (!started_) object_->GetEngine().MarkStartDue();
    OnEnable();
  } else if (!enabled && live_) {
    live_ = false;
    OnDisable();
  }
}

bool Component::IsActive() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }
Vec2 Component::Position() const { return object_->Position(); }
void Component::SetPosition(Vec2 world) { object_->SetPosition(world); }
Vec2 Component::LocalPosition() const { return object_->LocalPosition(); }
void Component::SetLocalPosition(Vec2 local) { object_->SetLocalPosition(local); }

RoutineId Component::Run(Routine routine) { return GetEngine().StartRoutine(*this, std::move(routine)); }
void Component::Stop(RoutineId id) { GetEngine().StopRoutine(*this, id); }
void Component::StopAllRoutines() { GetEngine().StopRoutines(*this); }

// ---- Object

Object::Object(Engine& engine, std::string name)
    : engine_(&engine), life_(std::make_shared<const char>(0)), name_(std::move(name)) {
  engine_->CountObject(1);
}

// Children go first, then the components leave the engine's lists of raw pointers while they still
// exist. OnDisable and OnDestroy are not called here; DestroyImmediate runs them beforehand.
Object::~Object() {
  children_.clear();
  for (auto& c : components_) engine_->Unregister(*c);
  components_.clear();
  engine_->CountObject(-1);
}

std::string Object::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

Object* Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// A null parent makes the object a root. The world pose is read first, because it can't be worked
// out once `parent_` has changed.
void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_) assert(p != this && "an object cannot be its own ancestor");
  const Vec2 world = Position();
  const Vec2 worldScale = WorldScale();
  const float worldRotation = WorldRotation();

  std::unique_ptr<Object> self;
  if (parent_) {
    auto it = std::find_if(parent_->children_.begin(), parent_->children_.end(),
                           [this](const auto& c) { return c.get() == this; });
    // Ownership moves out before the erase, which would otherwise delete this object.
    self = std::move(*it);
    parent_->children_.erase(it);
  } else {
    self = engine_->ReleaseRoot(*this);
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    engine_->AdoptRoot(std::move(self));
  }
  if (keepWorld) {
    // World scale 2 under a parent of scale 4 gives local scale 0.5. An axis where the parent's
    // scale is zero takes the world value, avoiding a division by zero.
    const Vec2 ps = parent ? parent->WorldScale() : Vec2{1, 1};
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                   ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    localRotation_ = worldRotation - (parent ? parent->WorldRotation() : 0.f);
    SetPosition(world);
  }
  // Needed even when no local value changed: the new parent alone makes the cached matrices of the
  // whole subtree stale.
  TouchTransform();
  UpdateHierarchyActivity(parent ? parent->activeInHierarchy_ : true, false);
}

// A leading slash starts at a root, otherwise the walk starts here. "/Main/A/../B" finds Main,
// enters A, returns to Main and ends at B. An empty path gives this object; ".." above a root
// gives null.
Object* Object::FindPath(std::string_view path) {
  Object* at = this;
  if (path.starts_with('/')) {
    path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    at = engine_->FindPath(rootName);
    if (!at) return nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      continue;
    }
    Object* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
  }
  return at;
}

Object* Object::FindDescendant(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& c : children_)
    if (Object* found = c->FindDescendant(name)) return found;
  return nullptr;
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index is the final place, counted after removal: moving A to 2 in [A, B, C] leaves [B, C],
// then [B, C, A]. Out-of-range values are clamped; roots are left alone.
void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  // Deactivating an object cancels its own routines; its descendants' routines only pause.
  if (!active) engine_->StopRoutinesOf(*this);
  UpdateHierarchyActivity(parentActive, false);
}

void Object::UpdateHierarchyActivity(bool parentActive, bool cancelRoutines) {
  const bool now = parentActive && activeSelf_ && !destroying_;
  // Stopping here is enough, since the activity of the descendants depends on this object's, which
  // has not changed.
  if (now == activeInHierarchy_) return;
  if (now)
    Activate();
  else
    Deactivate(cancelRoutines);
}

void Object::Activate() {
  activeInHierarchy_ = true;
  const Ref<Object> self(this);
  // Indexing with a fresh size keeps the loop valid when a hook adds components. AddComponent
  // already runs the hooks of those, and `created_` and `live_` stop them from running twice.
  for (std::size_t i = 0; i < components_.size() && self && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    if (!c.created_) {
      c.created_ = true;
      c.OnCreate();
    }
    // Checked again because OnCreate may have disabled the component, deactivated the object or
    // destroyed it.
    if (self && activeInHierarchy_ && c.enabled_ && !c.live_) {
      c.live_ = true;
      if (!c.started_) engine_->MarkStartDue();
      c.OnEnable();
    }
  }
  for (std::size_t i = 0; self && activeInHierarchy_ && i < children_.size(); ++i)
    children_[i]->UpdateHierarchyActivity(true, false);
}

void Object::Deactivate(bool cancelRoutines) {
  activeInHierarchy_ = false;
  const Ref<Object> self(this);
  for (std::size_t i = 0; i < components_.size() && self; ++i) {
    Component& c = *components_[i];
    if (cancelRoutines) engine_->StopRoutines(c);
    if (c.live_) {
      c.live_ = false;
      c.OnDisable();
    }
  }
  // If a hook switched the object back on, Activate has already dealt with the children, so this
  // pass leaves them alone.
  for (std::size_t i = 0; self && !activeInHierarchy_ && i < children_.size(); ++i)
    children_[i]->UpdateHierarchyActivity(false, cancelRoutines);
}

// On an active object OnCreate and OnEnable run before this returns; on an inactive one they wait
// for Activate. The back pointer is set first because the hooks reach the engine through it.
Component& Object::AddComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  engine_->Register(c);
  if (activeInHierarchy_) {
    c.created_ = true;
    c.OnCreate();
    // OnCreate may have toggled the component and so already caused OnEnable; `live_` prevents a
    // second call.
    if (c.enabled_ && activeInHierarchy_ && !c.live_) {
      c.live_ = true;
      if (!c.started_) engine_->MarkStartDue();
      c.OnEnable();
    }
  }
  return c;
}

void Object::Destroy() {
  if (destroying_) return;
  engine_->QueueDestroy(*this);
}

// The subtree gets its OnDisable calls first, then its OnDestroy calls, and only then is the
// memory freed. The caller must not touch the object afterwards.
void Object::DestroyImmediate() {
  const Ref<Object> self(this);
  if (activeInHierarchy_) Deactivate(true);
  if (!self) return;
  destroying_ = true;
  // OnDestroy from the leaves up, for every component that was created.
  std::vector<Object*> order;
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    order.push_back(o);
    // Marking the whole subtree before the first OnDestroy keeps those hooks from activating any
    // of it again.
    o->destroying_ = true;
    for (const auto& c : o->children_) stack.push_back(c.get());
  }
  // The stack lists parents before their children: A with children B and C gives A, C, B, so the
  // reverse visits B, C, A.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    for (const auto& c : (*it)->components_) {
      engine_->StopRoutines(*c);
      if (c->created_) {
        c->created_ = false;
        c->OnDestroy();
      }
    }
  }
  if (!self) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it != siblings.end()) {
      // The object leaves the list before `doomed` deletes it at the end of the block, so its
      // destructor runs with the siblings already in order.
      std::unique_ptr<Object> doomed = std::move(*it);
      siblings.erase(it);
    }
  } else {
    std::unique_ptr<Object> doomed = engine_->ReleaseRoot(*this);
  }
}

// ---- Transform

namespace {
/// A 2x3 affine matrix: [a c tx; b d ty].
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The product applies `o` first, then this matrix, hence parent * local in WorldMatrix.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine Inverse() const {
    const float det = a * d - b * c;
    // A matrix flattened by a zero scale has no inverse; the identity is returned, so points pass
    // through unchanged.
    if (std::fabs(det) < 1e-12f) return {};
    const float id = 1.f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
};

// Scales, then rotates, then moves: with scale (2, 1), 90 degrees and position (5, 0), the point
// (1, 0) lands on (5, 2).
Affine Local(Vec2 p, float rotation, Vec2 s) {
  const float cs = std::cos(rotation * kDegToRad), sn = std::sin(rotation * kDegToRad);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

Affine FromArray(const std::array<float, 6>& m) { return {m[0], m[1], m[2], m[3], m[4], m[5]}; }
}  // namespace

const std::array<float, 6>& Object::WorldMatrix() const {
  // Comparing only this object's versions works because TouchTransform raises them for every
  // descendant of a changed object.
  if (worldVersion_ != transformVersion_) {
    const Affine local = Local(localPosition_, localRotation_, localScale_);
    const Affine world = parent_ ? FromArray(parent_->WorldMatrix()) * local : local;
    world_ = {world.a, world.b, world.c, world.d, world.tx, world.ty};
    worldVersion_ = transformVersion_;
  }
  return world_;
}

void Object::SetLocalPosition(Vec2 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  TouchTransform();
}
void Object::SetLocalScale(Vec2 s) {
  if (s == localScale_) return;
  localScale_ = s;
  TouchTransform();
}
void Object::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  TouchTransform();
}

Vec2 Object::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Object::SetPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

// Multiplies axis by axis and ignores rotation, so it can differ from the matrix under a rotated,
// unevenly scaled parent.
Vec2 Object::WorldScale() const {
  const Vec2 ps = parent_ ? parent_->WorldScale() : Vec2{1, 1};
  return localScale_ * ps;
}

// Angles add up without wrapping: 300 under 100 gives 400.
float Object::WorldRotation() const { return localRotation_ + (parent_ ? parent_->WorldRotation() : 0.f); }
Vec2 Object::TransformPoint(Vec2 local) const { return FromArray(WorldMatrix()).Apply(local); }
Vec2 Object::InverseTransformPoint(Vec2 world) const {
  return FromArray(WorldMatrix()).Inverse().Apply(world);
}

// Moves along the object's own rotated axes but in world units, regardless of scale: at 90
// degrees, (2, 0) moves it 2 up.
void Object::Translate(Vec2 delta) {
  const Vec2 axis = Rotate({1, 0}, WorldRotation());
  const Vec2 up = Rotate({0, 1}, WorldRotation());
  SetPosition(Position() + axis * delta.x + up * delta.y);
}

std::uint64_t Object::TransformVersion() const { return transformVersion_; }

// Only the address is kept, so a listener must remove itself before it dies. Adding it twice
// notifies it twice; one removal drops both entries.
void Object::AddListener(ObjectListener& listener) { listeners_.push_back(&listener); }

void Object::RemoveListener(ObjectListener& listener) { std::erase(listeners_, &listener); }

void Object::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  for (ObjectListener* listener : listeners_) listener->LayerChanged(*this);
}

// The version rises before the listeners run, so a WorldMatrix call from Moved gets fresh values.
// The list is walked in place: Moved must not add or remove listeners on this object.
void Object::TouchTransform() {
  ++transformVersion_;
  for (ObjectListener* listener : listeners_) listener->Moved(*this);
  for (const auto& c : children_) c->TouchTransform();
}

}  // namespace engine
