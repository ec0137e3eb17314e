#pragma once
/// A stored callback that names its owner and does nothing once the owner is gone.

#include <functional>
#include <memory>
#include <utility>

namespace nubo {

/// Wraps `call` so that it runs only while `owner` (an object or component) still exists.
template <class Owner, class F>
std::function<void()> OwnedCall(const Owner& owner, F call) {
  return [life = std::weak_ptr<const char>(owner.Life()), call = std::move(call)] {
    if (!life.expired()) call();
  };
}

}  // namespace nubo
