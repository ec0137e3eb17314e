#pragma once
/// Prefabs: trees of objects with components, read from YAML. Scenes and screens are prefabs too.
///
///   extends: prefabs/creep/walker        # optional: start from another prefab and override it
///   active: true                         # optional
///   layer: Enemy                         # optional physics layer by name
///   position: [0, 0]                     # optional, also scale: [1, 1], rotation: 0 (degrees)
///   components:
///     CrabControl: {velocity: 0.8}
///   children:
///     Trigger:
///       components: {BoxCollider: {size: [0.7, 0.45], trigger: true}}
///     Coin: {extends: prefabs/coin, position: [1, 2]}
///
/// Overriding merges by name: fields of a component, and children, recursively.
/// References are paths relative to the component's object ("..", "Trigger", "/Root/Hud").

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/core/object.h"

namespace engine {

struct PrefabObject;

/// A parsed prefab, merged with what it extends, ready to instantiate many times.
class Prefab final : public Resource {
 public:
  Prefab();
  ~Prefab() override;
  Object* Instantiate(Object* parent, std::string& error) const override;
  const std::string& Path() const { return path_; }
  const PrefabObject& Root() const { return *root_; }
  /// Where the first component of class `type` sits: the names of the children down to its object
  /// (empty for the root), looking at an object before its children, and at children in order.
  /// False when no object of the prefab carries one.
  bool FindComponent(const std::string& type, std::vector<std::string>& path) const;

 private:
  friend class PrefabLoader;
  std::string path_;
  std::unique_ptr<PrefabObject> root_;
};

/// Reads prefabs (cached in Assets) and builds objects from them, reporting every fault with its file and
/// line.
class PrefabLoader {
 public:
  explicit PrefabLoader(Engine& engine) : engine_(engine) {}

  /// The prefab at "prefabs/coin" (file prefabs/coin.yaml); null with `error` set when it is faulty.
  std::shared_ptr<const Prefab> Load(const std::string& path, std::string& error);
  /// Parses prefab text directly (tests, tools). `file` names it in errors.
  std::shared_ptr<const Prefab> Parse(const std::string& text, const std::string& file, std::string& error);

  /// Builds the objects under `parent` (null: a scene root). Fields and references are set before
  /// any OnCreate runs. Returns null and logs the faults when the prefab cannot be built.
  Object* Instantiate(const Prefab& prefab, Object* parent, std::string& error);
  /// Reads a record (a data asset with its own Describe) from "<path>.yaml".
  bool ReadRecord(const std::string& path, const std::function<void(Fields&)>& describe, std::string& error);
  /// Load then instantiate; faults are logged as errors.
  Object* Instantiate(const std::string& path, Object* parent = nullptr);
  /// The prefabs that the objects of "<path>.yaml" extend, the top objects' first (bases of bases
  /// are not followed); empty when the file cannot be read.
  std::vector<std::string> Extended(const std::string& path);
  /// Reads, once, all that a prefab named in a field will need when a pool or a gun first makes one
  /// in play: it is built once, inactive, and thrown away, which reads its own file and resolves its
  /// art, rigs and sounds; the prefabs that it names are warmed in turn. A faulty one is left to be
  /// reported where it is used.
  void Warm(std::vector<std::string> paths);

 private:
  /// The prefab's objects, built inactive and without a parent; null with `error` set. The prefabs
  /// that its text fields name ("prefabs/...") are added to `named`.
  Object* BuildInactive(const Prefab& prefab, std::vector<std::string>& named, std::string& error);

  struct Document;

  /// The prefab that a file's parsed text describes; null with `error` set when it is faulty.
  std::shared_ptr<const Prefab> FromDocument(const Document& doc, const std::string& file,
                                             std::string& error);

  Engine& engine_;
  std::unordered_set<std::string> warmed_;
};

}  // namespace engine
