#pragma once
/// The world's animated characters: a rig played on tracks and drawn by the renderer.

#include <string>
#include <unordered_map>

#include "engine/anim/animation.h"
#include "engine/anim/rig_player.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A cut-out skeleton in the world. Its object's transform places the rig's origin; a negative x
/// scale mirrors it. It animates while enabled, drawn or not.
class Skeleton final : public Component, public Drawable, public RigPlayer, private Animated {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Rect Bounds() const override;
  void Emit(DrawList& out) override;

 protected:
  Placement GetPlacement() const override;

 private:
  void AdvanceFrame(const Time& time) override;

  std::string animation_;  // played looping on track 0 from creation, when set
  bool loop_ = true;
  std::unordered_map<int, const Sprite*> sprites_;  // by part; null when missing
};

/// Draws a posed rig's parts through the renderer's sprites, looked up once and kept by part.
void EmitRigParts(Engine& engine, const Rig& rig, const std::vector<RigPlayer::PartDraw>& draws, Color tint,
                  std::unordered_map<int, const Sprite*>& sprites, DrawList& out);

}  // namespace engine
