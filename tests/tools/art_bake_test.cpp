// The art baker, run as the build runs it: a real SVG in, real pages and index out.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kFixtures = NUBO_TOOLS_FIXTURES;

struct Outcome {
  int exitCode = -1;
  std::string errors;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Runs a command line, keeping what it printed on both streams.
Outcome Shell(const std::string& command, const fs::path& log) {
  const int status = std::system((command + " >'" + log.string() + "' 2>&1").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(log)};
}

class ArtBake : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("nubo-art-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  Outcome Bake(const fs::path& svg, const fs::path& out) {
    return Shell(std::string("'") + NUBO_BAKE_ART + "' '" + svg.string() + "' '" + out.string() + "'",
                 dir / "bake.log");
  }
  json Index(const fs::path& out, const std::string& name) {
    return json::parse(ReadText(out / (name + ".json")));
  }

  fs::path dir;
};

// A decoded page: straight RGBA, rows from the top.
struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

Image Load(const fs::path& png) {
  Image image;
  int channels = 0;
  unsigned char* data = stbi_load(png.c_str(), &image.w, &image.h, &channels, 4);
  EXPECT_NE(data, nullptr) << png;
  if (data) image.rgba.assign(data, data + static_cast<std::size_t>(image.w) * image.h * 4);
  stbi_image_free(data);
  return image;
}

std::map<std::string, json> ByName(const json& index) {
  std::map<std::string, json> sprites;
  for (const json& s : index["sprites"]) sprites[s["name"]] = s;
  return sprites;
}

TEST_F(ArtBake, PartsKeepExactRectanglesPivotsAndBorders) {
  ASSERT_EQ(Bake(kFixtures / "parts.svg", dir).exitCode, 0);
  const json index = Index(dir, "parts");
  EXPECT_EQ(index["pages"], json::array({"parts-0.png"}));
  EXPECT_NEAR(index["pixelsPerUnit"].get<double>(), 128 / 0.68, 1e-3);

  std::vector<std::string> order;
  for (const json& s : index["sprites"]) order.push_back(s["name"]);
  EXPECT_EQ(order, (std::vector<std::string>{"tile", "post", "ghost", "panel", "flag", "plank"}))
      << "document order";

  struct Expect {
    const char* name;
    int w, h;
    double pivotX, pivotY;  // from the bottom-left corner
    std::vector<double> border;
  };
  const Expect cases[] = {
      {"tile", 128, 128, 64, 64, {0, 0, 0, 0}},   // untrimmed: the cell, not the outline across it
      {"post", 30, 20, 15, 0, {0, 0, 0, 0}},      // pivot at the middle of its foot
      {"ghost", 10, 30, 5, 15, {0, 0, 0, 0}},     // no pivot given: the centre
      {"panel", 60, 40, 30, 20, {10, 6, 12, 8}},  // slice insets as drawn
      {"flag", 20, 10, -20, -40, {0, 0, 0, 0}},   // a pivot may lie outside the drawing
      {"plank", 128, 128, 64, 64, {0, 0, 0, 0}},  // untrimmed: its first <rect>, not its drawing
  };
  const auto sprites = ByName(index);
  for (const Expect& c : cases) {
    SCOPED_TRACE(c.name);
    const json& s = sprites.at(c.name);
    EXPECT_EQ(s["page"], 0);
    EXPECT_EQ(s["w"], c.w);
    EXPECT_EQ(s["h"], c.h);
    EXPECT_DOUBLE_EQ(s["pivot"][0].get<double>(), c.pivotX);
    EXPECT_DOUBLE_EQ(s["pivot"][1].get<double>(), c.pivotY);
    EXPECT_EQ(s["border"].get<std::vector<double>>(), c.border);
  }
}

