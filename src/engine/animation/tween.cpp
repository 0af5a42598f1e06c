/*
 * Creates tweens, owns the running ones and steps them. Every factory ends in `Launch`, which
 * stores a task in `running` and hands out a non-owning handle; the setters of `Tween` write
 * through that handle while the task exists. Adding a tween to a sequence moves its ownership from
 * the list into the sequence's task. `Tweens::Update` steps the tasks and then destroys the ended
 * ones.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/curve.h"
#include "engine/animation/tween_task.h"
#include "engine/core/app_static.h"
#include "engine/core/random.h"

namespace engine {
namespace {

using detail::TweenTask;

/// In the order of creation. One that joins a sequence leaves a gap until the next update.
AppStatic<std::vector<std::unique_ptr<TweenTask>>> running;

Ref<TweenTask> Launch(Ref<const Object> target, float seconds,
                      std::function<Tweens::Apply()> begin) {
  // Without a target the handle is empty, and chained setters do nothing.
  if (!target) return {};
  return running->emplace_back(std::make_unique<TweenTask>(target, seconds, std::move(begin)))
      .get();
}

/// Those made by `visit` itself are left for the next time.
template <class Visit>
void ForEachRunning(Visit visit) {
  // A visit may create tweens and reallocate the vector, so this goes by index up to the old
  // count; the tasks themselves stay where they are on the heap.
  for (std::size_t i = 0, count = running->size(); i < count; ++i) {
    TweenTask* task = (*running)[i].get();
    if (task && !task->HasEnded()) visit(*task);
  }
}

using Getter = Vector3 (Node::*)() const;
using Setter = void (Node::*)(Vector3);

Tween VectorTween(Ref<Node> node, Getter get, Setter set, Vector3 to, float seconds) {
  return Tweens::To(
      node, [=] { return (*node.*get)(); }, [=](Vector3 value) { (*node.*set)(value); }, to,
      seconds);
}

/// Plays offsets over 0..1 around the value at the start.
Tween Wobble(Ref<Node> node, Getter get, Setter set, Keyframes<Vector3> offsets, float seconds) {
  // `rest` is read when the tween begins, not when it is made, so a delayed wobble swings around
  // the value of that moment.
  const auto begin = [=]() -> Tweens::Apply {
    return [=, rest = (*node.*get)()](float t) { (*node.*set)(rest + offsets.Evaluate(t)); };
  };
  // The keys carry their own eases; the default `OutQuad` on top would distort their timing.
  return Tweens::Create(node, seconds, begin).SetEase(Ease::Linear);
}

// At least two, so that even a very short punch gets one key between its ends.
int SwingCount(float seconds, int vibrato) { return std::max(2, int(float(vibrato) * seconds)); }

/// Each swing is weaker and takes longer than the one before.
Keyframes<Vector3> PunchOffsets(Vector3 punch, int swings, float elasticity) {
  Keyframes<Vector3> offsets{{{0, Vector3{0}}}};
  for (int i = 1; i < swings; ++i) {
    // Gaps grow evenly: five swings put keys at 2/30, 6/30, 12/30 and 20/30, then the end at 1.
    const float time = float(i * (i + 1)) / float(swings * (swings + 1));
    const float strength = 1 - float(i - 1) / float(swings);
    // Odd keys go along the punch and even ones to the far side; with an elasticity of 0 they only
    // return to rest.
    const float side = i % 2 == 1 ? 1 : -Clamp01(elasticity);
    offsets.keys.push_back(
        {time, punch * strength * side, i == 1 ? Ease::OutQuad : Ease::InOutSine});
  }
  offsets.keys.push_back({1, Vector3{0}});
  return offsets;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (task) task->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (task) task->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (task) {
    // Any negative count means forever, and 0 still plays once.
    task->loops = count < 0 ? kForever : std::max(count, 1);
    task->loopType = type;
  }
  return *this;
}

Tween Tween::SetOwner(Ref<const Object> owner) const {
  if (task) task->owner = owner;
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  if (task) task->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnCycle(std::function<void()> callback) const {
  if (task) task->onCycle = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (task) task->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  if (task) task->Kill(complete);
}

void Tween::await_suspend(detail::RoutineFrame frame) const {
  // The condition copies the reference instead of capturing `this`, so the awaited handle may be a
  // temporary.
  Until([task = task] { return !task; }).await_suspend(frame);
}

Sequence Sequence::Append(Tween part) const {
  return task ? Insert(task->Duration(), part) : *this;
}

Sequence Sequence::Join(Tween part) const {
  return task ? Insert(task->LastPartStart(), part) : *this;
}

Sequence Sequence::Insert(float atSeconds, Tween part) const {
  // A sequence cannot hold itself, and an ended part is ignored.
  if (!task || !part || part.task == task) return *this;
  const auto place = std::ranges::find(*running, part.task.Get(), &std::unique_ptr<TweenTask>::get);
  // Moving the pointer out leaves a null entry instead of erasing it, so an ongoing
  // `ForEachRunning` keeps its indices. A part that is not in the list, such as one already in a
  // sequence, is left alone.
  if (place != running->end()) task->AddPart(atSeconds, std::move(*place));
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (task) task->Lengthen(seconds);
  return *this;
}

namespace Tweens {

Tween Create(Ref<const Object> target, float seconds, std::function<Apply()> begin) {
  return Tween(Launch(target, seconds, std::move(begin)));
}

Tween Delay(Ref<const Object> target, float seconds, std::function<void()> callback) {
  // The callback takes the completion slot, so a later `OnComplete` on the returned tween replaces
  // it.
  return Create(target, seconds, {}).OnComplete(std::move(callback));
}

Tween Move(Ref<Node> node, Vector3 to, float seconds) {
  return VectorTween(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween LocalMove(Ref<Node> node, Vector3 to, float seconds) {
  return VectorTween(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Rotate(Ref<Node> node, Vector3 to, float seconds) {
  return Create(node, seconds, [=]() -> Apply {
    // Wraps each axis to -180..180: from 350 to 10 the difference of -340 becomes a turn of 20.
    const Vector3 turn = glm::mod(to - node->EulerAngles() + 180.f, 360.f) - 180.f;
    // Counting back from `to` makes the end exact; in that example it starts at -10, the same
    // angle as 350.
    return [=](float t) { node->SetEulerAngles(to - turn * (1 - t)); };
  });
}

Tween Scale(Ref<Node> node, Vector3 to, float seconds) {
  return VectorTween(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween PunchPosition(Ref<Node> node, Vector3 punch, float seconds, int vibrato, float elasticity) {
  return Wobble(node, &Node::LocalPosition, &Node::SetLocalPosition,
                PunchOffsets(punch, SwingCount(seconds, vibrato), elasticity), seconds);
}

Tween PunchRotation(Ref<Node> node, Vector3 punch, float seconds, int vibrato, float elasticity) {
  return Wobble(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles,
                PunchOffsets(punch, SwingCount(seconds, vibrato), elasticity), seconds);
}

Tween PunchScale(Ref<Node> node, Vector3 punch, float seconds, int vibrato, float elasticity) {
  return Wobble(node, &Node::LocalScale, &Node::SetLocalScale,
                PunchOffsets(punch, SwingCount(seconds, vibrato), elasticity), seconds);
}

Tween ShakeRotation(Ref<Node> node, float seconds, float strength, int vibrato, float randomness) {
  const int swings = SwingCount(seconds, vibrato);
  Keyframes<Vector3> offsets{{{0, Vector3{0}}}};
  for (int i = 1; i <= swings; ++i) {
    const float time = float(i) / float(swings);
    // Fades linearly to 0 at the last key, which brings the node back to rest. A `randomness` of
    // 90 cuts each swing by up to half: a strength of 20 at time 0.2 reaches 8 to 16 degrees.
    const float reach = strength * (1 - time) * (1 - Random::Value() * randomness / 180);
    offsets.keys.push_back({time, {0, 0, i % 2 == 1 ? reach : -reach}});
  }
  return Wobble(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, offsets, seconds);
}

Sequence NewSequence(Ref<const Object> target) {
  const Sequence sequence(Launch(target, 0, {}));
  // Replaces the default `OutQuad`, so that the parts are shaped by their own eases alone.
  sequence.SetEase(Ease::Linear);
  return sequence;
}

void Kill(Ref<const Object> target, bool complete) {
  // Tweens that a completion callback creates during this walk are not visited and survive.
  ForEachRunning([&](TweenTask& task) {
    if (task.Targets(target)) task.Kill(complete);
  });
}

void Update() {
  ForEachRunning([](TweenTask& task) { task.Step(); });
  // Erasing waits until the walk is over, because it shifts the entries; the order of the rest is
  // kept.
  std::erase_if(*running, [](const auto& task) { return !task || task->HasEnded(); });
}

}  // namespace Tweens
}  // namespace engine
