#pragma once
/// Canvases: the roots of UI trees, on the screen or in the world; and groups that fade or mute a subtree.

#include <memory>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Where a canvas lies: over the whole window, or at a place in the world.
enum class CanvasMode { Screen, World };
inline std::span<const char* const> EnumNames(CanvasMode) {
  static constexpr const char* kNames[] = {"Screen", "World"};
  return kNames;
}

/// The root of a UI tree. A screen canvas covers the window and is scaled from its reference size;
/// a world canvas is a rectangle of its own size placed by its object in the world, drawn with the
/// world and touched through its camera. Nested canvases draw themselves; their parent skips them.
class Canvas final : public Component {
 public:
  Canvas();
  ~Canvas() override;

  void Describe(Fields& fields) override {
    fields("mode", mode);
    fields("referenceSize", referenceSize);
    fields("matchWidthOrHeight", matchWidthOrHeight);
    fields("fitWhole", fitWhole);
    fields("sortingOrder", sortingOrder);
    fields("pixelsPerUnit", pixelsPerUnit);
    fields("worldSortingLayer", worldSortingLayer);
    fields("camera", camera);
  }
  void OnEnable() override;
  void OnDisable() override;

  CanvasMode Mode() const { return mode; }
  void SetMode(CanvasMode m);
  Vec2 ReferenceSize() const { return referenceSize; }
  void SetReferenceSize(Vec2 size) { referenceSize = size; }
  /// 0 scales by the width alone, 1 by the height alone, between blends the two.
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = Clamp01(match); }
  /// The whole reference rectangle always fits, at the smaller of the two scales: a dialog drawn for
  /// 16:9 stays whole at 4:3. It overrides the match.
  bool FitWhole() const { return fitWhole; }
  void SetFitWhole(bool on) { fitWhole = on; }
  /// Higher canvases draw later and are hit first.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }
  /// World canvases: canvas pixels in one world unit.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  void SetPixelsPerUnit(float ppu) { pixelsPerUnit = ppu; }

  /// The camera a world canvas is seen through: its own, else the one that draws the world.
  Camera* EventCamera() const;
  void SetCamera(Camera* c) { camera = c; }

  /// Window pixels per canvas pixel (screen canvases).
  float ScaleFactor() const;
  /// The canvas's rectangle in its own pixels: the scaled window, or the object's rectangle size.
  Rect CanvasRect() const;
  /// From window pixels to canvas pixels; false when a world canvas has no camera to go by.
  bool ScreenToCanvas(Vec2 window, Vec2& canvasPoint) const;
  /// From canvas pixels to what this canvas draws in: window pixels, or world units.
  Affine OutputMatrix() const;

 private:
  struct WorldDrawable;
  CanvasMode mode = CanvasMode::Screen;
  Vec2 referenceSize{1920, 1080};
  float matchWidthOrHeight = 0;
  bool fitWhole = false;
  int sortingOrder = 0;
  float pixelsPerUnit = 100;
  SortingLayer worldSortingLayer = SortingLayer::Foreground;  // bubbles sit in front of the scene
  Ref<Camera> camera;
  std::unique_ptr<WorldDrawable> drawable_;
  bool registered_ = false;
};

/// Fades a subtree, and can make it ignore or let through the fingers.
class CanvasGroup final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
  }
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = Clamp01(a); }
  /// Buttons and fields below it react only while every group above them is interactable.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  /// When false, the hit test looks through every graphic below it.
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Whether every canvas group from this object up is interactable.
bool GroupsAllowInteraction(const Object& object);

}  // namespace engine
