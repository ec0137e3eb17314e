#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

constexpr SDL_PixelFormatEnum kPixelFormat = SDL_PIXELFORMAT_ABGR8888;  // bytes R, G, B, A in memory
constexpr int kBytesPerPixel = 4;
constexpr float kChannelMax = 255.f;
constexpr unsigned kOpaque = 255;
// Where the width and height of a PNG sit: after the 8-byte signature and the IHDR chunk's header.
constexpr std::size_t kPngSizeOffset = 16;
constexpr std::size_t kPngHeaderBytes = 24;
// Pixels of the pages decoding at once (sixteen of 2048 x 2048, 256 MB). A page is held until it is
// uploaded, so a tool that opens every atlas in one go waits for the oldest rather than hold them all.
constexpr std::size_t kMaxPixelsInFlight = std::size_t{16} * 2048 * 2048;

struct Texture {
  SDL_Texture* sdl = nullptr;
  int width = 0, height = 0;
};

struct Atlas {
  std::vector<std::unique_ptr<Sprite>> sprites;
  std::unordered_map<std::string, const Sprite*> byPart;
};

struct ScreenPassEntry {
  int id;
  int order;
  Renderer::ScreenPass pass;
};

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * kChannelMax)); }

/// Colours reach the device premultiplied, as the textures are.
SDL_Color Premultiplied(Color c) {
  const float a = Clamp01(c.a);
  return {ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a)};
}

void Premultiply(unsigned char* rgba, std::size_t pixels) {
  for (std::size_t i = 0; i < pixels; ++i, rgba += kBytesPerPixel) {
    const unsigned a = rgba[3];
    // Most of an atlas is opaque or clear: those pixels need no arithmetic.
    if (a == kOpaque) continue;
    if (a == 0) {
      rgba[0] = rgba[1] = rgba[2] = 0;
      continue;
    }
    for (int c = 0; c < 3; ++c) rgba[c] = static_cast<unsigned char>((rgba[c] * a + 127) / 255);
  }
}

/// The size written in a PNG's header, read without decoding the image.
bool PngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[kPngHeaderBytes];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  const auto be32 = [&](std::size_t at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                            header[at + 3]);
  };
  width = be32(kPngSizeOffset);
  height = be32(kPngSizeOffset + 4);
  return width > 0 && height > 0;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A page as the device takes it: in its layout and premultiplied; or why it could not be read.
struct DecodedPage {
  SurfacePtr surface{nullptr, SDL_FreeSurface};
  std::string error;
};

/// Reads and decodes one page. Touches nothing but its own file and surface, so that pages decode
/// side by side on workers while the level goes on building.
DecodedPage DecodePage(const std::string& path) {
  DecodedPage page;
  // Converted only when the file is not already in the device's layout (a page is 16 MB).
  page.surface.reset(IMG_Load(path.c_str()));
  if (page.surface && page.surface->format->format != kPixelFormat)
    page.surface.reset(SDL_ConvertSurfaceFormat(page.surface.get(), kPixelFormat, 0));
  if (!page.surface) {
    page.error = "cannot read page " + path + ": " + IMG_GetError();
    return page;
  }
  SDL_Surface& s = *page.surface;
  SDL_LockSurface(&s);
  auto* rows = static_cast<unsigned char*>(s.pixels);
  for (int y = 0; y < s.h; ++y) Premultiply(rows + static_cast<std::ptrdiff_t>(y) * s.pitch, s.w);
  SDL_UnlockSurface(&s);
  return page;
}

/// A page whose texture is named (and sized from its header) but whose pixels are still decoding.
/// Workers are SDL's own threads, which free what SDL keeps for each thread (its error text) when
/// they end.
struct PendingPage {
  struct Job {
    std::string path;
    DecodedPage decoded;
    std::atomic<bool> done = false;  // set by the worker when `decoded` is whole
  };
  TextureId texture;
  std::unique_ptr<Job> job;
  SDL_Thread* worker = nullptr;  // null once joined, or when the page was decoded in place

