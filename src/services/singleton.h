#pragma once
/// The singleton bases of the service components.

#include <typeinfo>

#include "engine/core/engine.h"

namespace nubo::WexSDK::Singleton {

/// The instance of `T` in its place, else the first in the scene, else one made on its own object.
template <class T>
T* FindOrMake() {
  if (T* instance = engine::Singleton<T>::Get()) return instance;
  engine::Engine& engine = engine::Engine::Current();
  if (T* found = engine.FindFirst<T>(true)) return found;
  return &engine.CreateObject(T::kObjectName).template Add<T>();
}

/// One instance that lives for the whole run: asked for before it exists, it is found in the scene or
/// made on its own object. The first created keeps the place and survives scene changes; a later one
/// destroys its own object. Derived classes call ClaimInstance first in OnCreate and stop when it fails.
template <class T>
class Plix_PersistentSingleton : public engine::Component {
 public:
  static T* Instance() { return FindOrMake<T>(); }

  void OnCreate() override { ClaimInstance(); }
  void OnDestroy() override { engine::Singleton<T>::ReleaseIfSelf(static_cast<T&>(*this)); }

 protected:
  bool ClaimInstance() {
    if (!engine::Singleton<T>::ClaimFirst(static_cast<T&>(*this))) return false;
    GetObject().SetPersistent(true);
    return true;
  }
};

/// The same Instance, but the newest created takes the place. Nothing in the game derives from it yet.
template <class T>
class Plix_Singleton : public engine::Component {
 public:
  static T* Instance() { return FindOrMake<T>(); }

  void OnCreate() override { engine::Singleton<T>::ClaimNewest(static_cast<T&>(*this)); }
  void OnDestroy() override { engine::Singleton<T>::ReleaseIfSelf(static_cast<T&>(*this)); }
};

}  // namespace nubo::WexSDK::Singleton
