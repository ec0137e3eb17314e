#pragma once
/// What the other side of a contact carries.

#include "engine/physics/collider.h"

namespace nubo {

/// The `T` on the other collider's own object, else on its body's object (a child collider of a
/// creep finds the creep).
template <class T>
T* FindOnContact(engine::Collider& other) {
  if (T* found = other.GetObject().Find<T>()) return found;
  return other.BodyObject().Find<T>();
}

}  // namespace nubo