  static int Decode(void* job) {
    auto& j = *static_cast<Job*>(job);
    j.decoded = DecodePage(j.path);
    j.done = true;
    return 0;
  }
  void Join() {
    if (worker) SDL_WaitThread(worker, nullptr);
    worker = nullptr;
  }
};

bool ClosedOverlap(const Rect& a, const Rect& b) {
  return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* sdl = nullptr;
  SDL_BlendMode premultiplied = SDL_BLENDMODE_INVALID;
  SDL_Texture* target = nullptr;  // the offscreen picture
  // The context's, for offscreen frames, which are never presented.
  void (*glFlush)() = nullptr;
  void (*glFinish)() = nullptr;
  int targetWidth = 0, targetHeight = 0;

  std::vector<Texture> textures;  // by id; 0 is the white pixel
  std::unordered_map<std::string, std::unique_ptr<Atlas>> atlases;
  std::deque<PendingPage> pending;  // in order of request
  std::vector<TextureId> drawn;     // the textures of the frame being drawn, while pages are pending
  std::size_t pixelsInFlight = 0;   // of the pending pages

  std::vector<Drawable*> drawables;  // in order of serial
  std::uint64_t nextSerial = 1;
  std::vector<Ref<Camera>> cameras;  // in order of enabling
  std::vector<ScreenPassEntry> passes;
  std::vector<ScreenPassEntry> running;  // the passes of the frame being built
  int nextPass = 1;

  bool animating = false;
  std::vector<Drawable*> removedWhileAnimating;

  DrawList world, screen;
  std::vector<Drawable*> visible;
  std::vector<SDL_Vertex> scratch;
  int drawCalls = 0, triangles = 0;

  /// `pitch` is the bytes from one row to the next; 0 means rows packed without gaps.
  SDL_Texture* MakeTexture(int w, int h, const unsigned char* premultipliedRgba, int pitch = 0) {
    SDL_Texture* t = SDL_CreateTexture(sdl, kPixelFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, premultiplied);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (premultipliedRgba)
      SDL_UpdateTexture(t, nullptr, premultipliedRgba, pitch ? pitch : w * kBytesPerPixel);
    return t;
  }

  TextureId AddTexture(SDL_Texture* t, int w, int h) {
    textures.push_back({t, w, h});
    return static_cast<TextureId>(textures.size() - 1);
  }

  /// Starts decoding a page on a worker; it reaches the device once decoded, at the latest before
  /// the first frame that draws it.
  void RequestPage(TextureId texture, std::string path, Log& log) {
    const Texture& t = textures[texture];
    const std::size_t pixels = static_cast<std::size_t>(t.width) * t.height;
    while (!pending.empty() && pixelsInFlight + pixels > kMaxPixelsInFlight) UploadOldestPage(log);
    pixelsInFlight += pixels;
    PendingPage page{texture, std::make_unique<PendingPage::Job>()};
    page.job->path = std::move(path);
    page.worker = SDL_CreateThread(PendingPage::Decode, "page", page.job.get());
    if (!page.worker) PendingPage::Decode(page.job.get());  // no thread to be had: decode it here
    pending.push_back(std::move(page));
  }

  /// Waits for the oldest page's decoding and uploads it.
  void UploadOldestPage(Log& log) {
    PendingPage page = std::move(pending.front());
    pending.pop_front();
    Upload(page, log);
  }

  /// Waits for a page's decoding and uploads it. A page that cannot be read is logged and its
  /// sprites draw without a texture.
  void Upload(PendingPage& page, Log& log) {
    page.Join();
    const DecodedPage& d = page.job->decoded;
    Texture& t = textures[page.texture];
    pixelsInFlight -= static_cast<std::size_t>(t.width) * t.height;
    if (!d.surface) {
      log.Errorf("atlas page: {}", d.error);
      return;
    }
    if (d.surface->w != t.width || d.surface->h != t.height) {
      log.Errorf("atlas page: {} is {}x{} but its header said {}x{}", page.job->path, d.surface->w,
                 d.surface->h, t.width, t.height);
      return;
    }
    SDL_LockSurface(d.surface.get());
    t.sdl = MakeTexture(t.width, t.height, static_cast<unsigned char*>(d.surface->pixels), d.surface->pitch);
    SDL_UnlockSurface(d.surface.get());
  }

  void UploadPagesAll(Log& log) {
    while (!pending.empty()) UploadOldestPage(log);
  }

  /// Before a frame is drawn: every page that it draws, and every other page already decoded, so
  /// that a page read ahead of its use costs no frame a wait.
  void UploadPages(Log& log) {
    if (pending.empty()) return;
    drawn.clear();
    for (const DrawList* list : {&world, &screen})
      for (const DrawList::Batch& batch : list->Batches()) drawn.push_back(batch.texture);
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->job->done || std::find(drawn.begin(), drawn.end(), it->texture) != drawn.end()) {
        PendingPage page = std::move(*it);
        it = pending.erase(it);
        Upload(page, log);
      } else {
        ++it;
      }
    }
  }

  /// Makes the offscreen picture match the target size.
  void EnsureTarget(int w, int h) {
    if (target && targetWidth == w && targetHeight == h) return;
    if (target) SDL_DestroyTexture(target);
    target = SDL_CreateTexture(sdl, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    targetWidth = w;
    targetHeight = h;
  }

  void Submit(const DrawList& list, const Camera* camera) {
    const auto& vertices = list.Vertices();
    if (vertices.empty()) return;
    scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const Vertex& v = vertices[i];
      const Vec2 p = camera ? camera->WorldToScreen(v.position) : v.position;
      scratch[i] = {{p.x, p.y}, Premultiplied(v.color), {v.uv.x, v.uv.y}};
    }
    const int* indices = list.Indices().data();
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.clip >= 0) {
        const SDL_Rect r = ClipPixels(list.Clips()[batch.clip], camera);
        SDL_RenderSetClipRect(sdl, &r);
      } else {
        SDL_RenderSetClipRect(sdl, nullptr);
      }
      SDL_Texture* t = batch.texture < textures.size() ? textures[batch.texture].sdl : textures[0].sdl;
      SDL_RenderGeometry(sdl, t, scratch.data(), static_cast<int>(scratch.size()), indices + batch.firstIndex,
                         batch.indexCount);
      drawCalls += 1;
      triangles += batch.indexCount / 3;
    }
    SDL_RenderSetClipRect(sdl, nullptr);
  }

  /// A clip rectangle in the list's units as target pixels: world units through the camera, or
  /// pixels already (x, y the top left) for screen passes.
  static SDL_Rect ClipPixels(const Rect& r, const Camera* camera) {
    if (!camera)
      return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
              static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    const Vec2 topLeft = camera->WorldToScreen({r.x, r.YMax()});
    const Vec2 bottomRight = camera->WorldToScreen({r.XMax(), r.y});
    return {static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
            static_cast<int>(std::ceil(bottomRight.x - topLeft.x)),
            static_cast<int>(std::ceil(bottomRight.y - topLeft.y))};
  }
};

