// The driver runs scripts against the real game: answers on standard output, failures as "line N: why".
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/driver.h"
#include "engine/core/engine.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace {

struct Result {
  int code;
  std::string out, err;
};

// Builds a new driver for each script and forces graphics off, whatever the caller's options say.
// Both streams are captured, so a test can compare answers and failures separately.
Result RunScript(const std::string& script, nubo::DriverOptions options = {}) {
  options.graphics = false;
  nubo::Driver driver(options);
  std::istringstream in(script);
  std::ostringstream out, err;
  const int code = driver.RunScript(in, out, err);
  return {code, out.str(), err.str()};
}

TEST(Driver, SetBeforeLaunchPreparesTheSaveAndGetAnswersInJson) {
  const Result r = RunScript(
      "# prepare the save\n"
      "set UserData.Coin 250\n"
      "set Language.Current Tiếng Việt\n"
      "set Hack.Speed 1.5\n"
      "frames 3\n"
      "get UserData.Coin\n"
      "get Language.Current\n"
      "get Hack.Speed\n"
      "get Nothing.Here\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // Only the get lines print, one answer each: numbers bare, text in quotes, and null for a key
  // that was never set. The language name also shows that a value may contain a space.
  EXPECT_EQ(r.out, "250\n\"Tiếng Việt\"\n1.5\nnull\n");
}

TEST(Driver, FailuresNameTheirLine) {
  struct Case {
    const char* script;
    const char* err;
  };
  const Case cases[] = {
      {"frames 1\nfly away\n", "line 2: unknown command 'fly'"},
      {"frames many\n", "line 1: expected a number, not 'many'"},
      {"until NoSuchClass\n", "line 1: no component class named 'NoSuchClass'"},
      {"key Space sideways\n", "line 1: expected down or up, not 'sideways'"},
      {"touch 0 down 10\n", "line 1: usage: touch FINGER down|move|up X Y"},
      {"level 1_The_Forest/99_Lv\n", "line 1: the catalogue has no level 1_The_Forest/99_Lv"},
      {"level first\n", "line 1: expected a level number from 1 or MAP/LEVEL, not 'first'"},
  };
  for (const Case& c : cases) {
    const Result r = RunScript(c.script);
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
}

TEST(Driver, StatsCountFramesAndDumpListsObjects) {
  const Result r = RunScript("frames 10\nstats\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"frames\":10"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"path\""), std::string::npos) << r.out;
}

/// A PNG's width and height, from its header.
std::pair<unsigned, unsigned> PngSize(const std::string& file) {
  // The width is the four bytes at offset 16 and the height the four at 20, after the signature
  // and the header chunk's length and type. A file that can't be opened leaves the zeroed buffer
  // alone and reads as 0 x 0.
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG stores numbers with the high byte first: 00 00 06 40 is 6 * 256 + 64 = 1600. Each byte is
  // made unsigned before the shift, since a byte of 128 or more shifted by 24 would overflow a
  // signed int.
  const auto big = [&](int at) {
    return (unsigned{header[at]} << 24) | (unsigned{header[at + 1]} << 16) | (unsigned{header[at + 2]} << 8) |
           unsigned{header[at + 3]};
  };
  return {big(16), big(20)};
}

TEST(Driver, RoomDrawsTheHerosWholeRoomAndTheGameGoesOn) {
  const std::string file = ::testing::TempDir() + "whole_room.png";
  // Removes a picture left by an earlier run, which could otherwise pass the size checks below.
  std::filesystem::remove(file);
  nubo::DriverOptions options;
  // This test needs real pictures, so it makes its own driver instead of using RunScript, which
  // turns graphics off.
  options.graphics = true;
  nubo::Driver driver(options);
  std::istringstream in("level 1_The_Forest/1_Lv\nroom " + file + " 200\nkey Right down\nwait 1\nshot " +
                        file + ".after.png\n");
  std::ostringstream out, err;
  ASSERT_EQ(driver.RunScript(in, out, err), 0) << err.str();
  const auto [width, height] = PngSize(file);
  EXPECT_EQ(height, 200u);
  EXPECT_GT(width, 200u * 8) << "a level's main room is many views long";
  EXPECT_NE(PngSize(file + ".after.png"), PngSize(file)) << "the screen is as it was";

  // A place in a room behind a pipe takes the hero there, and the picture is of that room.
  nubo::MapControl* cave = nullptr;
  for (nubo::MapControl* room : driver.Game().FindAll<nubo::MapControl>(true))
    if (room->GetObject().Name() == "cave") cave = room;
  ASSERT_NE(cave, nullptr);
  // The place command gets world coordinates, so the target is worked out from the room's own
  // rectangle: 2 units in from its x and 3 from its y.
  const engine::Rect rect = cave->Tiled()->Rect();
  std::istringstream into("place " + std::to_string(rect.x + 2) + " " + std::to_string(rect.y + 3) +
                          "\nframes 2\nroom " + file + " 200\n");
  // The same driver runs the second script, so it carries on in the level loaded by the first one.
  // The new picture replaces the old one under the same name.
  ASSERT_EQ(driver.RunScript(into, out, err), 0) << err.str();
  const auto* hero = driver.Game().FindFirst<nubo::NuboControl>();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->CurrentMap(), cave);
  // The height is fixed at 200 px and the width follows the room's shape: a room three times as
  // wide as it is high gives 600.
  EXPECT_EQ(PngSize(file).first, static_cast<unsigned>(std::lround(200 * rect.w / rect.h)));
}

}  // namespace
