#pragma once
/// A room's tile grid: its rectangle and its tile objects.

#include <cstdint>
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
  /// Once the camera has settled for the frame: a view that changed width (a resized window) refits
  /// the tiles' windows, then the tiles near the camera are switched on and those left off.
  void LateUpdate() override;
  /// A tile that moved leaves the index for the list tested every frame.
  void ItemMoved(Map::Item& item) { movers.emplace_back(&item); }

 private:
  /// A tile's camera x range where it was set up; the index keeps them by their lower end.
  struct Window {
    float lo = 0, hi = 0;
    engine::Ref<Map::Item> item;
    std::uint64_t seen = 0;  // the last cull that found the camera within it
  };
  float CamWidthDiv() const;
  void IndexWindows();
  /// Switches a tile's sprite as the camera decides, while the tile is active.
  static void Test(Map::Item& item);
  /// Calls `visit` for each unmoved tile whose window holds the camera, and keeps them in inView.
  template <class F>
  void InView(float cameraX, F&& visit);
  void Cull();
  std::vector<Window> windows;
  float widest = 0;                       // the widest window
  std::vector<std::size_t> inView;        // the windows the last cull found the camera within
  std::vector<std::size_t> inViewBefore;  // the cull before that, kept so that no frame allocates
  std::vector<engine::Ref<Map::Item>> movers;
  std::uint64_t culls = 0;
  bool indexed = false;  // the index was culled in full since it was made
  engine::Ref<CameraFollow> camera;
  float camWidthDiv = 0;
  std::vector<engine::Ref<Map::Item>> items;
  RoomRect rect;
  bool performanceRender = true;  // off: tiles are always drawn
};

}  // namespace nubo