TEST_F(ArtBake, PagesHoldStraightAlphaWithExtrudedEdges) {
  ASSERT_EQ(Bake(kFixtures / "parts.svg", dir).exitCode, 0);
  const json index = Index(dir, "parts");
  const Image page = Load(dir / "parts-0.png");
  const auto sprites = ByName(index);

  // The tile's cell is opaque to its corners, its outline cut at the top, its red mark at bottom-left.
  const json& tile = sprites.at("tile");
  const int tx = tile["x"], ty = tile["y"];
  for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}})
    EXPECT_EQ(page.At(tx + x, ty + y)[3], 255);
  EXPECT_EQ(page.At(tx + 64, ty)[0], 0x38) << "outline on the top row";
  EXPECT_EQ(page.At(tx + 2, ty + 126)[0], 255) << "red mark bottom-left, y down in the page";
  EXPECT_EQ(page.At(tx + 2, ty + 126)[1], 0);

  // The plank fills its cell's top rows edge to edge and leaves the rest clear.
  const json& plank = sprites.at("plank");
  const int px = plank["x"], py = plank["y"];
  EXPECT_EQ(page.At(px, py)[3], 255);
  EXPECT_EQ(page.At(px + 127, py + 19)[3], 255);
  EXPECT_EQ(page.At(px + 64, py + 20)[3], 0);
  EXPECT_EQ(page.At(px + 127, py + 127)[3], 0);

  // A half-transparent part keeps its colour: cairo's premultiplied output is undone.
  const json& ghost = sprites.at("ghost");
  const unsigned char* g = page.At(ghost["x"].get<int>() + 5, ghost["y"].get<int>() + 15);
  EXPECT_NEAR(g[3], 128, 1);
  EXPECT_NEAR(g[0], 0x33, 2);
  EXPECT_NEAR(g[1], 0x66, 2);
  EXPECT_NEAR(g[2], 0x99, 2);

  // Every sprite's border pixels repeat 2 px outward, and no extruded frame overlaps another.
  std::vector<std::vector<int>> owner(page.h, std::vector<int>(page.w, -1));
  int n = 0;
  for (const auto& [name, s] : sprites) {
    SCOPED_TRACE(name);
    const int x0 = s["x"], y0 = s["y"], w = s["w"], h = s["h"];
    ASSERT_GE(x0, 2);
    ASSERT_GE(y0, 2);
    ASSERT_LE(x0 + w + 2, page.w);
    ASSERT_LE(y0 + h + 2, page.h);
    for (int y = y0 - 2; y < y0 + h + 2; ++y)
      for (int x = x0 - 2; x < x0 + w + 2; ++x) {
        EXPECT_EQ(owner[y][x], -1) << "frames overlap at " << x << "," << y;
        owner[y][x] = n;
        const int sx = std::clamp(x, x0, x0 + w - 1), sy = std::clamp(y, y0, y0 + h - 1);
        if (sx != x || sy != y) {
          ASSERT_EQ(std::memcmp(page.At(x, y), page.At(sx, sy), 4), 0)
              << "edge not extruded at " << x << "," << y;
        }
      }
    ++n;
  }
}

TEST_F(ArtBake, AShiftedPartIsFollowedByItsWrappedFrames) {
  // A strip 64 px wide, blue but for a red column at x 0..3: each frame moves it 4 px further left,
  // wrapping round to the right edge.
  WriteText(dir / "strip.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="8">
<g id="wave" data-trim="false" data-shift="4"><rect width="64" height="8" fill="#0000ff"/>
<rect width="4" height="8" fill="#ff0000"/></g></svg>)");
  ASSERT_EQ(Bake(dir / "strip.svg", dir / "out").exitCode, 0);
  const auto sprites = ByName(Index(dir / "out", "strip"));
  ASSERT_EQ(sprites.size(), 16u) << "the source and 15 shifted copies";
  const Image page = Load(dir / "out" / "strip-0.png");
  for (int a = 0; a < 16; ++a) {
    const json& frame = sprites.at(a == 0 ? "wave" : "CreateByCode_wave_" + std::to_string(a));
    EXPECT_EQ(frame["w"], 64);
    const int red = (64 - 4 * a) % 64;  // where the red column has gone
    const int x = frame["x"], y = frame["y"];
    EXPECT_EQ(page.At(x + red, y + 4)[0], 255) << a;
    EXPECT_EQ(page.At(x + (red + 4) % 64, y + 4)[0], 0) << a;
  }
}