Renderer::Renderer(Engine& engine, const EngineConfig& /*config*/)
    : impl_(std::make_unique<Impl>()), engine_(engine) {
  Impl& m = *impl_;
  m.sdl = static_cast<SDL_Renderer*>(engine.Window().NativeRenderer());
  SDL_Texture* white = nullptr;
  if (m.sdl) {
    // The decoder starts itself on first use, which is not safe to race: start it here, before
    // any page decodes on a worker.
    IMG_Init(IMG_INIT_PNG);
    m.premultiplied = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                 SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                 SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const unsigned char pixel[kBytesPerPixel] = {255, 255, 255, 255};
    white = m.MakeTexture(1, 1, pixel);
    if (engine.Window().Offscreen()) {
      m.glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
      m.glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
  }
  m.AddTexture(white, 1, 1);
}

Renderer::~Renderer() {
  for (PendingPage& page : impl_->pending) page.Join();  // their pages are dropped
  for (const Texture& t : impl_->textures)
    if (t.sdl) SDL_DestroyTexture(t.sdl);
  if (impl_->target) SDL_DestroyTexture(impl_->target);
}

// ---- Atlases

const Sprite* Renderer::GetSprite(const std::string& name, std::string* error) {
  const auto hash = name.find('#');
  const auto fail = [&](const std::string& why) -> const Sprite* {
    if (error) *error = why;
    return nullptr;
  };
  if (hash == std::string::npos) return fail("sprite name '" + name + "' has no '#part'");
  const std::string atlasName = name.substr(0, hash);
  if (!impl_->atlases.count(atlasName)) AtlasSprites(atlasName);
  auto it = impl_->atlases.find(atlasName);
  if (it == impl_->atlases.end()) return fail("no atlas " + atlasName + " for sprite " + name);
  auto part = it->second->byPart.find(name.substr(hash + 1));
  if (part == it->second->byPart.end()) return fail("atlas " + atlasName + " has no sprite " + name);
  return part->second;
}

std::vector<const Sprite*> Renderer::AtlasSprites(const std::string& atlasName) {
  Impl& m = *impl_;
  auto it = m.atlases.find(atlasName);
  if (it == m.atlases.end()) {
    const std::string jsonName = atlasName + ".json";
    std::string error;
    auto text = engine_.Assets().ReadBaked(jsonName, error);
    if (!text) {
      engine_.Log().Errorf("atlas {}: {}", atlasName, error);
      return {};
    }
    auto atlas = std::make_unique<Atlas>();
    try {
      const auto json = nlohmann::json::parse(*text);
      const std::string jsonPath = engine_.Assets().BakedPath(jsonName);
      const std::string folder = jsonPath.substr(0, jsonPath.rfind('/') + 1);
      std::vector<TextureId> pages;
      for (const auto& page : json.at("pages")) {
        const std::string path = folder + page.get<std::string>();
        int w = 0, h = 0;
        engine_.Assets().CountFileOpen();
        // The size comes from the header, so the sprites are laid out at once; the pixels follow
        // on a worker and reach the device before the next frame is drawn.
        if (!PngSize(path, w, h)) throw std::runtime_error("cannot read page " + path);
        pages.push_back(m.AddTexture(nullptr, w, h));
        if (m.sdl) m.RequestPage(pages.back(), path, engine_.Log());
      }
      const float ppu = json.value("pixelsPerUnit", Sprite{}.pixelsPerUnit);
      if (!(ppu > 0)) throw std::runtime_error("pixelsPerUnit must be above 0");
      for (const auto& s : json.at("sprites")) {
        auto sprite = std::make_unique<Sprite>();
        const std::string part = s.at("name").get<std::string>();
        sprite->name = atlasName + "#";
        sprite->name += part;
        const int page = s.at("page").get<int>();
        if (page < 0 || page >= static_cast<int>(pages.size()))
          throw std::runtime_error("sprite " + part + " is on a page that does not exist");
        const float x = s.at("x").get<float>(), y = s.at("y").get<float>();
        const float w = s.at("w").get<float>(), h = s.at("h").get<float>();
        if (!(w > 0 && h > 0)) throw std::runtime_error("sprite " + part + " has no area");
        const Texture& t = m.textures[pages[page]];
        sprite->texture = pages[page];
        sprite->uv = {x / t.width, y / t.height, w / t.width, h / t.height};
        sprite->pixelSize = {w, h};
        const auto& pivot = s.at("pivot");
        sprite->pivot = {pivot.at(0).get<float>() / w, pivot.at(1).get<float>() / h};
        sprite->pixelsPerUnit = ppu;
        if (s.contains("border"))
          for (int i = 0; i < 4; ++i) sprite->border[i] = s["border"].at(i).get<float>();
        if (!atlas->byPart.emplace(part, sprite.get()).second)
          throw std::runtime_error("sprite " + part + " appears twice");
        atlas->sprites.push_back(std::move(sprite));
      }
    } catch (const std::exception& e) {
      engine_.Log().Errorf("atlas {}: {}", atlasName, e.what());
      return {};
    }
    it = m.atlases.emplace(atlasName, std::move(atlas)).first;
  }
  std::vector<const Sprite*> out;
  for (const auto& s : it->second->sprites) out.push_back(s.get());
  return out;
}

bool SpriteRef::Resolve(Assets& /*assets*/, const std::string& path, std::string& error) {
  path_ = path;
  sprite_ = path.empty() ? nullptr : Engine::Current().Renderer().GetSprite(path, &error);
  return path.empty() || sprite_ != nullptr;
}

// ---- Run-time textures

TextureId Renderer::CreateTexture(int width, int height) {
  Impl& m = *impl_;
  SDL_Texture* t = m.sdl ? m.MakeTexture(width, height, nullptr) : nullptr;
  if (t) {
    // Start transparent rather than with whatever the device had.
    std::vector<unsigned char> clear(static_cast<std::size_t>(width) * height * kBytesPerPixel, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), width * kBytesPerPixel);
  }
  return m.AddTexture(t, width, height);
}

