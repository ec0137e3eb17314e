/*
 * Runs a whole engine without graphics or sound, so that UI tests exercise the same input and
 * frame path as the game. Launch builds the engine and a root canvas; the helpers then place
 * rectangles and buttons under it by their top-left corners. Each finger or key helper queues one
 * event and runs one frame, so its effects can be checked as soon as it returns. Launching again
 * discards the engine, and with it every object and reference a test took from the earlier one.
 */
#pragma once
// A headless engine with a screen canvas, and fingers that go through the real input and frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/components.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"

namespace engine::testing {

/// Visits a description and ignores it; tests override the one kind of field they set.
struct IgnoringFields : Fields {
  void Bool(const char*, bool&) override {}
  void Int(const char*, int&) override {}
  void Float(const char*, float&) override {}
  void String(const char*, std::string&) override {}
  void Vector(const char*, Vec2&) override {}
  void Colour(const char*, Color&) override {}
  void Enum(const char*, int&, std::span<const char* const>) override {}
  void EventField(const char*, Event&) override {}
  void Asset(const char*, AssetRefBase&) override {}
  void RefField(const char*, const char*, std::function<bool(Object*)>) override {}
  void Struct(const char*, std::function<void(Fields&)>) override {}
  void List(const char*, std::size_t, std::function<void(std::size_t)>,
            std::function<void(Fields&, std::size_t)>) override {}
};

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(int width = 1920, int height = 1080) { Launch(width, height); }

  void Launch(int width, int height) {
    // The old engine goes first; otherwise the new one would be constructed while it is still
    // alive.
    engine_.reset();
    EngineConfig cfg;
    cfg.graphics = false;
    cfg.audio = false;
    cfg.width = width;
    cfg.height = height;
    // The constructor has already launched once by the time a test's body runs, so a test that
    // changes assetDir_ must call Launch again for it to count.
    cfg.assetDir = assetDir_;
    engine_ = std::make_unique<Engine>(cfg, RegisterEngineComponents);
    canvas_ = &MakeCanvas("Canvas", 0);
  }

  Engine& engine() { return *engine_; }

  Canvas& MakeCanvas(const std::string& name, int order, float match = 1) {
    Object& o = engine_->CreateObject(name);
    o.Add<RectTransform>();
    auto& canvas = o.Add<Canvas>();
    canvas.SetSortingOrder(order);
    canvas.SetMatchWidthOrHeight(match);
    return canvas;
  }

  /// A rectangle with its top-left corner at `topLeft` of its parent's top-left, in canvas pixels.
  RectTransform& MakeRect(Object& parent, const std::string& name, Vec2 topLeft, Vec2 size) {
    Object& o = engine_->CreateObject(name, &parent);
    auto& rt = o.Add<RectTransform>();
    // With anchors and pivot all at the parent's top-left, the anchored position is the corner
    // itself and the size delta is the full size.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition(topLeft);
    rt.SetSizeDelta(size);
    return rt;
  }

  Button& MakeButton(Object& parent, const std::string& name, Vec2 topLeft, Vec2 size,
                     int* clicks = nullptr) {
    RectTransform& rt = MakeRect(parent, name, topLeft, size);
    rt.GetObject().Add<Image>();
    auto& button = rt.GetObject().Add<Button>();
    // The listener keeps the bare pointer, so the counter must outlive the button's last click.
    if (clicks) button.AddListener(button, [clicks] { ++*clicks; });
    return button;
  }

  Object& Root() { return canvas_->GetObject(); }

  // Fingers in window pixels; each call runs one frame.
  void Down(int finger, Vec2 at) { Touch(finger, Input::Touch::Phase::Began, at); }
  void MoveTo(int finger, Vec2 at) { Touch(finger, Input::Touch::Phase::Moved, at); }
  void Up(int finger, Vec2 at) { Touch(finger, Input::Touch::Phase::Ended, at); }
  // Press and release fall in two separate frames.
  void Tap(Vec2 at, int finger = 1) {
    Down(finger, at);
    Up(finger, at);
  }
  void Touch(int finger, Input::Touch::Phase phase, Vec2 at) {
    // The event must come before the frame that handles it; the other way round, a check would see
    // the state from before the touch.
    engine_->Input().TouchEvent(finger, phase, at);
    engine_->RunFrame(false);
  }
  void Key(const std::string& key, bool down) {
    engine_->Input().KeyEvent(key, down);
    engine_->RunFrame(false);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->RunFrame(false);
  }

  std::string assetDir_;  // empty: the game's own assets
  std::unique_ptr<Engine> engine_;
  // Not owned: the engine owns the canvas. A test that clears the scene must point this at a new
  // canvas before using Root again.
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::testing
