/*
 * Plays a rig on a world object and draws it through the renderer. From enable to disable the
 * object is registered with both the renderer and the animation system, and AdvanceFrame moves the
 * tracks on by the frame's scaled delta. Drawing starts in Emit, which has the pose placed through
 * GetPlacement, where the object's transform comes in, and hands the result to EmitRigParts, a
 * function the UI skeleton shares.
 */
#include "engine/anim/skeleton.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void EmitRigParts(Engine& engine, const Rig& rig, const std::vector<RigPlayer::PartDraw>& draws, Color tint,
                  std::unordered_map<int, const Sprite*>& sprites, DrawList& out) {
  for (const RigPlayer::PartDraw& d : draws) {
    auto it = sprites.find(d.part);
    if (it == sprites.end()) {
      std::string error;
      const Sprite* sprite =
          engine.Renderer().GetSprite(rig.parts[static_cast<std::size_t>(d.part)].sprite, &error);
      if (!sprite) engine.Log().Error(fmt::format("{}: {}", rig.path, error));
      // Null is stored as well, so a missing sprite is looked up and logged once per cache instead
      // of at every drawing.
      it = sprites.emplace(d.part, sprite).first;
    }
    const Color color = d.color * tint;
    if (it->second && color.a > 0) out.SpriteQuad(*it->second, d.origin, d.xAxis, d.yAxis, color);
  }
}

void Skeleton::Describe(Fields& fields) {
  fields("rig", rig_);
  fields("skin", skin_);
  fields("animation", animation_);
  fields("loop", loop_);
  fields("timeScale", timeScale_);
  fields("color", color_);
  DescribeSorting(fields, *this);
}

void Skeleton::OnCreate() {
  // Game code may have started something already while the object was inactive.
  if (!animation_.empty() && !Current(0).Valid()) SetAnimation(0, animation_, loop_, 0);
}

void Skeleton::OnEnable() {
  GetEngine().Renderer().Add(*this);
  GetEngine().Animation().Add(*this, Life());
}

void Skeleton::OnDisable() {
  GetEngine().Renderer().Remove(*this);
  GetEngine().Animation().Remove(*this);
}

void Skeleton::AdvanceFrame(const Time& time) { Advance(time.deltaTime); }

RigPlayer::Placement Skeleton::GetPlacement() const {
  const Object& o = GetObject();
  const Vec2 origin = o.TransformPoint({0, 0});
  // Subtracting the origin drops the translation and keeps rotation, scale and mirroring. For an
  // unparented, unrotated object at (5, 2) with scale (-2, 1), the point (1, 0) lands on (3, 2),
  // so the x axis is (-2, 0).
  return {origin, o.TransformPoint({1, 0}) - origin, o.TransformPoint({0, 1}) - origin};
}

Rect Skeleton::Bounds() const {
  const auto& rig = rig_.Get();
  if (!rig) return {};
  const Placement p = GetPlacement();
  // The rig's room to move, through the object's transform (corners, as it may be rotated).
  const Rect& b = rig->bounds;
  // The infinite starts let the first corner set all four limits. With an origin x of 5, an x axis
  // of (-2, 0) and bounds from -1 to 1 in x, corners land at 7 and 3: left edge 3, width 4.
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const Vec2 c : {Vec2{b.x, b.y}, Vec2{b.XMax(), b.y}, Vec2{b.x, b.YMax()}, Vec2{b.XMax(), b.YMax()}}) {
    const Vec2 w = p.origin + p.xAxis * c.x + p.yAxis * c.y;
    minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void Skeleton::Emit(DrawList& out) {
  const auto& rig = GetRig();
  if (!rig) return;
  EmitRigParts(GetEngine(), *rig, Draws(), Color::White(), sprites_, out);
}

}  // namespace engine
