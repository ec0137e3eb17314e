#pragma once
/// The spares of a pool: kept oldest first, capped, and thinned one at a time.

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace nubo {

/// Inactive objects a pool keeps for reuse. A returned one is destroyed when the pool already holds its
/// maximum of spares; while spares exist the oldest is destroyed every `timePooling` seconds.
template <class T>
class SparePool {
 public:
  /// The countdown starts full when the pool starts.
  void Start(float timePooling) { timeAutoClear = timePooling; }

  /// The oldest spare that `fits`, taken out of the list; null when there is none.
  template <class Fits>
  T* TakeFirst(Fits fits) {
    DropGone();
    auto found =
        std::find_if(spares.begin(), spares.end(), [&](const engine::Ref<T>& s) { return fits(*s); });
    if (found == spares.end()) return nullptr;
    T* spare = found->Get();
    spares.erase(found);
    return spare;
  }
  T* TakeOldest() {
    return TakeFirst([](const T&) { return true; });
  }

  /// Keeps `item` inactive, or destroys its object when `maxPooling` spares are already held.
  void Give(T& item, int maxPooling) {
    DropGone();
    if (std::any_of(spares.begin(), spares.end(), [&](const engine::Ref<T>& s) { return s.Get() == &item; }))
      return;  // already back
    if (static_cast<int>(spares.size()) >= maxPooling) {
      item.GetObject().Destroy();
      return;
    }
    item.GetObject().SetActive(false);
    spares.emplace_back(&item);
  }

  /// One frame of the trim: counts down only while spares exist.
  void Trim(float deltaTime, float timePooling) {
    DropGone();
    if (spares.empty()) return;
    timeAutoClear -= deltaTime;
    if (timeAutoClear > 0) return;
    timeAutoClear = timePooling;
    T* oldest = spares.front().Get();
    spares.erase(spares.begin());
    oldest->GetObject().Destroy();
  }

  int Count() const {
    return static_cast<int>(
        std::count_if(spares.begin(), spares.end(), [](const auto& s) { return bool(s); }));
  }
  float TimeAutoClear() const { return timeAutoClear; }

 private:
  void DropGone() {
    std::erase_if(spares, [](const engine::Ref<T>& s) { return !s || s->GetObject().Destroying(); });
  }

  std::vector<engine::Ref<T>> spares;  // oldest first
  float timeAutoClear = 0;             // seconds to the next trim
};

}  // namespace nubo
