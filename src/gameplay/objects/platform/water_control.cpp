/*
 * Shows a list of sprites in turn on the object's renderer, driven by a countdown. The list is
 * filled on first need, from the assigned sprites or else from baked frames found by name. Baked
 * lists are kept in engine state, so water objects with the same source sprite share one search.
 */
#include "gameplay/objects/platform/water_control.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace nubo {

namespace {

/// Seconds of rounding that summed frame times may leave: 0.1 s is six frames, not seven.
constexpr float kTimeSlack = 1e-4f;

/// Baked frame lists of every water sprite, by the source sprite.
struct WaterSprites {
  std::unordered_map<const engine::Sprite*, std::vector<const engine::Sprite*>> waterSprite_Dictionary;
};

}  // namespace

void WaterControl::Describe(engine::Fields& fields) {
  fields("pixelStep", pixelStep);
  fields("velocity", velocity);
  fields("sprites", sprites);
}

std::string WaterControl::FrameName(const std::string& source, int frame) {
  return fmt::format(fmt::runtime(FORMAT_SPRITE_NAME), source, frame);
}

const std::vector<const engine::Sprite*>& WaterControl::BakedFrames(engine::Engine& engine,
                                                                    const engine::Sprite& source) {
  auto& dictionary = engine.State<WaterSprites>().waterSprite_Dictionary;
  auto found = dictionary.find(&source);
  if (found != dictionary.end()) return found->second;
  // The source goes in first, so the list is never empty, and a sprite without baked frames simply
  // stays as it is.
  std::vector<const engine::Sprite*>& list = dictionary[&source];
  list.push_back(&source);
  const auto hash = source.name.find('#');
  if (hash == std::string::npos) return list;
  // The name splits after the '#': "sea#wave" gives "sea#" and "wave", so the first frame looked
  // up is "sea#CreateByCode_wave_1".
  const std::string atlas = source.name.substr(0, hash + 1), part = source.name.substr(hash + 1);
  for (int a = 1;; ++a) {
    const engine::Sprite* frame = engine.Renderer().GetSprite(atlas + FrameName(part, a));
    // The first missing number ends the search, so frames must be numbered without gaps.
    if (!frame) break;
    list.push_back(frame);
  }
  return list;
}

void WaterControl::NextSprite() {
  // Assigned sprites win, and empty entries among them are skipped. The renderer's sprite is used
  // only when none is left.
  if (frames.empty()) {
    for (const engine::SpriteRef& sprite : sprites)
      if (sprite) frames.push_back(sprite.Get());
    const auto* renderer = Find<engine::SpriteRenderer>();
    if (frames.empty() && renderer && renderer->GetSprite())
      frames = BakedFrames(GetEngine(), *renderer->GetSprite());
  }
  if (frames.empty()) return;  // nothing to cycle: the water stays as it is
  // From -1 the first call shows frame 0. With four frames, 3 wraps to 0.
  index = index + 1 >= static_cast<int>(frames.size()) ? 0 : index + 1;
  if (auto* renderer = Find<engine::SpriteRenderer>())
    renderer->SetSprite(frames[static_cast<std::size_t>(index)]);
  // The countdown restarts in full, so time overshot in a long frame is not carried over.
  time = velocity;
}

void WaterControl::Update() {
  time -= GetEngine().GetTime().deltaTime;
  if (time <= kTimeSlack) NextSprite();
}

}  // namespace nubo
