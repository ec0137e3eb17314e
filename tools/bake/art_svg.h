#pragma once
/// Reading an art file: every top-level `<g id>` of an SVG, rendered on its own and cut out.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A bake that cannot go on; the message names the file and what was expected.
class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One part, rendered: straight-alpha pixels of its rectangle, with its pivot and slice insets.
struct ArtPart {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
  float pivot[2] = {0, 0};         // pixels from the rectangle's bottom-left corner, y up
  float border[4] = {0, 0, 0, 0};  // nine-slice insets in pixels: left, bottom, right, top
};

/// An art file's parts in document order (which is draw order for rigs).
struct ArtFile {
  std::string source;          // the SVG's path, for messages
  std::string name;            // the file name without ".svg": the atlas's name
  double pixelsPerUnit = 0;    // baked pixels per world unit
  std::vector<ArtPart> parts;  // in document order
};

/// Reads and renders every part of an SVG. Throws BakeError. A part marked `data-shift="N"` is
/// followed by its shifted frames (`ShiftedFrames`).
ArtFile ReadArt(const std::string& svgPath);

/// The name of shifted frame `frame` (from 1) of the part `source`: "CreateByCode_<source>_<frame>".
std::string ShiftedFrameName(const std::string& source, int frame);

/// The frames of a part that scrolls sideways (water): for a = 1, 2, ... while a x `pixelStep` is
/// under the width, a copy whose pixel (i, j) is the source's (i + a x `pixelStep`, j), wrapped
/// round the width. The source itself is not among them.
std::vector<ArtPart> ShiftedFrames(const ArtPart& source, int pixelStep);

}  // namespace bake
