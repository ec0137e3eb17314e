/*
 * Decodes an image held in memory, uploads it to a texture of its own and returns a sprite that
 * covers all of it. Each check that fails reports through `error`, if given, and returns null
 * before a texture is made. Names are not looked up, so a repeated name makes another sprite.
 */
#include "engine/render/picture.h"

#include <stb_image.h>

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/render/renderer.h"

namespace engine {

namespace {

/// The sprites made so far; a deque, so that handed-out pointers stay valid.
struct MadePictures {
  std::deque<Sprite> sprites;
};

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

const Sprite* Pictures::Make(Engine& engine, const std::string& name, std::string_view bytes, Vec2 pivot,
                             float pixelsPerUnit, std::string* error) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  // stb_image takes the length as an int, so the narrowed value above is used only past this
  // check.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    Fail(error, "no picture");
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  // Reads just the header, so an oversized picture is refused before memory is spent on its
  // pixels.
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
    Fail(error, std::string("not a picture: ") + stbi_failure_reason());
    return nullptr;
  }
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    Fail(error, "picture too large: " + std::to_string(w) + "x" + std::to_string(h));
    return nullptr;
  }
  // The 4 asks for RGBA whatever the file holds; the deleter frees the pixels on each way out.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &w, &h, &channels, 4),
                                                   stbi_image_free);
  if (!pixels) {
    Fail(error, std::string("cannot decode picture: ") + stbi_failure_reason());
    return nullptr;
  }
  Renderer& renderer = engine.Renderer();
  const TextureId texture = renderer.CreateTexture(w, h);
  renderer.UpdateTexture(texture, 0, 0, w, h, pixels.get());

  Sprite sprite;
  sprite.name = name;
  sprite.texture = texture;
  sprite.uv = {0, 0, 1, 1};
  sprite.pixelSize = {static_cast<float>(w), static_cast<float>(h)};
  sprite.pivot = pivot;
  sprite.pixelsPerUnit = pixelsPerUnit;
  // The engine's state owns the sprite; the caller only borrows the pointer.
  return &engine.State<MadePictures>().sprites.emplace_back(std::move(sprite));
}

}  // namespace engine
