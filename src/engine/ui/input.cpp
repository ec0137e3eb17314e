#include "engine/ui/input.h"

#include <algorithm>

namespace engine {

Input::Input(Engine& /*engine*/, const EngineConfig& /*config*/) {}
Input::~Input() = default;

void Input::KeyEvent(const std::string& key, bool down) {
  if (down) {
    if (held_.insert(key).second) pressed_.insert(key);
  } else if (held_.erase(key)) {
    released_.insert(key);
  }
}

void Input::TouchEvent(int finger, Touch::Phase phase, Vec2 position) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == finger; });
  if (it == touches_.end()) {
    touches_.push_back({finger, phase, position});
    return;
  }
  // A finger that began this frame stays Began even if it also moved.
  if (!(it->phase == Touch::Phase::Began && phase == Touch::Phase::Moved)) it->phase = phase;
  it->position = position;
}

void Input::WheelEvent(Vec2 position, float delta) {
  wheel_ += delta;
  wheelPosition_ = position;
}

void Input::TextEvent(const std::string& utf8) { typed_ += utf8; }

void Input::FocusEvent(bool focused) {
  focused_ = focused;
  if (!focused) {
    // Keys held when the window loses focus are released, so the hero does not run on.
    for (const auto& key : held_) released_.insert(key);
    held_.clear();
  }
}

void Input::BeginFrame() {}

void Input::EndFrame() {
  pressed_.clear();
  released_.clear();
  wheel_ = 0;
  typed_.clear();
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (auto& t : touches_) t.phase = Touch::Phase::Stationary;
}

}  // namespace engine
