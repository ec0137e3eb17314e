#pragma once
/// Routines: C++20 coroutines owned by a component and resumed by the engine each frame.
///
/// A routine runs at once up to its first wait. Waits are `co_await Seconds(s)`,
/// `co_await RealSeconds(s)`, `co_await NextFrame()`, `co_await EndOfFrame()`,
/// `co_await Until(predicate)` and `co_await OtherRoutine()`. Take parameters by value,
/// and never make a capturing lambda a coroutine: its captures die before it resumes.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineTask;

/// What the innermost routine of a task waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };
  Kind kind = Kind::None;
  float remaining = 0;         // for Seconds and RealSeconds
  std::uint64_t setFrame = 0;  // a wait is never satisfied in the frame that set it, except EndOfFrame
  std::function<bool()> until;
};

/// A coroutine that the engine resumes. Move-only; owns its frame until handed to Component::Run.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle GetHandle() const { return handle_; }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a nested step of the caller's task.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() noexcept {}

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// One running routine of a component, with its chain of nested routines.
struct RoutineTask {
  std::uint64_t id = 0;
  Routine root;
  std::coroutine_handle<> leaf;  // innermost routine to resume
  RoutineWait wait;
  bool done = false;
  bool running = false;
  bool cancelled = false;
};

/// Awaitable base that sets the task's wait.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
  void await_resume() const noexcept {}
};

/// Waits for this many seconds of game time (stops while the time scale is 0).
WaitAwaiter Seconds(float seconds);
/// Waits for this many seconds of unscaled time.
WaitAwaiter RealSeconds(float seconds);
/// Resumes in the routine step of the next frame.
WaitAwaiter NextFrame();
/// Resumes after LateUpdate of this frame.
WaitAwaiter EndOfFrame();
/// Resumes in the first routine step at which the predicate holds. The predicate is a named local of
/// the routine (`auto landed = [this] { return ...; }; co_await Until(landed);`): our compiler
/// destroys a lambda written inside a co_await expression twice, which frees what it captured.
template <class F>
requires std::is_invocable_r_v<bool, F&> WaitAwaiter Until(F& predicate) {
  WaitAwaiter a;
  a.wait.kind = RoutineWait::Kind::Until;
  a.wait.until = predicate;
  return a;
}

}  // namespace engine
