#pragma once
/// A floating number.

#include "engine/core/object.h"

namespace engine {
class Rigidbody;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace nubo {

class TextManager;

/// A number that jumps up and to one side, then falls, fading to half, and goes back to its pool.
class TextObject final : public engine::Component {
 public:
  static constexpr const char* FORMAT_TEXT_ADD = "+{0}";
  static constexpr const char* FORMAT_TEXT_MINUS = "-{0}";
  /// A whole number below 100 is drawn; below this it picks the left impulse.
  static constexpr int kSideChance = 50;
  static constexpr int kSideRange = 100;
  /// How much of its alpha a text loses while it falls.
  static constexpr float kFadeShare = 0.5f;

  /// What a text shows besides its number.
  enum class Kind { Score, Coin, Plain };

  void Describe(engine::Fields& fields) override;
  void OnValidate();
  void Update() override;

  void Init(TextManager& manager, engine::Vec2 position, int value, Kind kind, engine::Color plainColor);

  /// "+5", "-100", "0".
  static std::string FormatValue(int value);
  bool IsDrop() const { return isDrop; }

 private:
  engine::Rigidbody* Body() const;
  void Fade(float amount);

  engine::Ref<engine::TextRenderer> textMesh;
  engine::Ref<engine::SpriteRenderer> imgCoin;
  engine::Color colorCoin{1, 0.92f, 0.016f, 1};
  engine::Color colorScore = engine::Color::White();
  float delayDestroy = 1;  // seconds of fading
  float minForceX = -1, maxForceX = 1;
  float scoreForceY = 5;
  float coinForceY = 3;  // kept for designers; no text uses it
  float defaultGravity = 1;
  float dropGravity = 0.5f;

  engine::Ref<TextManager> textManager;
  bool isDrop = false;
  float timeDelayDestroy = 0;
  mutable engine::Ref<engine::Rigidbody> body;
};

}  // namespace nubo
