#pragma once
/// Pictures that arrive while the game runs (downloaded icons), turned into sprites.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Decodes picture bytes (PNG, JPEG, GIF, BMP) into a texture of the renderer and a sprite of the whole
/// texture. The size is read from the header before anything is decoded, so a small file that claims a
/// huge picture is refused without the memory being taken.
class Pictures {
 public:
  /// The widest and tallest picture accepted, in pixels.
  static constexpr int kMaxSide = 2048;

  /// A sprite named `name` with its pivot (normalised, y up) and pixels per world unit, kept for the
  /// engine's life; null, with `error` set, when the bytes are not a picture or it is too large.
  static const Sprite* Make(Engine& engine, const std::string& name, std::string_view bytes, Vec2 pivot,
                            float pixelsPerUnit, std::string* error = nullptr);
};

}  // namespace engine
