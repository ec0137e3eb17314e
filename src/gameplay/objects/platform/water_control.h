#pragma once
/// Decorative water: its sprite's baked frames, each shifted a few pixels further along, shown in turn.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace nubo {

/// Cycles `sprites` every `velocity` seconds. Without frames of its own it takes the frames that the
/// art bake made from its sprite renderer's sprite ("CreateByCode_<part>_<n>" beside the part).
class WaterControl final : public engine::Component {
 public:
  /// A baked frame's part name: the source part's name and the frame number from 1.
  static constexpr const char* FORMAT_SPRITE_NAME = "CreateByCode_{0}_{1}";

  void Describe(engine::Fields& fields) override;
  void Start() override { NextSprite(); }
  void Update() override;

  int Index() const { return index; }
  std::size_t FrameCount() const { return frames.size(); }
  /// The part name of frame `frame` (from 1) of the part `source`.
  static std::string FrameName(const std::string& source, int frame);

 private:
  void NextSprite();
  /// The baked frames of `source`, looked up once for all water objects.
  static const std::vector<const engine::Sprite*>& BakedFrames(engine::Engine& engine,
                                                               const engine::Sprite& source);

  int pixelStep = 4;      // pixels of shift between two baked frames
  float velocity = 0.1f;  // seconds per frame
  std::vector<engine::SpriteRef> sprites;
  std::vector<const engine::Sprite*> frames;  // what is shown in turn
  int index = -1;
  float time = 0;
};

}  // namespace nubo
