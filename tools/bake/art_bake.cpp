// nubo-bake-art IN.svg OUT_DIR: bakes one art file into an atlas (pages and index) in OUT_DIR.

#include <cstdio>
#include <filesystem>
#include <string>

#include "art_atlas.h"
#include "art_svg.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: nubo-bake-art IN.svg OUT_DIR\n");
    return 2;
  }
  const std::string in = argv[1], outDir = argv[2];
  try {
    bake::WriteAtlas(bake::ReadArt(in), outDir);
  } catch (const bake::BakeError& e) {
    // A failed bake leaves no index, so the build tries it again next time.
    std::error_code ec;
    std::filesystem::remove(
        std::filesystem::path(outDir) / (std::filesystem::path(in).stem().string() + ".json"), ec);
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
