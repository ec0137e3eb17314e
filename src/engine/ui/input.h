#pragma once
/// Keyboard, mouse and touch state for this frame. The window feeds it; the UI and game read it.
///
/// The mouse acts as one finger (id kMouseFinger). Positions are window pixels from the top left.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

/// This frame's keys, fingers, wheel and typing, as the window reported them.
class Input : public System {
 public:
  static constexpr int kMouseFinger = 1000;

  /// One finger, with what it did this frame.
  struct Touch {
    int finger;
    enum class Phase { Began, Moved, Stationary, Ended } phase;
    Vec2 position;
  };

  Input(Engine& engine, const EngineConfig& config);
  ~Input() override;

  // Fed by the window's event pump (or the driver), before the frame's UI events.
  /// `key` is SDL's key name: "Left", "Right", "Space", "X", "Escape", "A".
  void KeyEvent(const std::string& key, bool down);
  void TouchEvent(int finger, Touch::Phase phase, Vec2 position);
  void WheelEvent(Vec2 position, float delta);
  void TextEvent(const std::string& utf8);
  void FocusEvent(bool focused);

  // Read by game and UI code during the frame.
  bool Key(const std::string& key) const { return !keysTaken_ && held_.count(key) != 0; }
  bool KeyDown(const std::string& key) const { return !keysTaken_ && pressed_.count(key) != 0; }
  bool KeyUp(const std::string& key) const { return !keysTaken_ && released_.count(key) != 0; }
  /// While taken, every key reads as up to the game: a full-screen advert takes the keyboard too.
  void SetKeysTaken(bool taken) { keysTaken_ = taken; }
  /// Every finger that is down or changed this frame.
  const std::vector<Touch>& Touches() const { return touches_; }
  /// Wheel movement this frame, with the pointer's position.
  float Wheel() const { return wheel_; }
  Vec2 WheelPosition() const { return wheelPosition_; }
  const std::string& TypedText() const { return typed_; }
  bool Focused() const { return focused_; }

  void BeginFrame() override;
  void EndFrame() override;

 private:
  std::unordered_set<std::string> held_, pressed_, released_;
  std::vector<Touch> touches_;
  float wheel_ = 0;
  Vec2 wheelPosition_;
  std::string typed_;
  bool focused_ = true;
  bool keysTaken_ = false;
};

}  // namespace engine
