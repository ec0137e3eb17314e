#include "drive/monkey.h"

#include <algorithm>
#include <iterator>

#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"

namespace nubo {

namespace {

using Phase = engine::Input::Touch::Phase;

/// Chances for each frame: the first finger starts a gesture, one of the others joins in.
constexpr float kFirstFingerChance = 0.05f, kOtherFingerChance = 0.008f;
/// Shares of the gestures: a tap, a drag, else a long press.
constexpr float kTapShare = 0.55f, kDragShare = 0.3f;
/// A tap aims at a button a finger would reach (or else at any point) this often.
constexpr float kAimAtButtonChance = 0.6f;
/// Frames a finger stays down, for each gesture.
constexpr int kTapFrames[] = {1, 7}, kDragFrames[] = {4, 45}, kLongPressFrames[] = {30, 150};
/// Pixels a drag moves each frame on a 720-pixel-high window.
constexpr float kDragSpeed = 45;
constexpr float kReferenceHeight = 720;

/// A key that the monkey presses: how often it is picked and for how many frames it is held.
struct KeyPlay {
  const char* name;
  float weight;
  int minFrames, maxFrames;
};
/// Running and jumping most, pause and shop seldom, so that play goes on between the screens.
constexpr KeyPlay kKeys[] = {
    {"Left", 3, 10, 90}, {"Right", 6, 10, 150}, {"Up", 1, 1, 30},       {"Down", 1, 1, 12},
    {"Space", 4, 1, 40}, {"X", 2, 1, 60},       {"Escape", 0.3f, 1, 3}, {"B", 0.3f, 1, 3},
};
constexpr float kKeyChance = 0.06f;

/// About once in 25 s the window loses focus, for up to 3 s.
constexpr float kFocusLossChance = 1.f / 1500;
constexpr int kMaxUnfocusedFrames = 180;

/// About once in 30 s the window takes a new size: an aspect from 4:3 to 21:9 at a height from a
/// small split screen to a large monitor.
constexpr float kResizeChance = 1.f / 1800;
constexpr float kAspects[] = {4.f / 3, 3.f / 2, 16.f / 10, 16.f / 9, 2.f, 19.5f / 9, 21.f / 9};
constexpr int kHeights[] = {120, 240, 360, 540, 720, 1080, 1440};

/// About once a minute, the tuning panel's secret: five quick taps on one hidden corner, one on the
/// other, a few frames apart.
constexpr float kSecretChance = 1.f / 3600;
constexpr int kSecretTaps = 5, kSecretGapFrames = 6;
constexpr const char* kSecretFirst = "HackA";
constexpr const char* kSecretSecond = "HackB";

}  // namespace

Monkey::Monkey(engine::Engine& game, std::uint64_t seed) : game_(game), random_(seed) {}

void Monkey::Step() {
  if (unfocusedFrames_ > 0) {
    if (--unfocusedFrames_ == 0) game_.Input().FocusEvent(true);
    return;
  }
  if (random_.Chance(kFocusLossChance)) {
    game_.Input().FocusEvent(false);
    heldKeys_.clear();  // the input lets go of every key with the focus
    unfocusedFrames_ = random_.Range(1, kMaxUnfocusedFrames + 1);
    return;
  }
  if (random_.Chance(kResizeChance)) Resize();
  if (secret_.empty() && random_.Chance(kSecretChance)) QueueSecret();
  for (int id = 0; id < static_cast<int>(fingers_.size()); ++id) StepFinger(id);
  StepKeys();
}

void Monkey::StepFinger(int id) {
  Finger& f = fingers_[id];
  if (!f.down) {
    // The first finger also plays the secret taps, which wait for it to be free.
    if (id == 0 && !secret_.empty()) {
      if (secretWait_-- > 0) return;
      engine::Object* corner = nullptr;
      for (auto* button : game_.FindAll<engine::Button>())
        if (button->GetObject().Name() == secret_.front()) corner = &button->GetObject();
      engine::Rect rect;
      secret_.erase(secret_.begin());
      secretWait_ = kSecretGapFrames;
      if (!corner || !game_.Ui().WindowRect(*corner, rect)) return;
      f = {true, rect.Center(), {}, 1};
      game_.Input().TouchEvent(id, Phase::Began, f.at);
      return;
    }
    if (random_.Chance(id == 0 ? kFirstFingerChance : kOtherFingerChance)) StartGesture(id);
    return;
  }
  if (f.velocity.x != 0 || f.velocity.y != 0) {
    const float w = static_cast<float>(game_.Window().Width()),
                h = static_cast<float>(game_.Window().Height());
    f.at = {std::clamp(f.at.x + f.velocity.x, 0.f, w - 1), std::clamp(f.at.y + f.velocity.y, 0.f, h - 1)};
    game_.Input().TouchEvent(id, Phase::Moved, f.at);
  }
  if (--f.framesLeft <= 0) {
    f.down = false;
    game_.Input().TouchEvent(id, Phase::Ended, f.at);
  }
}

void Monkey::StartGesture(int id) {
  Finger& f = fingers_[id];
  const float roll = random_.Value();
  f.down = true;
  f.velocity = {};
  if (roll < kTapShare) {
    f.at = TapTarget();
    f.framesLeft = random_.Range(kTapFrames[0], kTapFrames[1]);
  } else if (roll < kTapShare + kDragShare) {
    f.at = TapTarget();
    const float speed = kDragSpeed * static_cast<float>(game_.Window().Height()) / kReferenceHeight;
    f.velocity = {random_.Range(-speed, speed), random_.Range(-speed, speed)};
    f.framesLeft = random_.Range(kDragFrames[0], kDragFrames[1]);
  } else {
    f.at = TapTarget();
    f.framesLeft = random_.Range(kLongPressFrames[0], kLongPressFrames[1]);
  }
  game_.Input().TouchEvent(id, Phase::Began, f.at);
}

engine::Vec2 Monkey::TapTarget() {
  const float w = static_cast<float>(game_.Window().Width()), h = static_cast<float>(game_.Window().Height());
  const engine::Vec2 anywhere{random_.Range(0.f, w - 1), random_.Range(0.f, h - 1)};
  if (!random_.Chance(kAimAtButtonChance)) return anywhere;
  game_.Ui().RefreshLayout();
  std::vector<engine::Vec2> targets;
  for (auto* button : game_.FindAll<engine::Button>()) {
    engine::Rect rect;
    if (button->IsInteractable() && game_.Ui().IsTouchable(button->GetObject()) &&
        game_.Ui().WindowRect(button->GetObject(), rect))
      targets.push_back(rect.Center());
  }
  if (targets.empty()) return anywhere;
  return targets[random_.Range(0, static_cast<int>(targets.size()))];
}

void Monkey::QueueSecret() {
  secret_.assign(kSecretTaps, kSecretFirst);
  secret_.push_back(kSecretSecond);
  secretWait_ = 0;
}

void Monkey::StepKeys() {
  for (auto it = heldKeys_.begin(); it != heldKeys_.end();) {
    if (--it->second > 0) {
      ++it;
      continue;
    }
    game_.Input().KeyEvent(it->first, false);
    it = heldKeys_.erase(it);
  }
  if (!random_.Chance(kKeyChance)) return;
  float total = 0;
  for (const KeyPlay& k : kKeys) total += k.weight;
  float pick = random_.Range(0.f, total);
  const KeyPlay* chosen = &kKeys[std::size(kKeys) - 1];
  for (const KeyPlay& k : kKeys) {
    if (pick < k.weight) {
      chosen = &k;
      break;
    }
    pick -= k.weight;
  }
  if (heldKeys_.count(chosen->name)) return;
  heldKeys_[chosen->name] = random_.Range(chosen->minFrames, chosen->maxFrames + 1);
  game_.Input().KeyEvent(chosen->name, true);
}

void Monkey::Resize() {
  const int height = kHeights[random_.Range(0, static_cast<int>(std::size(kHeights)))];
  const float aspect = kAspects[random_.Range(0, static_cast<int>(std::size(kAspects)))];
  game_.Window().Resize(static_cast<int>(static_cast<float>(height) * aspect), height);
}

void Monkey::Release() {
  for (int id = 0; id < static_cast<int>(fingers_.size()); ++id) {
    if (!fingers_[id].down) continue;
    fingers_[id].down = false;
    game_.Input().TouchEvent(id, Phase::Ended, fingers_[id].at);
  }
  for (const auto& [key, frames] : heldKeys_) game_.Input().KeyEvent(key, false);
  heldKeys_.clear();
  secret_.clear();
  if (unfocusedFrames_ > 0) {
    unfocusedFrames_ = 0;
    game_.Input().FocusEvent(true);
  }
}

}  // namespace nubo