void Renderer::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                             const unsigned char* rgba) {
  Impl& m = *impl_;
  if (texture == 0 || texture >= m.textures.size() || !m.textures[texture].sdl || width <= 0 || height <= 0)
    return;
  std::vector<unsigned char> pixels(rgba, rgba + static_cast<std::size_t>(width) * height * kBytesPerPixel);
  Premultiply(pixels.data(), pixels.size() / kBytesPerPixel);
  const SDL_Rect r{x, y, width, height};
  SDL_UpdateTexture(m.textures[texture].sdl, &r, pixels.data(), width * kBytesPerPixel);
}

// ---- Drawables, passes, cameras

void Renderer::Add(Drawable& drawable) {
  auto& list = impl_->drawables;
  if (std::find(list.begin(), list.end(), &drawable) != list.end()) return;
  if (drawable.serial == 0) drawable.serial = impl_->nextSerial++;
  const auto at = std::lower_bound(list.begin(), list.end(), drawable.serial,
                                   [](const Drawable* d, std::uint64_t s) { return d->serial < s; });
  list.insert(at, &drawable);
}

void Renderer::Remove(Drawable& drawable) {
  std::erase(impl_->drawables, &drawable);
  if (impl_->animating) impl_->removedWhileAnimating.push_back(&drawable);
}

