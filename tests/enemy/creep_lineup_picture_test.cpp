// The line-up: all twenty-four creep kinds beside the hero on forest ground, in two pictures of
// twelve, drawn offscreen at the game's own zoom so that sizes and colours can be compared.

#include <filesystem>
#include <string>

#include "creep_room.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace enemy_testing {
namespace {

constexpr int kColumns = 34;
constexpr int kShownColumns = 30;  // the room goes on past the view's right edge
constexpr int kFloorRow = 10;
/// Half the view's height, world units: a little more than in play, so that twelve kinds fit.
constexpr float kViewHalfHeight = 6.4f;

/// Twelve kinds a picture: walkers on the floor, the flyers a little above it.
struct Lineup {
  const char* name;
  const char* floor;  // every second column from the fourth on
  const char* air;    // above the floor, where a mark stands in `floor` as '.'
};

TEST(CreepLineup, EveryKindBesideTheHero) {
  const Lineup pictures[] = {
      {"creep_lineup_1", "lg.hi.nkMatr", ".b....f....."},
      {"creep_lineup_2", "jwYURZKGL.J.", ".........v.."},
  };
  int kinds = 0;
  for (const Lineup& picture : pictures) {
    SCOPED_TRACE(picture.name);
    std::vector<std::string> rows(kFloorRow + 1, std::string(kColumns, '.'));
    rows[kFloorRow][2] = 'S';
    const std::string floor = picture.floor, air = picture.air;
    for (std::size_t i = 0; i < floor.size(); ++i) {
      const std::size_t column = 4 + 2 * i;
      if (floor[i] != '.') rows[kFloorRow][column] = floor[i];
      if (air[i] != '.') rows[kFloorRow - 2][column] = air[i];
    }
    for (int r = 0; r < 4; ++r) rows.emplace_back(kColumns, '#');
    // The plaice leaps from a pit; the hanging flower hangs under a ledge at the end.
    if (const std::size_t plaice = floor.find('J'); plaice != std::string::npos) {
      const std::size_t column = 4 + 2 * plaice;
      for (std::size_t r = kFloorRow + 1; r < rows.size(); ++r) rows[r][column] = '.';
      rows[kFloorRow - 4].replace(column + 2, 3, "###");
      rows[kFloorRow - 3][column + 3] = 'y';
    }
    CreepRoom room(rows, true);
    const engine::Vec2 view{kShownColumns * kTile / 2, kViewHalfHeight};
    room.Camera().SetPosition(view);
    room.Camera().Find<engine::Camera>()->SetOrthographicSize(kViewHalfHeight);
    AddForestLayers(room, view, 2 * kViewHalfHeight / 5);
    room.Frames(30);
    const std::string file = ::testing::TempDir() + picture.name + ".png";
    room.engine->RunFrame(true);
    ASSERT_TRUE(room.engine->Renderer().Screenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 50'000u);
    EXPECT_TRUE(room.nubo->IsPlaying());
    kinds += static_cast<int>(room.creeps.size() + room.placed.size());
    EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
  }
  EXPECT_GE(kinds, 24);
}

}  // namespace
}  // namespace enemy_testing
