#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"

namespace engine::detail {

/// What a `Tween` is a handle to. One with parts is a sequence.
class TweenTask final : public Object {
 public:
  TweenTask(Ref<const Object> target, float seconds, std::function<Tweens::Apply()> begin);

  void Step();
  void Kill(bool complete);
  bool HasEnded() const { return ended; }
  bool Targets(Ref<const Object> object) const { return target == object; }

  /// With its delay and loops.
  float TotalSeconds() const { return delay + duration * float(loops); }
  float Duration() const { return duration; }
  void Lengthen(float seconds) { duration += seconds; }
  void AddPart(float start, std::unique_ptr<TweenTask> part);
  float LastPartStart() const { return parts.empty() ? 0 : parts.back().start; }

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::optional<Ref<const Object>> owner;
  std::function<void()> onStart;
  std::function<void()> onCycle;
  std::function<void()> onComplete;

 private:
  struct Part {
    float start;
    std::unique_ptr<TweenTask> task;
  };

  bool IsLive() const { return !ended && target && (!owner || *owner); }
  bool IsBackwards() const { return loopType == LoopType::Yoyo && cyclesDone % 2 == 1; }
  /// Plays on to that many seconds from its creation. True when that is its end.
  bool PlayTo(float seconds);
  void RunTo(float seconds);
  void FinishCycle();
  void Show(float progress);
  /// Shows an earlier moment of a cycle, and calls nobody.
  void ShowAgain(float progress);
  void RearmParts();
  void Call(std::function<void()> callback) const;
  void End();

  Ref<const Object> target;
  float duration;
  std::function<Tweens::Apply()> begin;
  Tweens::Apply apply;
  std::vector<Part> parts;
  int steps = 0;
  int cyclesDone = 0;
  bool started = false;
  bool ended = false;
};

}  // namespace engine::detail
