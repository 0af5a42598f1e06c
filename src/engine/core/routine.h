#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class Routine;

namespace detail {

class RoutineTask;
struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

struct RoutinePromise {
  /// Hands control back to the routine that awaited this one.
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(RoutineFrame frame) const noexcept;
  };

  RoutinePromise() = default;
  /// A method's routine must not outlive its object, whoever runs it.
  template <class Self, class... Args>
    requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
  explicit RoutinePromise(Self& self, Args&...) : self(&self) {}

  Routine get_return_object();
  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  std::optional<Ref<const Object>> self;
  RoutineTask* task = nullptr;
  RoutineFrame caller;
  Routine* awaited = nullptr;  ///< What owns this frame inside `caller`.
  std::exception_ptr error;
};

}  // namespace detail

/// Work spread over frames: a coroutine that awaits a `Wait`, a `RoutineHandle`, a tween or another
/// routine. It does nothing until `Component::Start` runs it or another routine awaits it; awaited,
/// it starts at once, passes exceptions up and stops with its caller.
///
/// Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  using promise_type = detail::RoutinePromise;

  /// A routine with nothing to do.
  Routine() = default;
  explicit Routine(detail::RoutineFrame frame) : frame(frame) {}
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const noexcept { return !frame || frame.done(); }
  std::coroutine_handle<> await_suspend(detail::RoutineFrame caller);
  void await_resume() const;

 private:
  friend class detail::RoutineTask;

  detail::RoutineFrame frame;
};

/// What a routine waits for. A value that can be stored and awaited many times; by default, a
/// frame.
class [[nodiscard]] Wait {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineFrame frame) const;
  void await_resume() const;

 private:
  friend class detail::RoutineTask;
  friend Wait Seconds(float seconds);
  friend Wait Until(std::function<bool()> condition);
  friend Wait EndOfFrame();

  int frames = 1;
  bool atEndOfFrame = false;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
/// Even 0 resumes in a later frame.
Wait Seconds(float seconds);
/// The condition is first tested in the next frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
/// After this frame is drawn.
Wait EndOfFrame();

/// Tests true while its routine runs, so it never needs clearing. Awaiting it waits for the end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<detail::RoutineTask> task) : task(task) {}

  explicit operator bool() const { return static_cast<bool>(task); }
  /// Safe when it has ended. From inside the routine itself, it runs on to its next `co_await`.
  void Stop() const;

  bool await_ready() const noexcept { return !task; }
  void await_suspend(detail::RoutineFrame frame) const;
  void await_resume() const noexcept {}

 private:
  Ref<detail::RoutineTask> task;
};

/// Runs the first step at once and the rest until the routine ends or `host` is destroyed.
/// Components use `Component::Start`, which also stops it when their node is deactivated.
RoutineHandle StartRoutine(Ref<const Object> host, Routine routine);

/// The routine phases of a step.
namespace Routines {
void Resume();
void ResumeAtEndOfFrame();
/// Ends what belongs to destroyed objects, while their memory is still there for clean-ups.
void DropOrphans();
void StopAll();
}  // namespace Routines

}  // namespace engine
