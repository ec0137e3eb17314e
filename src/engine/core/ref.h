#pragma once
/// Weak references: anything kept across frames is a Ref, which reads empty once its target is gone.

#include <memory>

namespace engine {

/// What a Ref watches. Objects and components each own one; it dies with them.
using LifeToken = std::shared_ptr<const char>;

/// A weak reference to an object or component. Reads empty after the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* target) {        // NOLINT(google-explicit-constructor)
    if (target) {
      life_ = target->Life();
      ptr_ = target;
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(other.Get()) {}  // NOLINT(google-explicit-constructor)

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { *this = Ref(); }

 private:
  std::weak_ptr<const char> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