TEST_F(ArtBake, RootScaleAndUnitsCarryThroughToPixels) {
  // 512 user units shown at 256 px, baked at half that: a 128 x 64 unit block is 32 x 16 px.
  ASSERT_EQ(Bake(kFixtures / "half.svg", dir).exitCode, 0);
  const json index = Index(dir, "half");
  EXPECT_DOUBLE_EQ(index["pixelsPerUnit"].get<double>(), 50);
  const json& block = index["sprites"][0];
  EXPECT_EQ(block["w"], 32);
  EXPECT_EQ(block["h"], 16);
  EXPECT_DOUBLE_EQ(block["pivot"][0].get<double>(), 16);
  EXPECT_DOUBLE_EQ(block["pivot"][1].get<double>(), 0);
}

TEST_F(ArtBake, BadArtFailsNamingTheFileAndWhatWasExpected) {
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)";
  struct Case {
    const char* file;
    std::string svg;
    const char* expected;
  };
  const Case cases[] = {
      {"broken", head + "\n<g id=\"a\"><rect width=\"5\" height=\"5\"></g></svg>", "broken.svg:2:"},
      {"noid", head + "\n<g><rect width=\"5\" height=\"5\"/></g></svg>", "noid.svg:2:1: expected an id"},
      {"stray", head + "<rect width=\"5\" height=\"5\"/></svg>", "<rect> is outside any part"},
      {"empty", head + "</svg>", "expected at least one top-level <g id> part"},
      {"twice", head + "<g id=\"a\"><rect width=\"5\" height=\"5\"/></g><g id=\"a\"/></svg>",
       "'a' is used twice"},
      {"blank", head + "<g id=\"a\"><rect width=\"5\" height=\"5\" fill=\"none\"/></g></svg>",
       "'a' draws nothing"},
      {"pivot", head + "<g id=\"a\" data-pivot=\"3\"><rect width=\"5\" height=\"5\"/></g></svg>",
       "expects two numbers"},
      {"border", head + "<g id=\"a\" data-border=\"3 3 3 3\"><rect width=\"5\" height=\"5\"/></g></svg>",
       "expected to fit its 5x5 px rectangle"},
      {"offgrid",
       head + "<g id=\"a\" data-trim=\"false\"><rect x=\"0.5\" width=\"5\" height=\"5\"/></g></svg>",
       "expected on whole pixels"},
      {"shifttrim", head + "<g id=\"a\" data-shift=\"4\"><rect width=\"5\" height=\"5\"/></g></svg>",
       "data-shift of 'a' expects an untrimmed part"},
      {"shiftzero",
       head + "<g id=\"a\" data-trim=\"false\" data-shift=\"0\"><rect width=\"5\" height=\"5\"/></g></svg>",
       "expects a whole number of pixels >= 1"},
      {"nosize",
       R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="a"><rect width="5" height="5"/></g></svg>)",
       "expected a width and height"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path svg = dir / (std::string(c.file) + ".svg");
    WriteText(svg, c.svg);
    WriteText(dir / "out" / (std::string(c.file) + ".json"), "{}");  // an older bake's index
    const Outcome run = Bake(svg, dir / "out");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find(svg.string()), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(c.expected), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(dir / "out" / (std::string(c.file) + ".json")))
        << "a failed bake must leave no index";
  }
  EXPECT_EQ(Bake(dir / "missing.svg", dir / "out").exitCode, 1);
}

