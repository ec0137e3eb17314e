#pragma once
/// The window or offscreen target, and the platform event pump.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/engine.h"

namespace engine {

/// Opens the display (a real window, or an offscreen target for tests and the driver) and turns
/// platform events into input. Without graphics it only keeps the size.
class Window : public System {
 public:
  Window(Engine& engine, const EngineConfig& config);
  ~Window() override;

  /// False when graphics were asked for and no display could be opened; Error() says why.
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  /// Whether there is a display to draw on (graphics on and opened).
  bool HasDisplay() const { return renderer_ != nullptr; }

  /// Size in pixels of the window or of the offscreen target.
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Changes the size (tests, the driver, or the player dragging the window's edge).
  void Resize(int width, int height);
  /// Whether this is an offscreen target, drawn into a texture of the window's size.
  bool Offscreen() const { return offscreen_; }

  /// The platform handles, for the renderer only (opaque here, so that headers stay library-free).
  void* NativeWindow() const { return window_; }
  void* NativeRenderer() const { return renderer_; }

  void BeginFrame() override;

 private:
  void Fail(const std::string& why);
  void HandleEvent(const void* event);
  int FingerFor(std::int64_t touchFinger);

  Engine& engine_;
  std::string error_;
  int width_, height_;
  bool offscreen_ = true;
  bool videoInit_ = false;
  void* window_ = nullptr;    // SDL_Window
  void* renderer_ = nullptr;  // SDL_Renderer
  bool mouseDown_ = false;
  // Touch fingers come with 64-bit ids; the game sees small ones, stable while the finger is down.
  std::unordered_map<std::int64_t, int> fingers_;
};

}  // namespace engine
