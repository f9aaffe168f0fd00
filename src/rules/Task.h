// SPDX-License-Identifier: GPL-3.0-or-later
// Task: a step of the game that may have to wait, written as a C++20 coroutine.
//
// A card's slide, a seat's play and the whole round wait for things the core does not control: the
// next frame of an animation, a pause, the human's choice. Each such step is a Task that suspends at
// its waits and is resumed later by whoever ends the wait (a timer or an input handler on the desktop);
// nothing ever blocks and no event loop is nested. Where nobody waits (landlord-sim, the tests, the
// benchmarks) every wait is ready at once and a task runs to its end inside the call that starts it.
//
// A task is lazy: it starts when it is awaited (co_await child) or, at the root, by Start(). An
// awaited child runs inside the parent's await; when it ends there without having waited, the parent
// simply goes on, so a loop of children that never wait (a whole headless game) keeps a flat stack
// in every build, optimised or not. A child that did wait is resumed later by its waker, and when it
// ends it resumes its parent. Destroying a task destroys its frame and, with it, the children it was
// awaiting.
//
// GCC 12 miscompiles a co_await inside the condition of an if or a loop (the body is skipped): take
// the awaited value into a local first, as `const bool dealt = co_await DealRound(); if (!dealt) ...`.
#pragma once

#include <cassert>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace landlord {

template <typename T = void>
class Task;

namespace detail {

// A round starts and ends hundreds of tasks (a card that changes places takes several), so their frames
// do not go back to the heap: each thread keeps the frames it freed, by size, for the next task of
// that size.
void* TakeFrame(std::size_t size);
void GiveBackFrame(void* frame, std::size_t size) noexcept;

struct TaskPromiseBase {
  static void* operator new(std::size_t size) { return TakeFrame(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { GiveBackFrame(frame, size); }

  std::coroutine_handle<> Continuation;
  bool RunningInAwait = false;  // started by an await that is still on the stack
  bool EndedInAwait = false;

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
      TaskPromiseBase& promise = done.promise();
      if (promise.RunningInAwait) {
        promise.EndedInAwait = true;
        return std::noop_coroutine();
      }
      const std::coroutine_handle<> next = promise.Continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  // The core does not throw; an exception escaping a step is a fault.
  void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> Value;
  Task<T> get_return_object() noexcept;
  template <typename U>
  void return_value(U&& value) {
    Value.emplace(std::forward<U>(value));
  }
  T Take() { return std::move(*Value); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
  void Take() noexcept {}
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) noexcept : Frame(handle) {}
  Task(Task&& other) noexcept
      : Frame(std::exchange(other.Frame, {})), Started(std::exchange(other.Started, false)) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      Frame = std::exchange(other.Frame, {});
      Started = std::exchange(other.Started, false);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  // A root task: runs until its first wait or its end.
  void Start() {
    assert(Frame && !Started);
    Started = true;
    Frame.resume();
  }
  bool Valid() const { return static_cast<bool>(Frame); }
  bool WasStarted() const { return Started; }
  bool Done() const { return !Frame || Frame.done(); }
  // The value of a task that has ended.
  T Result() { return Frame.promise().Take(); }
  void Reset() {
    if (Frame) Frame.destroy();
    Frame = {};
    Started = false;
  }

  // Awaiting a task runs it; the awaiting coroutine resumes where it ends.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Handle Child;
      bool await_ready() const noexcept { return !Child || Child.done(); }
      // Runs the child now; true (the parent stays suspended) only when the child is waiting.
      bool await_suspend(std::coroutine_handle<> parent) noexcept {
        auto& promise = Child.promise();
        promise.Continuation = parent;
        promise.RunningInAwait = true;
        Child.resume();
        promise.RunningInAwait = false;
        return !promise.EndedInAwait;
      }
      T await_resume() { return Child.promise().Take(); }
    };
    return Awaiter{Frame};
  }

 private:
  Handle Frame;
  bool Started = false;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

}  // namespace detail

// A step that is over at once: what a handler with nothing to wait for returns.
inline Task<> NoWait() {
  co_return;
}

// Runs a task where nothing waits (a stage or screen that never suspends) and returns its value. A
// task that does suspend anyway is given up at its wait: its frame is destroyed with the task.
template <typename T>
T RunNow(Task<T> task) {
  task.Start();
  assert(task.Done() && "RunNow of a task that waits");
  if constexpr (!std::is_void_v<T>) {
    if (!task.Done()) return T{};
    return task.Result();
  }
}

}  // namespace landlord
