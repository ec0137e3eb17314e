#pragma once
/// The wheel's pointer, which ticks as each peg of the turning wheel knocks against it.

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace nubo {

/// Each frame it looks for a peg (a child of `pegs`) whose rectangle overlaps its own; a peg that
/// has just come into touch plays `clipChing`.
class LuckyWheelLock final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("clipChing", clipChing);
    fields("pegs", pegs);
  }
  void LateUpdate() override;

 private:
  engine::AudioClip clipChing;
  engine::Ref<engine::Object> pegs;
  engine::Ref<engine::Object> touching;  // the peg in touch last frame
};

}  // namespace nubo
