/*
 * Passes control between nested routines and records what each task waits for. Awaiting a routine
 * makes the child the task's leaf and starts it at once. When the child ends, control returns to
 * its caller; when a routine without a caller ends, its task is marked done.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // The caller becomes the leaf again before it runs, so the task no longer points at the
    // finished child.
    if (p.task) p.task->leaf = p.continuation;
    return p.continuation;
  }
  if (p.task) p.task->done = true;
  return std::noop_coroutine();
}

// Returning from here leads to final suspend, so an awaiting caller resumes as if the child had
// ended normally.
void Routine::promise_type::unhandled_exception() {
  // Game code does not throw; a throw is a fault, logged and the routine ended.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    if (Engine::HasCurrent()) Engine::Current().Log().Errorf("routine threw: {}", e.what());
  } catch (...) {
    if (Engine::HasCurrent()) Engine::Current().Log().Error("routine threw");
  }
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  promise_type& child = handle_.promise();
  child.task = parent.promise().task;
  // If A awaits B, B continues to A and shares A's task, whose leaf is now B.
  child.continuation = parent;
  if (child.task) child.task->leaf = handle_;
  return handle_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  task->leaf = h;
  task->wait = std::move(wait);
  task->wait.setFrame = Engine::HasCurrent() ? Engine::Current().GetTime().frame : 0;
}

namespace {
WaitAwaiter Make(RoutineWait::Kind kind, float seconds = 0) {
  WaitAwaiter a;
  a.wait.kind = kind;
  a.wait.remaining = seconds;
  return a;
}
}  // namespace

WaitAwaiter Seconds(float seconds) { return Make(RoutineWait::Kind::Seconds, seconds); }
WaitAwaiter RealSeconds(float seconds) { return Make(RoutineWait::Kind::RealSeconds, seconds); }
WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::NextFrame); }
WaitAwaiter EndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }

}  // namespace engine
