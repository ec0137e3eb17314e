#pragma once
/// Random play for hunting faults: taps, drags and long presses with up to four fingers at once,
/// held keys, loss and return of focus, and window resizes from tiny to 21:9. Every choice comes
/// from one generator seeded once, so that the same seed on the same save replays exactly.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace nubo {

class Monkey {
 public:
  Monkey(engine::Engine& game, std::uint64_t seed);

  /// Feeds one frame's input; the caller runs the frame after it.
  void Step();
  /// Lifts every finger and key, and gives the focus back.
  void Release();

 private:
  /// One finger's gesture: where it is, how it moves each frame, and frames until it lifts.
  struct Finger {
    bool down = false;
    engine::Vec2 at, velocity;
    int framesLeft = 0;
  };

  void StepFinger(int id);
  void StartGesture(int id);
  void StepKeys();
  void Resize();
  /// The centre of a randomly chosen button that a finger would reach now, or a random point.
  engine::Vec2 TapTarget();
  /// The quick taps on two hidden corners that open the tuning panel.
  void QueueSecret();

  engine::Engine& game_;
  engine::Random random_;
  std::array<Finger, 4> fingers_{};
  std::map<std::string, int> heldKeys_;  // key name to frames left
  int unfocusedFrames_ = 0;
  /// Taps still to come for the tuning panel, as object names; one every few frames.
  std::vector<std::string> secret_;
  int secretWait_ = 0;
};

}  // namespace nubo
