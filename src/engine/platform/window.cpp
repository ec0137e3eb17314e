/*
 * Starts SDL video once in the constructor, then drains SDL's event queue each frame and turns
 * what it finds into calls on the engine's Input. A setup step that fails records its message and
 * returns early, leaving the handles after it null, so later code tests videoInit_, window_ or
 * renderer_ before handing them to SDL. The size kept here also scales normalised touch positions
 * to pixels, so it has to follow the real output size of a visible window.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/ui/input.h"

namespace engine {

namespace {
// The smallest window the game lays out in; a drag below it is held there.
constexpr int kMinSize = 64;

SDL_Window* AsWindow(void* p) { return static_cast<SDL_Window*>(p); }
}  // namespace

Window::Window(Engine& engine, const EngineConfig& config)
    : engine_(engine), width_(config.width), height_(config.height), offscreen_(!config.window) {
  // SDL is not started here and error_ stays empty, so Ok() is true while HasDisplay() is false.
  if (!config.graphics) return;
  // Without a window, draw offscreen unless the caller chose a video driver themselves.
  if (offscreen_ && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // The OpenGL renderer draws offscreen exactly as in a window; the software one leaves gaps.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // SDL reads this when a texture is created, so it has to be set before the first one is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL leaves batching off by default once a particular render driver is requested, as above, so
  // it is asked for by name.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail(std::string("no display: ") + SDL_GetError());
    return;
  }
  // Set as soon as the subsystem is up, so that the destructor shuts it down even when a later
  // step fails.
  videoInit_ = true;
  // SDL falls back to a driver that shows nothing when there is no display; a player needs to know.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string chosen = driver ? driver : "";
  // The silent drivers count as a failure only when nobody asked for them: with
  // SDL_VIDEODRIVER=dummy in the environment the same driver is accepted.
  if (!offscreen_ && !std::getenv("SDL_VIDEODRIVER") && (chosen == "offscreen" || chosen == "dummy")) {
    Fail("no display: set DISPLAY or WAYLAND_DISPLAY to a running desktop");
    return;
  }
  Uint32 flags = SDL_WINDOW_OPENGL;
  flags |= offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  SDL_Window* window =
      SDL_CreateWindow("Nubo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, flags);
  if (!window) {
    Fail(std::string("no display: cannot open a window: ") + SDL_GetError());
    return;
  }
  // Kept before the renderer is tried, so that the destructor destroys the window if that step
  // fails.
  window_ = window;
  if (!offscreen_) SDL_SetWindowMinimumSize(window, kMinSize, kMinSize);
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  // Only a visible window waits for the display's refresh; offscreen frames run as fast as they
  // are drawn.
  if (!offscreen_) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
  if (!renderer) {
    Fail(std::string("no display: cannot make an OpenGL renderer: ") + SDL_GetError());
    return;
  }
  renderer_ = renderer;
  // The desktop may grant another size than the one asked for, so the real one is read back.
  if (!offscreen_) SDL_GetRendererOutputSize(renderer, &width_, &height_);
}

// Undoes the constructor in reverse, since the renderer depends on its window and both on the
// video subsystem. Each step has its own test, so a half-finished setup is undone just as far as
// it got.
Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
  if (window_) SDL_DestroyWindow(AsWindow(window_));
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const std::string& why) {
  error_ = why;
  engine_.Log().Error(why);
}

// Holds both sides at 1 or more: Resize(0, -5) gives 1 by 1. Without a window only the stored size
// changes.
void Window::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  if (window_) SDL_SetWindowSize(AsWindow(window_), width_, height_);
}

// Gives a finger the same small number until HandleEvent erases it on lift. With two fingers down
// as 0 and 1, lifting the first frees 0; the next new finger gets 0 while the other stays 1.
int Window::FingerFor(std::int64_t touchFinger) {
  if (auto it = fingers_.find(touchFinger); it != fingers_.end()) return it->second;
  // The smallest free number, so that ids stay small however long the game runs.
  const auto taken = [this](int id) {
    for (const auto& [key, value] : fingers_)
      if (value == id) return true;
    return false;
  };
  int id = 0;
  while (taken(id)) ++id;
  fingers_[touchFinger] = id;
  return id;
}

void Window::BeginFrame() {
  if (!videoInit_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(&event);
}

// Takes an untyped pointer to keep SDL out of the header; it must point to an SDL_Event.
void Window::HandleEvent(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  Input& input = engine_.Input();
  using Phase = Input::Touch::Phase;
  switch (e.type) {
    case SDL_QUIT:
      engine_.RequestQuit();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats are dropped, so a key held down gives one press and one release.
      if (!e.key.repeat) input.KeyEvent(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      input.TextEvent(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can also report a touch as a mouse event. The finger cases below handle touches, so
      // taking both would count one touch twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      input.TouchEvent(Input::kMouseFinger, mouseDown_ ? Phase::Began : Phase::Ended,
                       {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      // The mouse acts as a finger only while its left button is down, so hovering sends nothing.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      input.TouchEvent(Input::kMouseFinger, Phase::Moved,
                       {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      int x = 0, y = 0;
      // The wheel's own x and y are scroll amounts, so the pointer's position is asked for
      // separately.
      SDL_GetMouseState(&x, &y);
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      input.WheelEvent({static_cast<float>(x), static_cast<float>(y)}, e.wheel.preciseY * flip);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions come normalised to the window.
      const Vec2 at{e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)};
      const int finger = FingerFor(e.tfinger.fingerId);
      const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began
                          : e.type == SDL_FINGERUP ? Phase::Ended
                                                   : Phase::Moved;
      input.TouchEvent(finger, phase, at);
      // Erased only after the Ended event has gone out under the finger's number; from here the
      // number is free again.
      if (phase == Phase::Ended) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          input.FocusEvent(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input.FocusEvent(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // An offscreen target keeps the size it was given by the constructor or Resize.
          if (!offscreen_ && renderer_)
            SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(renderer_), &width_, &height_);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          engine_.RequestQuit();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
