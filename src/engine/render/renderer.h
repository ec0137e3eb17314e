#pragma once
/// Draws the frame: world drawables through the active camera, then screen passes (UI), in batches.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;

/// Owns the textures and atlases, keeps the drawables and cameras, and draws each frame in batches.
/// Without graphics it still loads atlas descriptions (sizes and pivots) and builds the draw lists.
class Renderer : public System {
 public:
  Renderer(Engine& engine, const EngineConfig& config);
  ~Renderer() override;

  /// Draws the frame to the window or the offscreen target.
  void Draw();
  /// Builds both draw lists, world and screen, without submitting them (Draw does this first).
  void BuildLists();
  /// Draws the frame and writes it as PNG. False (and logs) when there is no renderer.
  bool Screenshot(const std::string& pngPath);

  /// The sprite "art/<file>#<part>", loading its atlas on first use; null (and `error` set) when missing.
  const Sprite* GetSprite(const std::string& name, std::string* error = nullptr);
  /// Every sprite of an atlas "art/<file>", in the order the bake wrote them.
  std::vector<const Sprite*> AtlasSprites(const std::string& atlas);

  /// Textures made at run time (glyph atlases). RGBA8, straight alpha, rows packed without gaps.
  TextureId CreateTexture(int width, int height);
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const unsigned char* rgba);

  // World drawables, kept by the renderer until removed.
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  /// A screen pass draws after the world, ordered by `order` (UI 100, overlays 200). Its units are
  /// the target's pixels, x right and y down from the top left; a canvas maps its own units onto them.
  using ScreenPass = std::function<void(DrawList&)>;
  int AddScreenPass(int order, ScreenPass pass);
  void RemoveScreenPass(int id);

  /// The camera that draws the world: the newest enabled one.
  Camera* MainCamera() const;
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);

  /// Drawable size in pixels (the window's or the offscreen target's).
  int Width() const;
  int Height() const;
  /// Draw calls and triangles of the last Draw. Without graphics, the calls it would have made.
  int LastDrawCalls() const;
  int LastTriangles() const;
  /// Whether atlas pages are decoding or waiting for a Draw to reach the device. A Draw puts on the
  /// device the pages it draws and those already decoded.
  bool PagesOnTheirWay() const;
  /// Blocks until every page asked for is on the device.
  void AwaitPages();
  /// The last Draw's lists, world (in world units) and screen (in pixels), for tests and tools.
  const DrawList& WorldList() const;
  const DrawList& ScreenList() const;

  void Animate() override;
  void SceneChanging() override;

 private:
  struct Impl;
  /// Builds both lists and submits them; true when there is a device to submit them to.
  bool Render();
  std::unique_ptr<Impl> impl_;
  Engine& engine_;
};

/// A field naming a sprite, "art/<file>#<part>", looked up through the renderer.
class SpriteRef : public AssetRefBase {
 public:
  const Sprite* Get() const { return sprite_; }
  explicit operator bool() const { return sprite_ != nullptr; }
  /// Points at a sprite directly (code that picks among loaded sprites).
  void Set(const Sprite* sprite) {
    sprite_ = sprite;
    path_ = sprite ? sprite->name : std::string();
  }
  bool Resolve(Assets& assets, const std::string& path, std::string& error) override;

 private:
  const Sprite* sprite_ = nullptr;
};

}  // namespace engine