int Renderer::AddScreenPass(int order, ScreenPass pass) {
  const int id = impl_->nextPass++;
  impl_->passes.push_back({id, order, std::move(pass)});
  std::stable_sort(impl_->passes.begin(), impl_->passes.end(),
                   [](const ScreenPassEntry& a, const ScreenPassEntry& b) { return a.order < b.order; });
  return id;
}

void Renderer::RemoveScreenPass(int id) {
  std::erase_if(impl_->passes, [id](const ScreenPassEntry& p) { return p.id == id; });
}

Camera* Renderer::MainCamera() const {
  for (auto it = impl_->cameras.rbegin(); it != impl_->cameras.rend(); ++it)
    if (Camera* c = it->Get()) return c;
  return nullptr;
}

void Renderer::AddCamera(Camera& camera) {
  RemoveCamera(camera);
  impl_->cameras.emplace_back(&camera);
}

void Renderer::RemoveCamera(Camera& camera) {
  std::erase_if(impl_->cameras, [&](const Ref<Camera>& c) { return !c || c.Get() == &camera; });
}

int Renderer::Width() const { return engine_.Window().Width(); }
int Renderer::Height() const { return engine_.Window().Height(); }
bool Renderer::PagesOnTheirWay() const { return !impl_->pending.empty(); }

void Renderer::AwaitPages() { impl_->UploadPagesAll(engine_.Log()); }

int Renderer::LastDrawCalls() const { return impl_->drawCalls; }
int Renderer::LastTriangles() const { return impl_->triangles; }
const DrawList& Renderer::WorldList() const { return impl_->world; }
const DrawList& Renderer::ScreenList() const { return impl_->screen; }

