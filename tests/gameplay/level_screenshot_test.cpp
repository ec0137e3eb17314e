// Pictures of the shipped test level through the real renderer, at the screen shapes the game meets.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/assets/assets.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/level_control.h"
#include "gameplay/level_fixture.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {
namespace {

/// A PNG read back as RGB pixels.
class Picture {
 public:
  explicit Picture(const std::string& path) {
    // IMG_Load gives null for a file that is missing or can't be decoded. surface_ then stays
    // null, and callers must ask Ok() before the size or a pixel, because those read through it
    // unchecked.
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      // Whatever layout the PNG had, the copy holds four bytes a pixel in the memory order R, G,
      // B, A. At() depends on that for its x * 4 and for p[0] to p[2].
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool Ok() const { return surface_ != nullptr; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  std::array<int, 3> At(int x, int y) const {
    // Rows are stepped by pitch, the row's length in bytes, since SDL may pad a row beyond w * 4.
    // Row 0 is the top of the picture, and x and y must lie inside it.
    const auto* p = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

struct Shot {
  const char* room;
  float heroX;  // tiles from the room's left
};

/// The test level on a window of this size, with the hero standing in `room`.
class LevelView {
 public:
  // Logic tests run with the usual config; here graphics is switched on so that Screenshot has
  // something drawn to save. A level or hero that can't be built leaves its pointer null, which
  // Enter turns into a null result.
  LevelView(int width, int height) {
    auto config = testing_support::LogicConfig();
    config.graphics = true;
    config.width = width;
    config.height = height;
    engine = std::make_unique<engine::Engine>(config, RegisterAllComponents);
    PrepareEngine(*engine);
    level = level_testing::BuildLevel(*engine, "Level/0_Test/1_Rooms");
    if (level) level->Init(nullptr);
    std::string error;
    // The hero is only a skeleton described inline, so the picture has a figure in it without the
    // full hero prefab. NuboControl is added by code below, as Startup needs one.
    auto hero = engine->Assets().Prefabs().Parse(
        "components:\n  Skeleton: {rig: rigs/hero, animation: idle, loop: true, sortingOrder: 10}\n",
        "hero.yaml", error);
    engine::Object* made = hero ? engine->Assets().Prefabs().Instantiate(*hero, nullptr, error) : nullptr;
    EXPECT_NE(made, nullptr) << error;
    if (made) nubo = &made->Add<NuboControl>();
  }

  // Finds the room by its object's name and deactivates the others, so a view can go through
  // several rooms in turn with only the latest one showing. Returns null when no room has that
  // name.
  MapControl* Enter(const Shot& shot) {
    MapControl* into = nullptr;
    for (int i = 0; level && i < level->GetCount(); ++i) {
      MapControl* map = level->GetMap(i);
      if (map->GetObject().Name() == shot.room)
        into = map;
      else
        map->Deactive();
    }
    if (!into || !nubo) return nullptr;
    const engine::Rect r = into->Tiled()->Rect();
    // Tiles become world units from the room's lower left corner: heroX 6 puts him six tile widths
    // in, and he is always four tile heights up. This must come before Startup, which is handed
    // the hero where he stands.
    nubo->SetPosition({r.x + shot.heroX * TiledControl::SIZE_WIDTH, r.y + 4 * TiledControl::SIZE_HEIGHT});
    into->Startup(*nubo);
    // Work done once a frame, such as culling the tiles against the camera, has to run before a
    // picture is taken.
    testing_support::RunFrames(*engine, 3);
    return into;
  }

  // The engine owns the objects behind the two raw pointers below, so they are good only as long
  // as this view lives.
  std::unique_ptr<engine::Engine> engine;
  LevelControl* level = nullptr;
  NuboControl* nubo = nullptr;
};

/// The view's bottom rows are ground and its top corners scenery, never the bare clear colour.
void ExpectFilled(const std::string& path, MapControl& map) {
  // A failed ASSERT in this helper leaves only the helper; the calling test goes on to its next
  // picture.
  Picture picture(path);
  ASSERT_TRUE(picture.Ok()) << path;
  // The clear colour is brought from 0..1 to bytes, rounded to the nearest: 0.5 gives 127.5 + 0.5
  // = 128. The comparison is exact, so a different rounding would let a bare pixel pass.
  const engine::Color sky = map.Camera()->Find<engine::Camera>()->BackgroundColor();
  const std::array<int, 3> clear{static_cast<int>(sky.r * 255 + 0.5f), static_cast<int>(sky.g * 255 + 0.5f),
                                 static_cast<int>(sky.b * 255 + 0.5f)};
  // Six points, one pixel in from the edges: at 1024 x 768 they are x 1, 512 and 1022 on rows 1
  // and 766.
  for (int x : {1, picture.Width() / 2, picture.Width() - 2})
    for (int y : {1, picture.Height() - 2})
      EXPECT_NE(picture.At(x, y), clear) << path << " at " << x << "," << y;
}

TEST(LevelScreenshot, EveryRoomFillsTheViewAtEveryShape) {
  // The shapes run from 4:3 through 16:9, at two sizes, to 21:9, where the widest view needs the
  // most tiles and background copies.
  const std::array<std::array<int, 2>, 4> sizes{{{1024, 768}, {1280, 720}, {1920, 1080}, {2520, 1080}}};
  const Shot shots[] = {{"meadow", 6}, {"cave", 8}, {"reef", 6}};
  for (const auto& size : sizes) {
    LevelView view(size[0], size[1]);
    ASSERT_NE(view.level, nullptr);
    for (const Shot& shot : shots) {
      MapControl* map = view.Enter(shot);
      ASSERT_NE(map, nullptr) << shot.room;
      // Room and size are both in the name, so no picture overwrites another and a failure names
      // the one to look at.
      const std::string path = ::testing::TempDir() + "/level_" + shot.room + "_" + std::to_string(size[0]) +
                               "x" + std::to_string(size[1]) + ".png";
      ASSERT_TRUE(view.engine->Renderer().Screenshot(path));
      ExpectFilled(path, *map);
    }
  }
}

TEST(LevelScreenshot, ResizingTheWindowInARoomLeavesNoGaps) {
  LevelView view(1024, 768);
  ASSERT_NE(view.level, nullptr);
  // Three tiles from the left end, a wide view centred on the hero would reach past the room,
  // which puts the camera's left limit to the test below.
  MapControl* map = view.Enter({"meadow", 3});
  ASSERT_NE(map, nullptr);
  // Wider, square, then back: the camera's limits, the culled tiles and the layers follow each size.
  for (const auto& size : {std::array<int, 2>{2520, 1080}, {1080, 1080}, {1920, 1080}}) {
    view.engine->Window().Resize(size[0], size[1]);
    testing_support::RunFrames(*view.engine, 2);
    const std::string path = ::testing::TempDir() + "/level_resized_" + std::to_string(size[0]) + "x" +
                             std::to_string(size[1]) + ".png";
    ASSERT_TRUE(view.engine->Renderer().Screenshot(path));
    ExpectFilled(path, *map);
    // The view stays inside the room.
    EXPECT_GE(map->Camera()->CamRect()->Left(), map->Tiled()->Rect().x - 1e-3f) << path;
  }
}

}  // namespace
}  // namespace nubo
