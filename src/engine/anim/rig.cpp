/*
 * Turns a rig's YAML and the SVGs it names into a Rig whose lengths are world units and whose
 * cross-references are indices. Reader does the work in a fixed order: art and scale, then bones,
 * skins and animations, with drawings registered as they are first mentioned. Any problem is
 * thrown with the place it occurred and becomes a null rig with an error text in ReadRig. LoadRig
 * adds the asset cache and files parsed ahead, and RigRef ties a loaded rig to a path.
 */
#include "engine/anim/rig.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/read_ahead.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

// A rig's drawings leave this share of their canvas free on each side for poses that reach out.
constexpr float kBoundsMargin = 0.25f;

// Thrown by Fail and caught only in ReadRig, which puts the rig's path in front of the text.
struct RigError {
  std::string text;
};

[[noreturn]] void Fail(const std::string& text) { throw RigError{text}; }

// Replaces the YAML library's own exception with one that names the place in the rig.
float ReadFloat(const YAML::Node& node, const std::string& where) {
  try {
    return node.as<float>();
  } catch (const YAML::Exception&) {
    Fail(fmt::format("{}: expected a number", where));
  }
}

Vec2 ReadVec2(const YAML::Node& node, const std::string& where) {
  if (!node.IsSequence() || node.size() != 2) Fail(fmt::format("{}: expected [x, y]", where));
  return {ReadFloat(node[0], where), ReadFloat(node[1], where)};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Alpha stays 1 when only six digits are given: "#ff8000" has three pairs and reads as 1, 128/255
// (about 0.5), 0 and alpha 1.
Color ReadColor(const YAML::Node& node, const std::string& where) {
  const std::string text = node.IsScalar() ? node.Scalar() : std::string();
  if (text.size() != 7 && text.size() != 9)
    Fail(fmt::format("{}: expected \"#rrggbb\" or \"#rrggbbaa\"", where));
  float channels[4] = {1, 1, 1, 1};
  if (text[0] != '#') Fail(fmt::format("{}: a colour starts with #", where));
  const std::size_t count = (text.size() - 1) / 2;
  for (std::size_t c = 0; c < count; ++c) {
    const int hi = HexDigit(text[1 + 2 * c]), lo = HexDigit(text[2 + 2 * c]);
    if (hi < 0 || lo < 0) Fail(fmt::format("{}: \"{}\" is not a colour", where, text));
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

Ease ReadEase(const YAML::Node& node, const std::string& where) {
  static constexpr std::pair<const char*, Ease> kNames[] = {{"linear", Ease::Linear},
                                                            {"step", Ease::Step},
                                                            {"in", Ease::In},
                                                            {"out", Ease::Out},
                                                            {"inOut", Ease::InOut}};
  // A value that is not a scalar falls back to an empty name, which matches no ease and so fails
  // below.
  const std::string name = node.as<std::string>("");
  for (const auto& [n, ease] : kNames)
    if (name == n) return ease;
  Fail(fmt::format("{}: unknown ease \"{}\" (linear, step, in, out, inOut)", where, name));
}

// Canvas pivots of every top-level part of an SVG, and the canvas size.
struct SvgParts {
  Vec2 canvas;
  std::unordered_map<std::string, Vec2> pivots;
};

// Conversion stops at the first character that is not part of a number, so "512px" reads as 512,
// and text without a number reads as 0.
float ReadLength(const char* text) { return static_cast<float>(std::strtod(text, nullptr)); }

SvgParts ReadSvg(const std::string& art, const std::string& text) {
  pugi::xml_document doc;
  if (!doc.load_string(text.c_str())) Fail(fmt::format("{}.svg is not XML", art));
  const pugi::xml_node svg = doc.child("svg");
  if (!svg) Fail(fmt::format("{}.svg has no <svg>", art));
  SvgParts out;
  out.canvas = {ReadLength(svg.attribute("width").value()), ReadLength(svg.attribute("height").value())};
  // Only groups directly under the svg element count as parts; nested ones are not looked at. A
  // group without an id or a pivot is skipped, and is reported only if a rig asks for it by name.
  for (const pugi::xml_node g : svg.children("g")) {
    const char* id = g.attribute("id").value();
    const char* pivot = g.attribute("data-pivot").value();
    if (!*id || !*pivot) continue;
    char* end = nullptr;
    const float x = std::strtof(pivot, &end);
    // Reading resumes where the first number ended, so whitespace must separate the two: "120 80"
    // gives x 120 and y 80.
    const float y = std::strtof(end, nullptr);
    out.pivots[id] = {x, y};
  }
  return out;
}

// Builds a single rig and is used once. It holds the SVG reader by reference, so that must outlive
// it.
class Reader {
 public:
  Reader(const std::string& path, const SvgReader& svgs) : svgs_(svgs) { rig_->path = path; }

  // The order matters: parts need the rig's art, joints need the scale and origin, and animations
  // look up bones by name.
  std::shared_ptr<Rig> Read(const YAML::Node& root) {
    if (!root.IsMap()) Fail("expected a map");
    if (!root["art"]) Fail("needs art: the SVG its drawings come from");
    rig_->art = root["art"].as<std::string>();
    const SvgParts& own = Svg(rig_->art);
    rig_->canvas = own.canvas;
    if (root["pixelsPerUnit"]) rig_->pixelsPerUnit = ReadFloat(root["pixelsPerUnit"], "pixelsPerUnit");
    if (rig_->pixelsPerUnit <= 0) Fail("pixelsPerUnit must be above 0");
    // Without an origin the middle of the canvas lands on the owner's position.
    rig_->origin = root["origin"] ? ReadVec2(root["origin"], "origin") : rig_->canvas / 2;
    if (root["mix"]) rig_->mix = std::max(0.f, ReadFloat(root["mix"], "mix"));
    ReadBones(root["bones"]);
    ReadSkins(root["skins"]);
    ReadAnimations(root["animations"]);

    const float ppu = rig_->pixelsPerUnit;
    const Vec2 size = rig_->canvas / ppu;
    // The origin is measured down from the top of the canvas, while units go up. A 200 by 100
    // canvas at 100 pixels per unit with origin (100, 100) has its low corner at (-1, 0) and a
    // size of 2 by 1. With the margin the bounds start at (-1.5, -0.25) and measure 3 by 1.5.
    const Vec2 low{-rig_->origin.x / ppu, -(rig_->canvas.y - rig_->origin.y) / ppu};
    rig_->bounds = {low.x - size.x * kBoundsMargin, low.y - size.y * kBoundsMargin,
                    size.x * (1 + 2 * kBoundsMargin), size.y * (1 + 2 * kBoundsMargin)};
    return rig_;
  }

 private:
  const SvgParts& Svg(const std::string& art) {
    auto it = svgCache_.find(art);
    if (it != svgCache_.end()) return it->second;
    std::string text, error;
    if (!svgs_(art, text, error)) Fail(fmt::format("art {}: {}", art, error));
    // The returned reference stays good when more SVGs are added, because an unordered map does
    // not move its elements.
    return svgCache_.emplace(art, ReadSvg(art, text)).first->second;
  }

  // "head" is a part of the rig's own art; "art/other#head" one of another file.
  int Part(const std::string& name, const std::string& where) {
    // An empty name means no drawing, which is -1 wherever a part index is stored.
    if (name.empty()) return -1;
    // Parts are matched by the name as written, so repeated mentions share one index. Skin swaps
    // depend on this, since they are keyed by that index.
    if (const int found = rig_->FindPart(name); found >= 0) return found;
    RigPart part;
    part.name = name;
    const auto hash = name.find('#');
    // With the rig's art at "art/hero", the name "head" gives the sprite "art/hero#head", while
    // "art/other#head" takes both file and layer from the name itself.
    const std::string art = hash == std::string::npos ? rig_->art : name.substr(0, hash);
    part.layer = hash == std::string::npos ? name : name.substr(hash + 1);
    part.sprite = art + "#" + part.layer;
    const SvgParts& svg = Svg(art);
    auto pivot = svg.pivots.find(part.layer);
    if (pivot == svg.pivots.end())
      Fail(fmt::format("{}: {}.svg has no part \"{}\" with a data-pivot", where, art, part.layer));
    part.pivot = pivot->second;
    rig_->parts.push_back(part);
    return static_cast<int>(rig_->parts.size()) - 1;
  }

  // Two passes are used so that a bone may name a parent that comes later in the list: the first
  // collects joints in canvas pixels, the second makes them relative to their parents.
  void ReadBones(const YAML::Node& list) {
    if (!list.IsSequence() || list.size() == 0) Fail("bones: expected a list");
    std::vector<std::string> parents;
    std::vector<Vec2> points;  // canvas pixels of each bone's joint
    for (std::size_t i = 0; i < list.size(); ++i) {
      const YAML::Node node = list[i];
      RigBone bone;
      bone.name = node["name"].as<std::string>("");
      const std::string where = fmt::format("bone {}", bone.name.empty() ? std::to_string(i) : bone.name);
      if (bone.name.empty()) Fail(where + ": needs a name");
      if (rig_->FindBone(bone.name) >= 0) Fail(where + ": named twice");
      // Without a part key the bone shows the drawing that shares its name, and fails if there is
      // none. A bone meant to have no drawing needs an explicit empty part.
      bone.part = Part(node["part"] ? node["part"].as<std::string>("") : bone.name, where);
      if (node["scale"]) bone.scale = ReadVec2(node["scale"], where + " scale");
      Vec2 point;
      // The joint is the given point, else the drawing's pivot, else the rig's origin.
      if (node["at"])
        point = ReadVec2(node["at"], where + " at");
      else if (bone.part >= 0)
        point = rig_->parts[bone.part].pivot;
      else
        point = rig_->origin;
      parents.push_back(node["parent"].as<std::string>(""));
      points.push_back(point);
      rig_->bones.push_back(bone);
    }
    const float ppu = rig_->pixelsPerUnit;
    for (std::size_t i = 0; i < rig_->bones.size(); ++i) {
      RigBone& bone = rig_->bones[i];
      Vec2 from = rig_->origin;
      if (!parents[i].empty()) {
        bone.parent = rig_->FindBone(parents[i]);
        if (bone.parent < 0) Fail(fmt::format("bone {}: no parent bone \"{}\"", bone.name, parents[i]));
        from = points[bone.parent];
      }
      // Canvas y goes down and units go up, so the y difference is taken the other way round. At
      // 100 pixels per unit, a joint at (150, 120) under one at (100, 200) sits at (0.5, 0.8).
      bone.position = {(points[i].x - from.x) / ppu, (from.y - points[i].y) / ppu};
    }
    // Parents before children, so that one pass places every bone.
    std::vector<int> state(rig_->bones.size(), 0);  // 0 new, 1 visiting, 2 placed
    // Walks up to the root before adding a bone, so for a hand listed ahead of its arm the arm is
    // still evaluated first. Reaching a bone that is still being visited means that its parents
    // lead back to itself.
    std::function<void(int)> visit = [&](int b) {
      if (state[b] == 2) return;
      if (state[b] == 1) Fail(fmt::format("bone {}: its parents form a loop", rig_->bones[b].name));
      state[b] = 1;
      if (rig_->bones[b].parent >= 0) visit(rig_->bones[b].parent);
      state[b] = 2;
      rig_->evaluation.push_back(b);
    };
    for (std::size_t i = 0; i < rig_->bones.size(); ++i) visit(static_cast<int>(i));
  }

  void ReadSkins(const YAML::Node& skins) {
    if (!skins) return;
    if (!skins.IsMap()) Fail("skins: expected a map of skin names");
    for (const auto& skin : skins) {
      const std::string name = skin.first.as<std::string>();
      // The entry is made even when the skin lists no swaps, so an empty skin is still a known
      // one.
      auto& swaps = rig_->skins[name];
      if (!skin.second.IsMap() && !skin.second.IsNull())
        Fail(fmt::format("skin {}: expected part: part", name));
      for (const auto& swap : skin.second) {
        const std::string where = fmt::format("skin {}", name);
        // Both sides go through Part, so a skin can bring in drawings that no bone shows in its
        // setup pose. An empty replacement becomes -1 and hides the part.
        const int from = Part(swap.first.as<std::string>(), where);
        swaps[from] = Part(swap.second.as<std::string>(""), where);
      }
    }
  }

  template <class V, class F>
  std::vector<RigKey<V>> ReadKeys(const YAML::Node& list, const std::string& where, F&& value) {
    std::vector<RigKey<V>> keys;
    if (!list) return keys;
    if (!list.IsSequence()) Fail(where + ": expected a list of [time, value, ease]");
    for (const auto& item : list) {
      if (!item.IsSequence() || item.size() < 2 || item.size() > 3)
        Fail(where + ": a key is [time, value] or [time, value, ease]");
      RigKey<V> key;
      key.time = ReadFloat(item[0], where);
      key.value = value(item[1]);
      if (item.size() == 3) key.ease = ReadEase(item[2], where);
      // Sampling searches the keys by time and needs them sorted. Equal times are allowed and make
      // a jump: with 10 and then 0 both keyed at second 1, the value nears 10 before that moment
      // and is 0 from it on, until the next key takes effect.
      if (!keys.empty() && key.time < keys.back().time) Fail(where + ": keys must go forward in time");
      keys.push_back(key);
    }
    return keys;
  }

  void ReadAnimations(const YAML::Node& animations) {
    if (!animations) return;
    if (!animations.IsMap()) Fail("animations: expected a map of animation names");
    const float ppu = rig_->pixelsPerUnit;
    for (const auto& item : animations) {
      RigAnimation anim;
      anim.name = item.first.as<std::string>();
      const YAML::Node node = item.second;
      const std::string where = "animation " + anim.name;
      float last = 0;
      for (const auto& bone : node["bones"]) {
        RigBoneTimeline line;
        const std::string boneName = bone.first.as<std::string>();
        line.bone = rig_->FindBone(boneName);
        std::string at = where;
        at.append(" bone ").append(boneName);
        if (line.bone < 0) Fail(at + ": no such bone");
        const YAML::Node keys = bone.second;
        // An unknown property is an error here; otherwise a misspelt list would simply be ignored.
        for (const auto& property : keys) {
          const std::string p = property.first.as<std::string>();
          if (p != "rotate" && p != "move" && p != "scale" && p != "tint" && p != "part")
            Fail(fmt::format("{}: unknown key list \"{}\" (rotate, move, scale, tint, part)", at, p));
        }
        line.rotate = ReadKeys<float>(keys["rotate"], at + " rotate",
                                      [&](const YAML::Node& v) { return ReadFloat(v, at + " rotate"); });
        // Moves already have y up, unlike joints, so they are only scaled to units and not
        // flipped.
        line.move = ReadKeys<Vec2>(keys["move"], at + " move",
                                   [&](const YAML::Node& v) { return ReadVec2(v, at + " move") / ppu; });
        line.scale = ReadKeys<Vec2>(keys["scale"], at + " scale",
                                    [&](const YAML::Node& v) { return ReadVec2(v, at + " scale"); });
        line.tint = ReadKeys<Color>(keys["tint"], at + " tint",
                                    [&](const YAML::Node& v) { return ReadColor(v, at + " tint"); });
        // An empty name keys -1, which hides the drawing from that key on. Names new to the rig
        // are added to its parts here.
        line.part = ReadKeys<int>(keys["part"], at + " part", [&](const YAML::Node& v) {
          return Part(v.as<std::string>(""), at + " part");
        });
        // The lists are in time order, so the last key of each is its latest.
        for (float t :
             {line.rotate.empty() ? 0 : line.rotate.back().time,
              line.move.empty() ? 0 : line.move.back().time, line.scale.empty() ? 0 : line.scale.back().time,
              line.tint.empty() ? 0 : line.tint.back().time, line.part.empty() ? 0 : line.part.back().time})
          last = std::max(last, t);
        anim.bones.push_back(std::move(line));
      }
      for (const auto& event : node["events"]) {
        if (!event.IsSequence() || event.size() != 2) Fail(where + ": an event is [time, name]");
        anim.events.push_back({ReadFloat(event[0], where + " events"), event[1].as<std::string>()});
        last = std::max(last, anim.events.back().time);
      }
      // Unlike keys, events may be listed in any order. Those that share a time keep the order in
      // which they were written.
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const RigEvent& a, const RigEvent& b) { return a.time < b.time; });
      // Without a length the animation ends at its latest key or event. A longer one holds the
      // last values: with the last key at 0.8 and a length of 1, the pose rests for 0.2 seconds
      // before a loop restarts.
      anim.length = node["length"] ? ReadFloat(node["length"], where + " length") : last;
      if (anim.length < last)
        Fail(fmt::format("{}: length {} ends before its last key at {}", where, anim.length, last));
      if (rig_->FindAnimation(anim.name)) Fail(where + ": named twice");
      rig_->animations.push_back(std::move(anim));
    }
  }

  const SvgReader& svgs_;
  std::shared_ptr<Rig> rig_ = std::make_shared<Rig>();
  std::unordered_map<std::string, SvgParts> svgCache_;
};

// Gives both spellings of a path one file name, so "rigs/hero" and "rigs/hero.yaml" share a cache
// entry.
std::string RigFile(const std::string& path) {
  return path.size() > 5 && path.ends_with(".yaml") ? path : path + ".yaml";
}

}  // namespace

