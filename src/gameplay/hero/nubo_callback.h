#pragma once
/// A stored callback of the hero's: it names its owner and does nothing once the owner is gone.

#include <functional>
#include <memory>
#include <utility>

namespace nubo {

/// Holds a call and its owner's life; calling it after the owner died does nothing.
template <class... Args>
class NuboCallback {
 public:
  NuboCallback() = default;
  template <class Owner>
  NuboCallback(const Owner& owner, std::function<void(Args...)> call)
      : owner_(owner.Life()), call_(std::move(call)) {}

  explicit operator bool() const { return call_ && !owner_.expired(); }
  void operator()(Args... args) const {
    if (*this) call_(args...);
  }

 private:
  std::weak_ptr<const char> owner_;
  std::function<void(Args...)> call_;
};

}  // namespace nubo
