/*
 * Builds a complete rig in memory from a YAML text and an SVG text, so the animation tests read no
 * asset files. FixtureRig passes the YAML to ParseRig with a reader that supplies the SVG, and the
 * bones take their places from the data-pivot points of the groups they are named after.
 */
#pragma once
// A small rig for the animation tests: 100 pixels to the unit, so that lengths read plainly.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/rig.h"

namespace engine::testing {

// Pivots are in pixels with y down, bones in units with y up from the origin: the body's 150 gives
// (200 - 150) / 100 = 0.5. Swapped drawings share a pivot, arm-up with arm and hat with head, so
// the joint stays put.
inline const char* kFixtureSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<g id="body" data-pivot="100 150"><rect x="80" y="110" width="40" height="60"/></g>
<g id="arm" data-pivot="120 120"><rect x="120" y="115" width="40" height="10"/></g>
<g id="arm-up" data-pivot="120 120"><rect x="115" y="80" width="10" height="40"/></g>
<g id="head" data-pivot="100 110"><circle cx="100" cy="90" r="20"/></g>
<g id="hat" data-pivot="100 110"><rect x="80" y="50" width="40" height="60"/></g>
</svg>)";

// Bones: root at the feet (100, 200); body 0.5 above it; arm 0.2 right and 0.3 above the body;
// hand 0.4 along the arm; head 0.4 above the body.
inline const char* kFixtureRig = R"(
art: art/fixture
origin: [100, 200]
pixelsPerUnit: 100
mix: 0.2
bones:
  - {name: root, part: ""}
  - {name: body, parent: root}
  - {name: arm, parent: body}
  - {name: hand, parent: arm, at: [160, 120], part: ""}
  - {name: head, parent: body}
skins:
  tall: {head: hat}
animations:
  lean:                     # body held at 40 degrees
    length: 1
    bones: {body: {rotate: [[0, 40]]}}
  bow:
    length: 1
    bones: {body: {rotate: [[0, -40]]}}
  walk:                     # body turns 0 to 90 over a second; a step at each quarter
    bones: {body: {rotate: [[0, 0], [1, 90]]}}
    events: [[0.25, step], [0.75, step]]
  wave:                     # the arm only, raised and swapped for its raised drawing
    length: 0.5
    bones: {arm: {rotate: [[0, 0], [0.5, 45, inOut]], part: [[0, arm-up]]}}
    events: [[0, start], [0.5, end]]
  fade:
    length: 1
    bones: {head: {tint: [[0, "#ffffff"], [1, "#80808000"]], move: [[0, [0, 0]], [1, [50, 0], out]]}}
)";

// Other YAML must still name art/fixture as its art, or the reader refuses it.
inline std::shared_ptr<Rig> FixtureRig(const std::string& yaml = kFixtureRig) {
  std::string error;
  const SvgReader svgs = [](const std::string& art, std::string& text, std::string& why) {
    if (art != "art/fixture") {
      why = "no such file";
      return false;
    }
    text = kFixtureSvg;
    return true;
  };
  auto rig = ParseRig("rigs/fixture.yaml", yaml, svgs, error);
  // ASSERT_TRUE cannot stand in a function that returns a value, so after a failed parse the
  // caller still receives the null rig.
  EXPECT_TRUE(rig) << error;
  return rig;
}

}  // namespace engine::testing
