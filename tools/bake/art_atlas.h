#pragma once
/// Writing an atlas: parts packed into pages with extruded edges, and the index that finds them.

#include <string>

#include "art_svg.h"

namespace bake {

/// Writes <name>.json and <name>-<page>.png into `outDir` and removes pages left from a bigger
/// bake. The index is written last, so a failed bake never leaves a current-looking one.
void WriteAtlas(const ArtFile& art, const std::string& outDir);

}  // namespace bake
