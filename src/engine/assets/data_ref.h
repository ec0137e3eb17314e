#pragma once
/// A reference to a data asset: a record with its own Describe, read once from "<path>.yaml" and shared.

#include <memory>
#include <string>

#include "engine/assets/assets.h"

namespace engine {

/// `DataRef<GunScriptable> gun;` in a Describe reads `gun: data/guns/pistol`.
template <Describable T>
class DataRef : public AssetRefBase {
 public:
  T* Get() const { return value_.get(); }
  T* operator->() const { return value_.get(); }
  T& operator*() const { return *value_; }
  explicit operator bool() const { return value_ != nullptr; }
  /// The asset's own name: the last part of its path.
  std::string Name() const { return path_.substr(path_.find_last_of('/') + 1); }
  bool operator==(const DataRef& o) const { return value_ == o.value_; }

  bool Resolve(Assets& assets, const std::string& path, std::string& error) override {
    auto value = assets.Cached<T>("record:" + path, [&]() -> std::shared_ptr<T> {
      auto record = std::make_shared<T>();
      if (!assets.Prefabs().ReadRecord(
              path, [&](Fields& f) { record->Describe(f); }, error))
        return nullptr;
      return record;
    });
    if (!value) return false;
    path_ = path;
    value_ = std::move(value);
    return true;
  }

 private:
  std::shared_ptr<T> value_;
};

}  // namespace engine
