/*
 * Plays a tween, or a sequence of nested parts, by turning a count of fixed steps into absolute
 * time. Step and Kill go through RunTo, which guards the target and ends the task; PlayTo finishes
 * the cycles that are due and shows the current progress. Show moves parts forward and fires their
 * callbacks, while ShowAgain only redraws values, for backward cycles and rewinds.
 */
#include "engine/animation/tween_task.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace engine::detail {
namespace {

/// Keeps rounding from costing a tween one more step.
constexpr float kSlack = 1e-4f;

}  // namespace

TweenTask::TweenTask(Ref<const Object> target, float seconds, std::function<Tweens::Apply()> begin)
    : target(target), duration(std::max(seconds, 0.f)), begin(std::move(begin)) {}

void TweenTask::Step() { RunTo(float(++steps) * Time::kDelta); }

void TweenTask::Kill(bool complete) {
  if (complete && loops != Tween::kForever) RunTo(TotalSeconds());
  End();
}

void TweenTask::AddPart(float start, std::unique_ptr<TweenTask> part) {
  part->loops = std::max(part->loops, 1);
  duration = std::max(duration, start + part->TotalSeconds());
  parts.push_back({start, std::move(part)});
}

void TweenTask::RunTo(float seconds) {
  bool finished = false;
  if (!IsLive() || !Guard(target, [&] { finished = PlayTo(seconds); })) return End();
  if (!finished || !IsLive()) return;
  End();
  Call(onComplete);
}

bool TweenTask::PlayTo(float seconds) {
  const float time = seconds - delay + kSlack;
  if (time < 0) return false;
  if (!std::exchange(started, true)) {
    Call(onStart);
    // RearmParts clears started but keeps apply, so onStart repeats with a new round while an
    // apply already made is reused.
    if (begin && !apply && IsLive()) apply = begin();
  }

  // With a duration of 0.5, 3 loops and no delay, 1.2 seconds makes 2 cycles due and shows 0.4 of
  // the third. A zero duration with finite loops finishes at once.
  const bool finished = loops != Tween::kForever && time >= duration * float(loops);
  const int cyclesDue = finished ? loops : duration > 0 ? int(time / duration) : 0;
  while (cyclesDone < cyclesDue && IsLive()) FinishCycle();
  if (!finished && duration > 0 && IsLive()) Show((seconds - delay) / duration - float(cyclesDone));
  return finished;
}

void TweenTask::FinishCycle() {
  Show(1);
  ++cyclesDone;
  Call(onCycle);
  // The last cycle keeps its end value, and a backward cycle starts from the end, so neither
  // rewinds.
  if (cyclesDone == loops || IsBackwards() || !IsLive()) return;
  ShowAgain(0);
  RearmParts();
}

void TweenTask::Show(float progress) {
  if (IsBackwards()) return ShowAgain(1 - progress);
  const float eased = Evaluate(ease, progress);
  if (apply) apply(eased);
  // A part's callback may add parts, so no iterator would survive.
  for (std::size_t i = 0; i < parts.size() && IsLive(); ++i) {
    TweenTask& part = *parts[i].task;
    if (!part.IsLive() || part.cyclesDone == part.loops) continue;
    if (part.PlayTo(eased * duration - parts[i].start)) part.Call(part.onComplete);
  }
}

void TweenTask::ShowAgain(float progress) {
  const float eased = Evaluate(ease, progress);
  if (apply) apply(eased);
  // In reverse, so where parts drive the same value the earliest one has the last word.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    TweenTask& part = *it->task;
    const float time = eased * duration - it->start - part.delay;
    if (part.IsLive() && time < part.duration) part.ShowAgain(InverseLerp(0, part.duration, time));
  }
}

void TweenTask::RearmParts() {
  for (const Part& part : parts) {
    part.task->cyclesDone = 0;
    part.task->started = false;
    part.task->RearmParts();
  }
}

// Takes the callback by value, so one that reassigns its own slot isn't destroyed while it runs.
void TweenTask::Call(std::function<void()> callback) const {
  if (callback) Guard(target, callback);
}

void TweenTask::End() {
  if (std::exchange(ended, true)) return;
  Expire();
  for (const Part& part : parts) part.task->End();
}

}  // namespace engine::detail
