// The forest set, baked for real: tiles that meet their neighbours and layers that wrap.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// How far, on average over an edge, two sprites meeting there may differ in a channel (0-255).
// Neighbouring columns inside one tile differ by about 1; a seam shows from about 20.
constexpr double kSeamTolerance = 8;

// A baked sprite's own pixels, straight RGBA.
struct Cut {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  // Four bytes to a pixel, row after row: in a cut 128 wide, pixel (2, 1) starts at (128 + 2) * 4
  // = 520. Coordinates are not checked, so they must lie inside the cut.
  const unsigned char* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

// Bakes the forest art once and shares the index and decoded pages between the tests through
// static pointers. The tests only read the bake's output, so their order does not matter.
class ForestArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running side by side out of each other's folders.
    out = new fs::path(fs::temp_directory_path() / ("nubo-forest-" + std::to_string(getpid())));
    fs::create_directories(*out);
    const std::string command =
        std::string("'") + NUBO_BAKE_ART + "' '" + NUBO_ART_DIR + "/forest.svg' '" + out->string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(*out / "forest.json");
    index = new nlohmann::json(nlohmann::json::parse(in));
    pages = new std::map<int, Cut>;
  }
  static void TearDownTestSuite() {
    // The folder goes first, because its path is held by the object deleted next.
    fs::remove_all(*out);
    delete out;
    delete index;
    delete pages;
  }

  static const nlohmann::json& Sprite(const std::string& name) {
    for (const auto& s : (*index)["sprites"])
      if (s["name"] == name) return s;
    // ADD_FAILURE records the miss but does not leave the function, so a reference still has to be
    // returned. The fallback is static so that the reference outlives the call.
    ADD_FAILURE() << "no sprite " << name;
    static const nlohmann::json none = {{"w", 0}, {"h", 0}};
    return none;
  }

  static Cut Pixels(const std::string& name) {
    const auto& s = Sprite(name);
    Cut cut{s["w"], s["h"], {}};
    const Cut& page = Page(s["page"]);
    if (page.rgba.empty()) return cut;
    // A sprite's rows are not adjacent in the page, so each is copied by itself: w * 4 bytes
    // starting at the sprite's x, on page row y plus the sprite's own y.
    for (int y = 0; y < cut.h; ++y) {
      const unsigned char* row = page.At(s["x"], y + s["y"].get<int>());
      cut.rgba.insert(cut.rgba.end(), row, row + static_cast<std::ptrdiff_t>(cut.w) * 4);
    }
    return cut;
  }

  // Pages are read once for the whole suite.
  static const Cut& Page(int n) {
    // References handed out earlier stay valid when another page is added, because a std::map
    // never moves its elements.
    auto it = pages->find(n);
    if (it != pages->end()) return it->second;
    Cut page;
    int channels = 0;
    const std::string path = (*out / (*index)["pages"][n].get<std::string>()).string();
    // The last argument, 4, asks for RGBA whatever the file holds; channels only receives the
    // file's own count. The deleter hands the buffer back to stb_image on leaving the function.
    std::unique_ptr<unsigned char, void (*)(void*)> data(
        stbi_load(path.c_str(), &page.w, &page.h, &channels, 4), stbi_image_free);
    EXPECT_TRUE(data) << path;
    if (data) page.rgba.assign(data.get(), data.get() + static_cast<std::size_t>(page.w) * page.h * 4);
    return pages->emplace(n, std::move(page)).first->second;
  }

  // Mean difference between the right column of `left` and the left column of `right`, colour
  // weighted by cover, so that clear pixels of either side count as clear.
  static double SideSeam(const Cut& left, const Cut& right) {
    double sum = 0;
    for (int y = 0; y < left.h; ++y)
      for (int c = 0; c < 4; ++c) {
        const unsigned char* a = left.At(left.w - 1, y);
        const unsigned char* b = right.At(0, y);
        // Colour is scaled by alpha before comparing: 200 at alpha 128 counts as about 100, and at
        // alpha 0 as nothing. Alpha itself is compared as it is.
        const double va = c == 3 ? a[3] : a[c] * a[3] / 255.0, vb = c == 3 ? b[3] : b[c] * b[3] / 255.0;
        sum += std::abs(va - vb);
      }
    // The mean runs over all four channels, so a lone channel that is off by 32 on every row gives
    // 32 / 4 = 8, which already fails the strict comparison with kSeamTolerance. The rows come
    // from left, so right must be at least as tall.
    return sum / (left.h * 4);
  }
  // The same measure turned by a quarter: the bottom row of upper against the top row of lower,
  // which must be at least as wide.
  static double StackSeam(const Cut& upper, const Cut& lower) {
    double sum = 0;
    for (int x = 0; x < upper.w; ++x)
      for (int c = 0; c < 4; ++c) {
        const unsigned char* a = upper.At(x, upper.h - 1);
        const unsigned char* b = lower.At(x, 0);
        const double va = c == 3 ? a[3] : a[c] * a[3] / 255.0, vb = c == 3 ? b[3] : b[c] * b[3] / 255.0;
        sum += std::abs(va - vb);
      }
    return sum / (upper.w * 4);
  }

  static fs::path* out;
  static nlohmann::json* index;
  static std::map<int, Cut>* pages;
};

