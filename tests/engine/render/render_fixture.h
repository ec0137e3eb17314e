#pragma once
// A launch on the hand-made test atlas "art/test": red (1x1 units, pivot bottom centre), blue (half
// transparent, pivot centre), frame (1.5 units, 6 px border, pivot bottom left), green (second page).

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/components.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine::testing {

inline std::string RenderFixtures() {
  return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

inline std::unique_ptr<Engine> MakeRenderEngine(bool graphics, int width = 1280, int height = 720) {
  EngineConfig cfg;
  cfg.graphics = graphics;
  cfg.audio = false;
  cfg.bakedDir = RenderFixtures();
  cfg.width = width;
  cfg.height = height;
  return std::make_unique<Engine>(cfg, RegisterEngineComponents);
}

}  // namespace engine::testing

namespace engine::testing {

/// Sets designer values by name, as a prefab would: numbers, switches and vectors.
class SetFields final : public Fields {
 public:
  SetFields& Number(const char* name, float value) {
    numbers_[name] = value;
    return *this;
  }
  SetFields& Vector(const char* name, Vec2 value) {
    vectors_[name] = value;
    return *this;
  }
  void On(Component& component) { component.Describe(*this); }

 protected:
  void Bool(const char* name, bool& v) override {
    if (auto it = numbers_.find(name); it != numbers_.end()) v = it->second != 0;
  }
  void Int(const char* name, int& v) override {
    if (auto it = numbers_.find(name); it != numbers_.end()) v = static_cast<int>(it->second);
  }
  void Float(const char* name, float& v) override {
    if (auto it = numbers_.find(name); it != numbers_.end()) v = it->second;
  }
  void Vector(const char* name, Vec2& v) override {
    if (auto it = vectors_.find(name); it != vectors_.end()) v = it->second;
  }
  void String(const char*, std::string&) override {}
  void Colour(const char*, Color&) override {}
  void Enum(const char*, int&, std::span<const char* const>) override {}
  void EventField(const char*, Event&) override {}
  void Asset(const char*, AssetRefBase&) override {}
  void RefField(const char*, const char*, std::function<bool(Object*)>) override {}
  void Struct(const char*, std::function<void(Fields&)>) override {}
  void List(const char*, std::size_t, std::function<void(std::size_t)>,
            std::function<void(Fields&, std::size_t)>) override {}

 private:
  std::map<std::string, float> numbers_;
  std::map<std::string, Vec2> vectors_;
};

}  // namespace engine::testing