// Square parts of `side` px, one to a page when big enough.
std::string Squares(int count, int side) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side * count) +
                    "\" height=\"" + std::to_string(side) + "\">";
  for (int i = 0; i < count; ++i)
    svg += "<g id=\"s" + std::to_string(i) + "\"><rect x=\"" + std::to_string(i * side) + "\" width=\"" +
           std::to_string(side) + "\" height=\"" + std::to_string(side) + "\" fill=\"#4cc02e\"/></g>";
  return svg + "</svg>";
}

TEST_F(ArtBake, OverflowGoesToMorePagesAndAShrunkBakeDropsThem) {
  const fs::path svg = dir / "big.svg";
  WriteText(svg, Squares(3, 1500));
  ASSERT_EQ(Bake(svg, dir / "out").exitCode, 0);
  json index = Index(dir / "out", "big");
  EXPECT_EQ(index["pages"], json::array({"big-0.png", "big-1.png", "big-2.png"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(index["sprites"][i]["page"], i);

  WriteText(svg, Squares(2, 100));
  ASSERT_EQ(Bake(svg, dir / "out").exitCode, 0);
  index = Index(dir / "out", "big");
  EXPECT_EQ(index["pages"], json::array({"big-0.png"}));
  const Image page = Load(dir / "out" / "big-0.png");
  // Packed into the smallest square that holds both (256), then cut to them with their edges.
  EXPECT_EQ(page.w, 208);
  EXPECT_EQ(page.h, 104);
  EXPECT_FALSE(fs::exists(dir / "out" / "big-1.png"));
  EXPECT_FALSE(fs::exists(dir / "out" / "big-2.png"));
}

TEST_F(ArtBake, BuildBakesOnlyWhatChanged) {
  // A project of its own that bakes a folder of art the way the game's build does.
  const fs::path art = dir / "art", build = dir / "build";
  fs::create_directories(art);
  fs::copy_file(kFixtures / "parts.svg", art / "parts.svg");
  fs::copy_file(kFixtures / "half.svg", art / "half.svg");
  WriteText(dir / "CMakeLists.txt",
            "cmake_minimum_required(VERSION 3.25)\nproject(bake_check NONE)\ninclude(" +
                std::string(NUBO_BAKE_ART_CMAKE) + ")\nnubo_bake_art(" + art.string() +
                " ${PROJECT_BINARY_DIR}/baked BAKER " + NUBO_BAKE_ART + ")\n");
  const fs::path log = dir / "build.log";
  ASSERT_EQ(
      Shell("'" NUBO_CMAKE "' -S '" + dir.string() + "' -B '" + build.string() + "' -G Ninja", log).exitCode,
      0)
      << ReadText(log);
  const std::string buildCommand = "'" NUBO_CMAKE "' --build '" + build.string() + "'";

  Outcome run = Shell(buildCommand, log);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.errors.find("Baking art parts"), std::string::npos);
  EXPECT_NE(run.errors.find("Baking art half"), std::string::npos);
  EXPECT_TRUE(fs::exists(build / "baked" / "parts.json"));
  EXPECT_TRUE(fs::exists(build / "baked" / "half-0.png"));

  run = Shell(buildCommand, log);
  EXPECT_EQ(run.errors.find("Baking"), std::string::npos) << "nothing changed, nothing baked:\n"
                                                          << run.errors;

  // Touching one file bakes that file alone; a new file is found without configuring by hand.
  WriteText(art / "half.svg", ReadText(art / "half.svg") + "\n");
  fs::copy_file(kFixtures / "parts.svg", art / "extra.svg");
  run = Shell(buildCommand, log);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.errors.find("Baking art half"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("Baking art extra"), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("Baking art parts"), std::string::npos) << run.errors;

  // A broken file fails the build and is tried again on the next one.
  WriteText(art / "half.svg", "<svg");
  EXPECT_NE(Shell(buildCommand, log).exitCode, 0);
  run = Shell(buildCommand, log);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("half.svg"), std::string::npos) << run.errors;
}

}  // namespace
