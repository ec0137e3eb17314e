#pragma once
/// The pool of floating score and coin texts.

#include <string>

#include "engine/core/object.h"
#include "gameplay/objects/spare_pool.h"

namespace nubo {

class TextObject;

/// Raises floating numbers: scores, collected coins, and a boss's damage and healing. A scene
/// singleton: the first wins. Texts in flight are not tracked; they come back on their own.
class TextManager final : public engine::Component {
 public:
  static TextManager* Instance();

  void Describe(engine::Fields& fields) override {
    fields("textTemplate", textTemplate);
    fields("maxPooling", maxPooling);
    fields("timePooling", timePooling);
  }
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  /// Each does nothing for a value of 0 or without a pool.
  static void OnCreate_TextScore(engine::Vec2 position, int value);
  static void OnCreate_TextCoin(engine::Vec2 position, int value);
  static void OnCreate_Text(engine::Vec2 position, int value, engine::Color textColor);

  void Pooling_Destroy(TextObject& text);
  int SpareCount() const { return trashTexts.Count(); }

 private:
  TextObject* Pooling_Create();

  std::string textTemplate = "prefabs/coin/floating_text";
  int maxPooling = 15;
  float timePooling = 30;  // seconds between two trims
  SparePool<TextObject> trashTexts;
};

}  // namespace nubo
