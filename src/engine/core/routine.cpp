/*
 * Runs coroutines as tasks, each tied to a host object. StartRoutine runs a new task at once up to
 * its first wait; later passes resume those whose frame has come and whose condition holds, then
 * erase the ones that are over. Awaiting a Routine makes it the task's innermost frame, and its
 * end passes control straight back to its caller. A task stopped while its own code is running is
 * only marked, and its frames go once that code has returned.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/app_static.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace engine {
namespace detail {

/// A started routine with the routines that it is awaiting, one inside the other.
class RoutineTask final : public Object {
 public:
  RoutineTask(Ref<const Object> host, Routine routine) : host(host), root(std::move(routine)) {
    innermost = root.frame;
    // Awaits find their task through the promise, so this must be set before the first resume.
    innermost.promise().task = this;
  }

  // A stopped task that is still executing must stay listed, or erasing it would destroy the frame
  // it is running in.
  bool IsOver() const { return stopped && !executing; }
  bool IsStopped() const { return stopped; }

  void Stop() {
    stopped = true;
    // Empties the handles to this task, which is also what releases routines that await one.
    Expire();
    if (!executing) Discard(root);
  }

  void Run() {
    executing = true;
    innermost.resume();
    executing = false;
    if (root.frame.done()) {
      // Rethrows the error that the outermost routine ended with, so that it reaches Guard
      // together with the host.
      Guard(host, [this] { root.await_resume(); });
      stopped = true;
    }
    // Covers a stop requested during the run as well; with executing now false, the frames can be
    // discarded.
    if (stopped) Stop();
  }

  void ResumeIfDue(bool atEndOfFrame) {
    DropOrphans();
    if (stopped || executing || wait.atEndOfFrame != atEndOfFrame) return;
    if (Time::Frame() < dueFrame) return;
    if (wait.condition) {
      bool holds = false;
      // The condition may stop this very task, and the flag keeps the frames alive until it has
      // returned.
      executing = true;
      if (!Guard(host, [&] { holds = wait.condition(); })) stopped = true;
      executing = false;
      if (stopped) return Stop();
      if (!holds) return;
    }
    Run();
  }

  void Suspend(const Wait& newWait) {
    wait = newWait;
    // Seconds(0.1) waits 6 frames, so a wait begun in frame 100 is due in frame 106.
    dueFrame = Time::Frame() + wait.frames;
  }

  /// Ends the outermost routine whose object is gone. Its caller goes on in the next frame.
  void DropOrphans() {
    if (stopped || executing) return;
    RoutineFrame orphan;
    for (RoutineFrame frame = innermost; frame; frame = frame.promise().caller) {
      // The walk goes outwards, so the last match is the outermost.
      if (const auto& self = frame.promise().self; self && !*self) orphan = frame;
    }
    if (!host || orphan == root.frame) return Stop();
    if (!orphan) return;
    // The task must point at a living frame before the orphan is destroyed, since clean-ups may
    // call back into it.
    innermost = orphan.promise().caller;
    Suspend(NextFrame());
    Discard(*orphan.promise().awaited);
  }

  RoutineFrame innermost;

 private:
  /// Emptied first, since the clean-ups in its frame may come back here.
  static void Discard(Routine& routine) { const Routine ending = std::move(routine); }

  Ref<const Object> host;
  Routine root;
  Wait wait;
  std::int64_t dueFrame = 0;
  bool executing = false;
  bool stopped = false;
};

Routine RoutinePromise::get_return_object() { return Routine(RoutineFrame::from_promise(*this)); }

std::coroutine_handle<> RoutinePromise::ReturnToCaller::await_suspend(
    RoutineFrame frame) const noexcept {
  const RoutinePromise& promise = frame.promise();
  // With no caller, or after a stop, control returns to Run instead of another routine.
  if (!promise.caller || promise.task->IsStopped()) return std::noop_coroutine();
  promise.task->innermost = promise.caller;
  return promise.caller;
}

}  // namespace detail

namespace {

using detail::RoutineFrame;
using detail::RoutineTask;

AppStatic<std::vector<std::unique_ptr<RoutineTask>>> tasks;

/// Visits the tasks that exist now; the list may grow meanwhile.
template <class Function>
void ForEachTask(Function function) {
  // Indexing survives a reallocation when a visited task starts another; the tasks themselves are
  // held by pointer and do not move.
  for (std::size_t i = 0, count = tasks->size(); i < count; ++i) function(*(*tasks)[i]);
}

void ResumeDue(bool atEndOfFrame) {
  // A routine that waits for the end of the frame again is passed by then, and so waits a frame.
  ForEachTask([&](RoutineTask& task) { task.ResumeIfDue(atEndOfFrame); });
  std::erase_if(*tasks, [](const auto& task) { return task->IsOver(); });
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame is destroyed on return, when this object already holds the new one.
  const Routine replaced(std::exchange(frame, std::exchange(other.frame, {})));
  return *this;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(RoutineFrame caller) {
  RoutineTask* task = caller.promise().task;
  if (task->IsStopped()) return std::noop_coroutine();
  detail::RoutinePromise& promise = frame.promise();
  promise.task = task;
  promise.caller = caller;
  // Lets DropOrphans destroy this routine from outside while its caller is suspended.
  promise.awaited = this;
  task->innermost = frame;
  return frame;
}

void Routine::await_resume() const {
  // The frame is empty if DropOrphans discarded it, and the caller then goes on as after a normal
  // end.
  if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(RoutineFrame frame) const { frame.promise().task->Suspend(*this); }
void Wait::await_resume() const {}

Wait Seconds(float seconds) {
  // 0.1 s is six frames, although the nearest float is a little more.
  constexpr float kRounding = 1e-3f;
  constexpr float kMostFrames = 1e9f;
  const float frames = std::ceil(seconds * Time::kStepsPerSecond - kRounding);
  Wait wait;
  // The cap keeps the cast within int even for an infinite time.
  if (frames > 1) wait.frames = static_cast<int>(std::min(frames, kMostFrames));
  return wait;
}

Wait Until(std::function<bool()> condition) {
  Wait wait;
  wait.condition = std::move(condition);
  return wait;
}

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

Wait EndOfFrame() {
  Wait wait;
  wait.frames = 0;
  wait.atEndOfFrame = true;
  return wait;
}

void RoutineHandle::Stop() const {
  if (task) task->Stop();
}

void RoutineHandle::await_suspend(RoutineFrame frame) const {
  frame.promise().task->Suspend(Until([task = task] { return !task; }));
}

RoutineHandle StartRoutine(Ref<const Object> host, Routine routine) {
  if (!host || routine.await_ready()) return {};
  RoutineTask& task = *tasks->emplace_back(std::make_unique<RoutineTask>(host, std::move(routine)));
  const RoutineHandle handle(&task);
  // A routine that ends in this first run expires its task, so the returned handle is already
  // empty.
  task.Run();
  return handle;
}

void Routines::Resume() { ResumeDue(false); }
void Routines::ResumeAtEndOfFrame() { ResumeDue(true); }
void Routines::DropOrphans() {
  ForEachTask([](RoutineTask& task) { task.DropOrphans(); });
}
void Routines::StopAll() {
  // Stopped tasks stay listed until the next ResumeDue erases them.
  ForEachTask([](RoutineTask& task) { task.Stop(); });
}

}  // namespace engine
