#pragma once
/// A stored callback that names its owner and does nothing once the owner is gone.

#include <functional>
#include <memory>
#include <utility>

namespace nubo {

/// Wraps `call` so that it runs only while `owner` (an object or component) still exists.
template <class Owner, class... Args>
std::function<void(Args...)> OwnedCall(const Owner& owner, std::function<void(Args...)> call) {
  return [life = std::weak_ptr<const char>(owner.Life()), call = std::move(call)](Args... args) {
    if (!life.expired() && call) call(args...);
  };
}

}  // namespace nubo