// Bones are stored elsewhere by the index found here, so their order must not change once a rig is
// read. The result is -1 for an unknown name.
int Rig::FindBone(const std::string& name) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int Rig::FindPart(const std::string& name) const {
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the rig's own list, so it is good only while the rig lives and the list
// does not grow. Playing animations keep such pointers.
const RigAnimation* Rig::FindAnimation(const std::string& name) const {
  for (const RigAnimation& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

namespace {

/// A rig from YAML that `parse` gives (the text parsed here, or parsed ahead); null with `error`.
template <class Parse>
std::shared_ptr<Rig> ReadRig(const std::string& path, const Parse& parse, const SvgReader& svgs,
                             std::string& error) {
  try {
    // The parse runs inside the try block, so malformed YAML ends as an error text just like a
    // failed check does.
    return Reader(path, svgs).Read(parse());
  } catch (const RigError& e) {
    error = fmt::format("{}: {}", path, e.text);
  } catch (const YAML::Exception& e) {
    error = fmt::format("{}: {}", path, e.what());
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Rig> ParseRig(const std::string& path, const std::string& yaml, const SvgReader& svgs,
                              std::string& error) {
  return ReadRig(
      path, [&yaml] { return YAML::Load(yaml); }, svgs, error);
}

std::shared_ptr<const Rig> LoadRig(Assets& assets, const std::string& path, std::string& error) {
  const std::string file = RigFile(path);
  // The load runs inside the cache's callback, keyed by the completed file name.
  return assets.Cached<const Rig>(file, [&]() -> std::shared_ptr<const Rig> {
    const SvgReader svgs = [&assets](const std::string& art, std::string& out, std::string& why) {
      const auto svg = assets.ReadData(art + ".svg", why);
      if (svg) out = *svg;
      return svg.has_value();
    };
    std::shared_ptr<Rig> rig;
    ReadAhead* ahead = assets.FilesReadAhead();
    // A document already parsed ahead is taken as it is; otherwise the text is read and parsed
    // now.
    if (auto node = ahead ? ahead->Take(file) : std::nullopt) {
      rig = ReadRig(
          file, [&node] { return *node; }, svgs, error);
    } else {
      const auto text = assets.ReadData(file, error);
      if (!text) return nullptr;
      rig = ParseRig(file, *text, svgs, error);
    }
    // Its art is read with it, at load, and not at its first drawing, which may come in play (a
    // creep that sleeps until the camera comes near). A missing sprite is told when it is drawn.
    if (rig && Engine::HasCurrent())
      for (const auto& part : rig->parts)
        if (std::string missing; !part.sprite.empty())
          Engine::Current().Renderer().GetSprite(part.sprite, &missing);
    return rig;
  });
}

bool RigRef::Resolve(Assets& assets, const std::string& path, std::string& error) {
  path_ = path;
  // The old rig is dropped before loading, so a failed load leaves no rig while the path is still
  // remembered. An empty path is a valid way of having none.
  rig_.reset();
  if (path.empty()) return true;
  rig_ = LoadRig(assets, path, error);
  return rig_ != nullptr;
}

void RigRef::Set(std::shared_ptr<const Rig> rig) {
  // The path is copied first, because the move on the next line empties `rig`.
  path_ = rig ? rig->path : std::string();
  rig_ = std::move(rig);
}

}  // namespace engine
