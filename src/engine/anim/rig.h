#pragma once
/// Rigs: cut-out skeletons read from assets/rigs/<name>.yaml, with the drawing's pivots from its SVG.
///
/// Lengths inside a rig file are canvas pixels of the drawing (x right, y up), angles are degrees
/// counter-clockwise and times are seconds. Loaded rigs are in world units.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {

class Assets;

/// How a keyed value travels from the previous key to this one.
enum class Ease { Linear, Step, In, Out, InOut };

/// One keyed value of a timeline.
template <class V>
struct RigKey {
  float time = 0;
  V value{};
  Ease ease = Ease::Linear;
};

/// What one animation keys on one bone. Empty lists leave the property alone.
struct RigBoneTimeline {
  int bone = 0;
  std::vector<RigKey<float>> rotate;  // degrees added to the setup rotation
  std::vector<RigKey<Vec2>> move;     // units added to the setup position
  std::vector<RigKey<Vec2>> scale;    // factors on the setup scale
  std::vector<RigKey<Color>> tint;    // multiplies the drawing's colour
  std::vector<RigKey<int>> part;      // index into Rig::parts, -1 hides the drawing
};

/// A named moment of an animation that game code listens for.
struct RigEvent {
  float time = 0;
  std::string name;
};

/// A named animation: keyed bones and events over `length` seconds.
struct RigAnimation {
  std::string name;
  float length = 0;
  std::vector<RigBoneTimeline> bones;
  std::vector<RigEvent> events;  // by time
};

/// One bone with its drawing, in setup pose, relative to its parent (or to the rig's origin).
struct RigBone {
  std::string name;
  int parent = -1;
  Vec2 position;  // units
  float rotation = 0;
  Vec2 scale{1, 1};
  int part = -1;  // the drawing in setup pose, -1 none
};

/// A drawing that a bone can show: a part of an SVG, with its pivot.
struct RigPart {
  std::string name;    // as the rig names it: "head", or "art/other#head" from another file
  std::string sprite;  // "art/<file>#<part>"
  std::string layer;   // the `<g id>` inside its SVG
  Vec2 pivot;          // canvas pixels of its SVG, y down as the SVG has it
};

/// A whole cut-out rig. Bones are in drawing order; `evaluation` lists them parents first.
struct Rig {
  std::string path;
  std::string art;  // "art/hero"
  float pixelsPerUnit = 188.235f;
  Vec2 origin;       // canvas pixels (y down) that land on the owner's position
  Vec2 canvas;       // the SVG's size in pixels
  float mix = 0.1f;  // default cross-fade when an animation replaces another
  Rect bounds;       // units around the origin that the setup drawing fills, with room to move
  std::vector<RigBone> bones;
  std::vector<int> evaluation;
  std::vector<RigPart> parts;
  std::vector<RigAnimation> animations;
  /// Part swaps by skin name: drawn part index to the index drawn instead.
  std::unordered_map<std::string, std::unordered_map<int, int>> skins;

  int FindBone(const std::string& name) const;
  int FindPart(const std::string& name) const;
  const RigAnimation* FindAnimation(const std::string& name) const;
};

/// Gives the text of an SVG by its art path ("art/hero"); false when it cannot be read.
using SvgReader = std::function<bool(const std::string& art, std::string& text, std::string& error)>;

/// Reads a rig from its YAML text, with the pivots of its drawings from the SVGs it names.
/// Null with `error` set when anything is missing or malformed.
std::shared_ptr<Rig> ParseRig(const std::string& path, const std::string& yaml, const SvgReader& svgs,
                              std::string& error);

/// Loads "rigs/<name>" (with or without ".yaml") through the assets, once per engine.
std::shared_ptr<const Rig> LoadRig(Assets& assets, const std::string& path, std::string& error);

/// A rig named by its path under assets/ in a component's fields.
class RigRef : public AssetRefBase {
 public:
  bool Resolve(Assets& assets, const std::string& path, std::string& error) override;
  const std::shared_ptr<const Rig>& Get() const { return rig_; }
  void Set(std::shared_ptr<const Rig> rig);

 private:
  std::shared_ptr<const Rig> rig_;
};

}  // namespace engine
