#pragma once
/// A world's look for the level builder: its atlas, parallax layers, decor, music and room kind.

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "gameplay/bg_control.h"
#include "gameplay/map_type.h"

namespace nubo {

/// One parallax layer of a theme: a part of the theme's atlas and its share of the camera's move.
struct ThemeLayer {
  std::string part;
  float scaleVelocity = 0;
  AlignmentType alignment = AlignmentType::Mid;
  void Describe(engine::Fields& fields) {
    fields("part", part);
    fields("scaleVelocity", scaleVelocity);
    fields("alignment", alignment);
  }
};

/// A theme record, "data/themes/<name>". Tile parts follow the names every world set uses
/// (ground-top-0, ground-left, platform-mid, pit...); see docs/assets.md.
struct LevelTheme {
  std::string atlas;  // "art/forest"
  MapType mapType = MapType::Mainland;
  std::string music;  // "audio/forest_theme"; empty: no music
  float musicVolume = 0.5f;
  engine::Color sky{0.9f, 0.98f, 0.91f, 1};  // shows where no layer is drawn
  std::vector<ThemeLayer> layers;            // the first is the main layer, scaled to the view
  std::vector<std::string> decor;            // parts stood on the surface, pivot at the foot
  float decorChance = 0.25f;                 // per surface tile
  std::vector<std::string> decals;           // parts laid over the soil
  float decalChance = 0.06f;                 // per soil tile
  float variantChance = 0.35f;               // a soil tile drawn as one of the other fills
  bool pits = true;                          // a pit part fades the floor of gaps

  void Describe(engine::Fields& fields) {
    fields("atlas", atlas);
    fields("mapType", mapType);
    fields("music", music);
    fields("musicVolume", musicVolume);
    fields("sky", sky);
    fields("layers", layers);
    fields("decor", decor);
    fields("decorChance", decorChance);
    fields("decals", decals);
    fields("decalChance", decalChance);
    fields("variantChance", variantChance);
    fields("pits", pits);
  }
};

}  // namespace nubo
