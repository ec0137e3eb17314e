#pragma once
/// Chooses how a screen canvas scales, by the screen's shape.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace nubo {

/// A reference screen shape and the width-or-height match a canvas takes on screens of that shape.
class ScreenTemplate {
 public:
  static constexpr const char* FORMAT_NAME = "Screen {0}/{1}";

  ScreenTemplate() = default;
  ScreenTemplate(float width, float height, float match)
      : screenWidth(width), screenHeight(height), canvasScalerMatch(match) {}
  void Describe(engine::Fields& fields) {
    fields("screenWidth", screenWidth);
    fields("screenHeight", screenHeight);
    fields("canvasScalerMatch", canvasScalerMatch);
  }

  float ScreenWidth() const { return screenWidth; }
  float ScreenHeight() const { return screenHeight; }
  /// 0 matches the reference width, 1 the height.
  float MatchWidthOrHeight() const { return canvasScalerMatch; }
  float ScreenAspect() const { return screenWidth / screenHeight; }
  /// "Screen 1920/1080".
  std::string Name() const;

 private:
  float screenWidth = 1920, screenHeight = 1080;  // pixels
  float canvasScalerMatch = 0;
};

/// Sets its canvas's width-or-height match from the template nearest the screen's aspect, again
/// whenever the screen changes size.
class FixResolutionCanvas final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("isDebug", isDebug);
    fields("screenTemplates", screenTemplates);
  }
  void OnCreate() override { Init(); }
  void Update() override { Update_ScreenSize(); }

  const std::vector<ScreenTemplate>& ScreenTemplates() const { return screenTemplates; }
  void SetScreenTemplates(std::vector<ScreenTemplate> templates);

  void Init();
  void Update_ScreenSize();
  engine::Vec2 GetScreenSize() const;
  /// Orders the templates by aspect; equal aspects keep their order.
  void SortFactor();
  /// The template for the current screen, or -1 when the screen is wider than them all.
  int GetFactorIndex() const;
  void SetWindowAspectRatio();
  void SetResolutionFactor(const ScreenTemplate& screen);
  void SetResolutionFactor_Default();

 private:
  bool isDebug = true;  // log the chosen template
  std::vector<ScreenTemplate> screenTemplates;
  engine::Ref<engine::Canvas> canvasScaler;
  engine::Vec2 currentScreenSize{0, 0};
};

}  // namespace nubo
