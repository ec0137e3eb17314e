/*
 * Gives a canvas the width-or-height match of the template whose aspect is nearest the screen's.
 * Init finds the canvas, measures the screen and sorts the templates before it chooses, because
 * GetFactorIndex relies on rising aspects. Update_ScreenSize then repeats the choice only when the
 * size differs from the one in currentScreenSize.
 */
#include "toolkit/camera/fix_resolution_canvas.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace nubo {

std::string ScreenTemplate::Name() const { return fmt::format("Screen {0}/{1}", screenWidth, screenHeight); }

void FixResolutionCanvas::SetScreenTemplates(std::vector<ScreenTemplate> templates) {
  screenTemplates = std::move(templates);
  // The new list must be sorted before the choice, which uses the screen size last measured.
  SortFactor();
  SetWindowAspectRatio();
}

void FixResolutionCanvas::Init() {
  canvasScaler = Find<engine::Canvas>();
  currentScreenSize = GetScreenSize();
  SortFactor();
  SetWindowAspectRatio();
}

void FixResolutionCanvas::Update_ScreenSize() {
  if (screenTemplates.empty()) return;
  const engine::Vec2 size = GetScreenSize();
  if (size.x != currentScreenSize.x || size.y != currentScreenSize.y) {
    // Stored before the choice, since GetFactorIndex reads the size from this member.
    currentScreenSize = size;
    SetWindowAspectRatio();
  }
}

engine::Vec2 FixResolutionCanvas::GetScreenSize() const {
  if (const engine::Camera* main = GetEngine().Renderer().MainCamera())
    return {static_cast<float>(main->PixelWidth()), static_cast<float>(main->PixelHeight())};
  return {static_cast<float>(GetEngine().Window().Width()),
          static_cast<float>(GetEngine().Window().Height())};
}

// Each pass moves the widest remaining shape to the end, so the range shrinks by one. Only a
// strictly greater aspect swaps, which keeps equal ones in order.
void FixResolutionCanvas::SortFactor() {
  for (std::size_t end = screenTemplates.size(); end > 1; --end)
    for (std::size_t i = 0; i + 1 < end; ++i)
      if (screenTemplates[i].ScreenAspect() > screenTemplates[i + 1].ScreenAspect())
        std::swap(screenTemplates[i], screenTemplates[i + 1]);
}

// Stops at the first template at least as wide as the screen and compares it with the one before.
// With aspects 1.33 and 1.78, a screen of 1.5 gives 0 (0.17 against 0.28), 1.6 gives 1, 1.2 gives
// 0 and 2.2 gives -1. A zero height also gives -1, before the division.
int FixResolutionCanvas::GetFactorIndex() const {
  if (screenTemplates.empty() || currentScreenSize.y == 0) return -1;
  const float a = currentScreenSize.x / currentScreenSize.y;
  for (std::size_t i = 0; i < screenTemplates.size(); ++i) {
    const float aspect = screenTemplates[i].ScreenAspect();
    if (aspect == a) return static_cast<int>(i);
    if (aspect > a) {
      if (i == 0) return 0;
      // A screen halfway between two shapes takes the wider one.
      const float toPrevious = a - screenTemplates[i - 1].ScreenAspect();
      return toPrevious < aspect - a ? static_cast<int>(i) - 1 : static_cast<int>(i);
    }
  }
  return -1;
}

void FixResolutionCanvas::SetWindowAspectRatio() {
  const int index = GetFactorIndex();
  if (index < 0)
    SetResolutionFactor_Default();
  else
    SetResolutionFactor(screenTemplates[static_cast<std::size_t>(index)]);
}

void FixResolutionCanvas::SetResolutionFactor(const ScreenTemplate& screen) {
  engine::Canvas* canvas = canvasScaler.Get();
  if (!canvas) return;
  canvas->SetMatchWidthOrHeight(screen.MatchWidthOrHeight());
  if (isDebug) GetEngine().Log().Info("ResolutionFactor selected: " + screen.Name());
}

// Passes the canvas its own present match, so the shared path runs without changing the scaling.
void FixResolutionCanvas::SetResolutionFactor_Default() {
  const engine::Canvas* canvas = canvasScaler.Get();
  const engine::Camera* main = GetEngine().Renderer().MainCamera();
  if (!canvas || !main) return;
  // The match stays as it is; only the log names the screen.
  SetResolutionFactor({static_cast<float>(main->PixelWidth()), static_cast<float>(main->PixelHeight()),
                       canvas->MatchWidthOrHeight()});
}

}  // namespace nubo
