#pragma once
/// A fresh launch with the shipped prefabs, fingers that go through the real hit test, and keys.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "support/test_engine.h"

namespace nubo::testing {

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() : engine_(testing_support::MakeLogicEngine()) {}

  engine::Engine& Engine() { return *engine_; }
  void Frames(int n) { testing_support::RunFrames(*engine_, n); }

  /// Builds a prefab from text (it may extend a shipped one) as a scene root.
  engine::Object& Build(const std::string& text) {
    std::string error;
    auto prefab = engine_->Assets().Prefabs().Parse(text, "test.yaml", error);
    EXPECT_TRUE(prefab) << error;
    engine::Object* root =
        prefab ? engine_->Assets().Prefabs().Instantiate(*prefab, nullptr, error) : nullptr;
    EXPECT_TRUE(root) << error;
    return *root;
  }
  engine::Object& Spawn(const std::string& path) {
    engine::Object* root = engine_->Assets().Prefabs().Instantiate(path);
    EXPECT_TRUE(root) << path;
    return *root;
  }

  /// The window point at the centre of an object's rectangle, checked to be touchable there.
  engine::Vec2 CentreOf(engine::Object& object) {
    engine::Rect r;
    EXPECT_TRUE(engine_->Ui().WindowRect(object, r)) << object.Path();
    EXPECT_TRUE(engine_->Ui().IsTouchable(object)) << object.Path();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void Finger(int finger, engine::Input::Touch::Phase phase, engine::Vec2 at) {
    engine_->Input().TouchEvent(finger, phase, at);
    engine_->RunFrame(false);
  }
  void Down(int finger, engine::Object& on) {
    Finger(finger, engine::Input::Touch::Phase::Began, CentreOf(on));
  }
  void Up(int finger, engine::Object& on) {
    Finger(finger, engine::Input::Touch::Phase::Ended, CentreOf(on));
  }
  void Key(const std::string& key, bool down) {
    engine_->Input().KeyEvent(key, down);
    engine_->RunFrame(false);
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace nubo::testing