fs::path* ForestArt::out = nullptr;
nlohmann::json* ForestArt::index = nullptr;
std::map<int, Cut>* ForestArt::pages = nullptr;

// A tile must keep the full 128 x 128 cell with its pivot at 64, 64, the exact middle. The
// backdrop layers have no fixed size here; they only have to match the sky's.
TEST_F(ForestArt, TilesAreWholeCellsAroundTheirCentre) {
  for (const char* name :
       {"ground-top-0",      "ground-top-1",    "ground-top-2",  "ground-top-left", "ground-top-right",
        "ground-top-single", "ground-fill-0",   "ground-fill-1", "ground-fill-2",   "ground-left",
        "ground-right",      "ground-single",   "ground-bottom", "platform-left",   "platform-mid",
        "platform-right",    "platform-single", "box",           "box-used",        "crate"}) {
    SCOPED_TRACE(name);
    const auto& s = Sprite(name);
    EXPECT_EQ(s["w"], 128);
    EXPECT_EQ(s["h"], 128);
    EXPECT_EQ(s["pivot"], nlohmann::json::array({64.0, 64.0}));
  }
  const auto& sky = Sprite("sky");
  for (const char* name : {"far", "mid", "near"}) {
    EXPECT_EQ(Sprite(name)["w"], sky["w"]) << name;
    EXPECT_EQ(Sprite(name)["h"], sky["h"]) << name;
  }
}

TEST_F(ForestArt, NeighboursMeetWithoutSeams) {
  struct Join {
    const char* a;
    const char* b;
    bool stacked;  // a above b, else a left of b
  };
  std::vector<Join> joins;
  const std::vector<std::string> tops = {"ground-top-0", "ground-top-1", "ground-top-2"};
  const std::vector<std::string> fills = {"ground-fill-0", "ground-fill-1", "ground-fill-2"};
  // In sides the first sprite stands left of the second; in stacks it lies above it. Swapping a
  // pair would compare the wrong edges.
  std::vector<std::pair<std::string, std::string>> sides, stacks;
  // Any surface variant beside any other, and the corners at either end of a run.
  for (const auto& l : tops)
    for (const auto& r : tops) sides.emplace_back(l, r);
  for (const auto& t : tops) {
    sides.emplace_back("ground-top-left", t);
    sides.emplace_back(t, "ground-top-right");
  }
  for (const auto& l : fills)
    for (const auto& r : fills) sides.emplace_back(l, r);
  // Each fill goes between the left and right edges, under every surface variant, and under
  // itself.
  for (const auto& f : fills) {
    sides.emplace_back("ground-left", f);
    sides.emplace_back(f, "ground-right");
    for (const auto& t : tops) stacks.emplace_back(t, f);
    stacks.emplace_back(f, f);
  }
  // The middle piece is also paired with itself, since it repeats in a platform of four or more
  // tiles.
  sides.emplace_back("platform-left", "platform-mid");
  sides.emplace_back("platform-mid", "platform-mid");
  sides.emplace_back("platform-mid", "platform-right");
  // Edges stack below their corners and below themselves.
  for (const char* side : {"left", "right", "single"}) {
    // For "left" this pairs ground-top-left over ground-left, then ground-left over itself, as in
    // a wall several tiles high.
    const std::string edge = std::string("ground-") + side;
    stacks.emplace_back(std::string("ground-top-") + side, edge);
    stacks.emplace_back(edge, edge);
  }
  // Layers wrap onto themselves.
  for (const char* layer : {"sky", "far", "mid", "near"}) sides.emplace_back(layer, layer);

  std::map<std::string, Cut> cuts;
  // Cuts each sprite out of its page once, however many joins it takes part in. A comparison holds
  // two of these references at the same time, which works because adding the second to the map
  // leaves the first in place.
  auto cut = [&](const std::string& name) -> const Cut& {
    auto it = cuts.find(name);
    if (it == cuts.end()) it = cuts.emplace(name, Pixels(name)).first;
    return it->second;
  };
  // EXPECT instead of ASSERT lets one run report every bad join, each with the names of its two
  // sprites.
  for (const auto& [l, r] : sides) EXPECT_LT(SideSeam(cut(l), cut(r)), kSeamTolerance) << l << " | " << r;
  for (const auto& [u, d] : stacks)
    EXPECT_LT(StackSeam(cut(u), cut(d)), kSeamTolerance) << u << " over " << d;
}

}  // namespace
