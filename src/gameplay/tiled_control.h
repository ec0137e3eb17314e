#pragma once
/// A room's tile grid: its rectangle and its tile objects.

#include <vector>

#include "engine/core/object.h"
#include "gameplay/map_item.h"

// <stdint.h> names the bit width of size_t SIZE_WIDTH; here it is the tile's width, as the level data says.
#ifdef SIZE_WIDTH
#undef SIZE_WIDTH
#endif

namespace nubo {

class CameraFollow;
class MapControl;

/// A rectangle in world units by its lower left corner, as the designer writes it.
struct RoomRect {
  float x = 0, y = 0, width = 0, height = 0;
  void Describe(engine::Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("width", width);
    fields("height", height);
  }
  engine::Rect ToRect() const { return {x, y, width, height}; }
};

/// The room's rectangle, which bounds the camera and the hero, and the room's tile objects.
class TiledControl final : public engine::Component {
 public:
  /// One tile in world units.
  static constexpr float SIZE_WIDTH = 0.68f;
  static constexpr float SIZE_HEIGHT = 0.68f;

  void Describe(engine::Fields& fields) override {
    fields("items", items);
    fields("rect", rect);
    fields("performanceRender", performanceRender);
  }

  engine::Rect Rect() const { return rect.ToRect(); }
  void SetRect(engine::Rect value) { rect = {value.x, value.y, value.w, value.h}; }
  bool PerformanceRender() const { return performanceRender; }
  void SetPerformanceRender(bool on) { performanceRender = on; }
  const std::vector<engine::Ref<Map::Item>>& Items() const { return items; }
  void AddItem(Map::Item& item) { items.emplace_back(&item); }

  void Init(MapControl& map);
  /// Before the tiles cull: a view that changed width (a resized window) refits their windows.
  void LateUpdate() override;

 private:
  float CamWidthDiv() const;
  engine::Ref<CameraFollow> camera;
  float camWidthDiv = 0;
  std::vector<engine::Ref<Map::Item>> items;
  RoomRect rect;
  bool performanceRender = true;  // off: tiles are always drawn
};

}  // namespace nubo
