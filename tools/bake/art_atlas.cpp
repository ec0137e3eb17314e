#include "art_atlas.h"

#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

// Each sprite's edge pixels are repeated this far outward, so filtering never reads a neighbour.
constexpr int kExtrude = 2;
// Parts are packed into a square power of two up to this size, which every target's GPU takes; the
// page is then cut to what was packed (a multiple of kPageStep each way), as a texture without
// mipmaps may be any size. A level's pages are a quarter smaller for it, and that much faster to decode
// and to put on the device.
constexpr int kSmallestPage = 64;
constexpr int kLargestPage = 2048;
constexpr int kPageStep = 4;
// The PNG row filter "none", forced on every row.
constexpr int kUnfiltered = 0;
// Numbers in the index are kept to this many decimals, so that bakes compare equal.
constexpr double kIndexPrecision = 1000.0;

double Round(double v) { return std::round(v * kIndexPrecision) / kIndexPrecision; }

struct Placement {
  int page = 0;
  int x = 0, y = 0;  // of the sprite's own pixels, inside its extruded frame
};

struct Page {
  int width = 0, height = 0;
  std::vector<std::size_t> parts;  // indices into the file's parts
};

int RoundUpToStep(int v) { return (v + kPageStep - 1) / kPageStep * kPageStep; }

// Packs `pending` into one page of `size`; returns the parts that did not fit.
std::vector<std::size_t> Pack(const ArtFile& art, const std::vector<std::size_t>& pending, int size,
                              std::vector<Placement>& placed, int pageIndex, Page& page) {
  std::vector<stbrp_rect> rects(pending.size());
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const ArtPart& p = art.parts[pending[i]];
    rects[i].id = static_cast<int>(i);
    rects[i].w = p.width + 2 * kExtrude;
    rects[i].h = p.height + 2 * kExtrude;
  }
  std::vector<stbrp_node> nodes(size);
  stbrp_context context;
  stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  std::vector<std::size_t> left;
  page = {};
  for (const stbrp_rect& r : rects) {
    const std::size_t part = pending[r.id];
    if (!r.was_packed) {
      left.push_back(part);
      continue;
    }
    placed[part] = {pageIndex, r.x + kExtrude, r.y + kExtrude};
    page.parts.push_back(part);
    page.width = std::max(page.width, std::min(size, RoundUpToStep(r.x + r.w)));
    page.height = std::max(page.height, std::min(size, RoundUpToStep(r.y + r.h)));
  }
  std::sort(left.begin(), left.end());
  return left;
}

// Copies a part into its page and repeats its edge pixels `kExtrude` outward.
void Blit(const ArtPart& part, const Placement& at, int pageWidth, std::vector<std::uint8_t>& pixels) {
  for (int y = -kExtrude; y < part.height + kExtrude; ++y)
    for (int x = -kExtrude; x < part.width + kExtrude; ++x) {
      const int sx = std::clamp(x, 0, part.width - 1), sy = std::clamp(y, 0, part.height - 1);
      const std::uint8_t* from = &part.rgba[(static_cast<std::size_t>(sy) * part.width + sx) * 4];
      std::uint8_t* to = &pixels[(static_cast<std::size_t>(at.y + y) * pageWidth + (at.x + x)) * 4];
      std::copy(from, from + 4, to);
    }
}

}  // namespace

void WriteAtlas(const ArtFile& art, const std::string& outDir) {
  namespace fs = std::filesystem;
  for (const ArtPart& p : art.parts)
    if (p.width + 2 * kExtrude > kLargestPage || p.height + 2 * kExtrude > kLargestPage)
      throw BakeError(art.source + ": part '" + p.name + "' (" + std::to_string(p.width) + "x" +
                      std::to_string(p.height) + " px) was expected to fit a " +
                      std::to_string(kLargestPage) + " px page with its edges");

  // Fill pages in turn; each takes the smallest size that holds what is left, or the largest.
  std::vector<Placement> placed(art.parts.size());
  std::vector<Page> pages;
  std::vector<std::size_t> pending(art.parts.size());
  for (std::size_t i = 0; i < pending.size(); ++i) pending[i] = i;
  while (!pending.empty()) {
    Page page;
    std::vector<std::size_t> left;
    for (int size = kSmallestPage; size <= kLargestPage; size *= 2) {
      left = Pack(art, pending, size, placed, static_cast<int>(pages.size()), page);
      if (left.empty()) break;
    }
    pending = std::move(left);
    pages.push_back(std::move(page));
  }

  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) throw BakeError(outDir + ": cannot be created: " + ec.message());

  nlohmann::json index;
  index["pages"] = nlohmann::json::array();
  // Rows are stored unfiltered: art is flat fills and long clear runs, which compress as well without
  // a filter, and undoing the filters was most of a page's decoding. The pages are a tenth smaller
  // and decode in half the time (the deep's first page in 17 ms in place of 50).
  stbi_write_force_png_filter = kUnfiltered;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const Page& page = pages[n];
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(page.width) * page.height * 4, 0);
    for (std::size_t part : page.parts) Blit(art.parts[part], placed[part], page.width, pixels);
    const std::string file = art.name + "-" + std::to_string(n) + ".png";
    const std::string path = (fs::path(outDir) / file).string();
    if (!stbi_write_png(path.c_str(), page.width, page.height, 4, pixels.data(), page.width * 4))
      throw BakeError(path + ": cannot be written");
    index["pages"].push_back(file);
  }
  // A smaller bake must not leave old pages behind for a loader to find.
  for (std::size_t n = pages.size();; ++n) {
    const fs::path stale = fs::path(outDir) / (art.name + "-" + std::to_string(n) + ".png");
    if (!fs::remove(stale, ec)) break;
  }

  // Kept whole: a rounded figure would size tiles a hair apart.
  index["pixelsPerUnit"] = art.pixelsPerUnit;
  index["sprites"] = nlohmann::json::array();
  for (std::size_t i = 0; i < art.parts.size(); ++i) {
    const ArtPart& p = art.parts[i];
    index["sprites"].push_back(
        {{"name", p.name},
         {"page", placed[i].page},
         {"x", placed[i].x},
         {"y", placed[i].y},
         {"w", p.width},
         {"h", p.height},
         {"pivot", {Round(p.pivot[0]), Round(p.pivot[1])}},
         {"border", {Round(p.border[0]), Round(p.border[1]), Round(p.border[2]), Round(p.border[3])}}});
  }
  const fs::path indexPath = fs::path(outDir) / (art.name + ".json");
  const fs::path partial = fs::path(outDir) / (art.name + ".json.part");
  {
    std::ofstream out(partial, std::ios::binary);
    out << index.dump(1) << "\n";
    if (!out) throw BakeError(partial.string() + ": cannot be written");
  }
  fs::rename(partial, indexPath, ec);
  if (ec) throw BakeError(indexPath.string() + ": cannot be written: " + ec.message());
}

}  // namespace bake