void Renderer::Animate() {
  const float dt = engine_.GetTime().deltaTime;
  Impl& m = *impl_;
  // A copy: an animation may switch a drawable off (or on) while the others wait their turn.
  const std::vector<Drawable*> all = m.drawables;
  m.animating = true;
  for (Drawable* d : all) {
    const auto& gone = m.removedWhileAnimating;
    if (gone.empty() || std::find(gone.begin(), gone.end(), d) == gone.end()) d->Animate(dt);
  }
  m.animating = false;
  m.removedWhileAnimating.clear();
}

void Renderer::SceneChanging() {}

// ---- Drawing

void Renderer::BuildLists() {
  Impl& m = *impl_;
  m.world.Clear();
  m.screen.Clear();
  if (const Camera* camera = MainCamera()) {
    const Rect view = camera->DrawnRect();
    m.world.SetShown(view);
    m.visible.clear();
    for (Drawable* d : m.drawables) {
      const Rect b = d->Bounds();
      if ((b.w <= 0 && b.h <= 0) || ClosedOverlap(b, view)) m.visible.push_back(d);
    }
    std::sort(m.visible.begin(), m.visible.end(), [](const Drawable* a, const Drawable* b) {
      if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return a->serial < b->serial;
    });
    for (Drawable* d : m.visible) d->Emit(m.world);
  }
  // A pass may add or remove passes while it draws; run the ones there were at the start.
  m.running = m.passes;
  for (const auto& p : m.running) p.pass(m.screen);
}

bool Renderer::Render() {
  Impl& m = *impl_;
  BuildLists();
  m.drawCalls = 0;
  m.triangles = 0;
  if (!m.sdl) {
    for (const DrawList* list : {&m.world, &m.screen}) {
      m.drawCalls += static_cast<int>(list->Batches().size());
      m.triangles += static_cast<int>(list->Indices().size() / 3);
    }
    return false;
  }
  m.UploadPages(engine_.Log());
  if (engine_.Window().Offscreen()) {
    m.EnsureTarget(Width(), Height());
    SDL_SetRenderTarget(m.sdl, m.target);
  }
  const Camera* camera = MainCamera();
  const Color bg = camera ? camera->BackgroundColor() : Color::Black();
  SDL_SetRenderDrawColor(m.sdl, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
  SDL_RenderClear(m.sdl);
  if (camera) m.Submit(m.world, camera);
  m.Submit(m.screen, nullptr);
  return true;
}

void Renderer::Draw() {
  Impl& m = *impl_;
  const bool offscreen = engine_.Window().Offscreen();
  // A window's present waits for the frame before it. Nothing presents an offscreen frame, so it
  // waits here, and starts its own on the device when it is submitted: otherwise frames would pile
  // up unfinished until something waited for them all, and frames drawn offscreen would be timed
  // wrong.
  if (offscreen && m.glFinish) m.glFinish();
  if (!Render()) return;
  if (!offscreen) {
    SDL_RenderPresent(m.sdl);
    return;
  }
  SDL_RenderFlush(m.sdl);
  if (m.glFlush) m.glFlush();
}

bool Renderer::Screenshot(const std::string& pngPath) {
  Impl& m = *impl_;
  if (!Render()) {
    engine_.Log().Errorf("screenshot {}: nothing to draw on (graphics are off or there is no display)",
                         pngPath);
    return false;
  }
  const int w = Width(), h = Height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPixelFormat);
  bool ok = shot && SDL_RenderReadPixels(m.sdl, nullptr, kPixelFormat, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // The picture is opaque whatever the target kept in its alpha channel.
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<unsigned char*>(shot->pixels) + static_cast<std::ptrdiff_t>(y) * shot->pitch;
      for (int x = 0; x < w; ++x) row[x * kBytesPerPixel + 3] = 255;
    }
    ok = IMG_SavePNG(shot, pngPath.c_str()) == 0;
  }
  if (!ok) engine_.Log().Errorf("screenshot {}: {}", pngPath, SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  if (!engine_.Window().Offscreen()) SDL_RenderPresent(m.sdl);
  return ok;
}

}  // namespace engine
