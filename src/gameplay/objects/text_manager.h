#pragma once
/// The pool of floating score and coin numbers.

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace nubo {

/// The pool of floating numbers; the class-wide calls do nothing without one in the scene.
class TextManager final : public engine::Component {
 public:
  static void OnCreate_TextScore(engine::Vec2 position, int value);
  static void OnCreate_TextCoin(engine::Vec2 position, int value);
};

}  // namespace nubo
