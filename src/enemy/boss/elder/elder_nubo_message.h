#pragma once
/// The elder's speech bubble, drawn in the world beside him.

#include <string>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"

namespace nubo {

class ElderNuboControl;

/// A world canvas with one bubble. It lives beside the boss, not under him, so that his size and
/// facing neither shrink nor mirror the words.
class ElderNuboMessage final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("canvas", canvas);
    fields("panelMessage", panelMessage);
    fields("txtMessage", txtMessage);
    fields("offset", offset);
  }

  void Init(ElderNuboControl& elderNubo, engine::Camera* camera);
  /// Shows `message`, translated and in capitals, above the boss.
  void ShowMessage(const std::string& message);
  void HideMessage();

 private:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Image> panelMessage;
  engine::Ref<engine::UiText> txtMessage;
  engine::Vec2 offset{0, 3};  // from the boss's position, units
  engine::Ref<ElderNuboControl> elderNubo;
};

}  // namespace nubo
