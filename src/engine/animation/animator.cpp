/*
 * Plays animation states in layers and writes the resulting pose to the nodes. `UpdateAll` steps
 * the enabled animators: the playheads advance, their clips are mixed from the base layer upwards,
 * changed channels are written, and then the events passed on the way are sent. `Play`, `Restart`
 * and `SetTrigger` only move a playhead; the nodes follow at the next step. The playback is made
 * on first use, finds its nodes when it first has to show something, and goes back to the first
 * states when the animator is disabled.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/animation/animation_clip.h"
#include "engine/core/app_static.h"
#include "engine/core/time.h"
#include "engine/scene/actions.h"
#include "engine/scene/active_list.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// The time of a step can fall a rounding error short of an event or an end, which would then come
// a step late.
constexpr float kSlack = 1e-4f;

AppStatic<ActiveList<Animator>> animators;

/// A value for each channel of an animator.
using Pose = std::vector<AnimatedValue>;
using DueEvents = std::vector<const AnimationEvent*>;

/// Where one layer is in its states.
struct Playhead {
  // Multiplied from a count, not summed, so rounding errors don't pile up.
  float Time() const { return float(steps) * Time::kDelta; }
  bool HasFinished() const { return !state->loop && Time() + kSlack >= state->length; }
  bool IsBlending() const { return !blendFrom.empty(); }
  // Nothing more will change by itself, so `Step` can skip the work. A state with a `next` is
  // never still.
  bool IsStill() const {
    return steps > 0 && !IsBlending() && state->next.empty() &&
           (state->length == 0 || HasFinished());
  }

  /// How often the clip has passed an event so far.
  int Passes(const AnimationEvent& event) const {
    // In a loop of 1 s with an event at 0.25, time 2.5 gives 1 + int(2.25) = 3 passes. Before the
    // first step it is 0, so an event at time 0 is still sent.
    const float since = Time() + kSlack - event.time;
    if (steps == 0 || since < 0) return 0;
    return state->loop && state->length > 0 ? 1 + int(since / state->length) : 1;
  }

  void Enter(const AnimationState& entered) {
    state = &entered;
    steps = 0;
    // The way in starts from what the layer showed last, even halfway through another blend.
    // Before the first step that is empty, and the state shows at once.
    blendFrom = pose;
  }

  void Advance(DueEvents& due) {
    // `steps > 0` lets a state of length 0 show for one step before it gives way to `next`.
    if (steps > 0 && HasFinished() && !state->next.empty()) Enter(*layer->Find(state->next));
    const Playhead before{.state = state, .steps = steps++};
    for (const AnimationEvent& event : state->events) {
      if (Passes(event) > before.Passes(event)) due.push_back(&event);
    }
  }

  AnimationStates layer;
  const AnimationState* state = nullptr;
  int steps = 0;
  float weight = 0;
  Pose pose;       ///< What it showed last; empty before its first step.
  Pose blendFrom;  ///< Empty once the way in is over.
};

}  // namespace

class Animator::Playback {
 public:
  explicit Playback(const std::vector<AnimationStates>& layers) {
    for (const AnimationStates& layer : layers) {
      playheads.push_back({layer, &layer->states.front(), 0, playheads.empty() ? 1.f : 0.f});
    }
  }

  void Rewind() {
    for (Playhead& playhead : playheads) {
      // With the pose gone, `Enter` has nothing to blend from.
      playhead.pose.clear();
      playhead.Enter(playhead.layer->states.front());
    }
  }

  /// Null when no layer has the state.
  Playhead* PlayheadFor(std::string_view state) {
    const auto found = std::ranges::find_if(
        playheads, [&](const Playhead& playhead) { return playhead.layer->Find(state); });
    return found == playheads.end() ? nullptr : &*found;
  }

  Playhead* At(int layer) {
    return layer >= 0 && layer < std::ssize(playheads) ? &playheads[layer] : nullptr;
  }

  void Step(Node& root) {
    // The flag lets one step through when a weight changed while all layers stood still, and is
    // taken back here.
    if (!std::exchange(weightChanged, false) &&
        std::ranges::all_of(playheads, &Playhead::IsStill)) {
      return;
    }
    if (channelOf.empty()) Bind(root);
    // A state was just entered, and its clip is about to write over what the game has set.
    if (std::ranges::any_of(playheads, [](const Playhead& p) { return p.steps == 0; })) NoteRest();
    DueEvents due;
    for (Playhead& playhead : playheads) playhead.Advance(due);
    Show(Mix());
    // Sent last, so actions find the new pose, and a state they play begins with the next step.
    for (const AnimationEvent* event : due) SendMessage(&root, event->action, event->argument);
  }

  void FinishBlends() {
    if (std::ranges::none_of(playheads, &Playhead::IsBlending)) return;
    for (Playhead& playhead : playheads) playhead.blendFrom.clear();
    Show(Mix());
  }

  std::vector<Playhead> playheads;
  std::map<std::string, float, std::less<>> floats;
  bool weightChanged = false;

 private:
  struct Channel {
    AnimatedSlot slot;
    AnimatedValue rest;
    AnimatedValue shown;
  };

  void Bind(Node& root) {
    for (const Playhead& playhead : playheads) {
      for (const AnimationState& state : playhead.layer->states) {
        for (const AnimationTrack& track : state.tracks) {
          const AnimatedSlot slot = track.SlotUnder(root);
          const auto found = std::ranges::find(channels, slot, &Channel::slot);
          // Tracks that animate the same slot share a channel. For a new one `found` is the end,
          // and the difference is the index it is about to get.
          channelOf[&track] = found - channels.begin();
          if (found == channels.end()) channels.push_back({slot});
        }
      }
    }
  }

  /// What the game has done to a property that no clip was holding becomes its value at rest.
  void NoteRest() {
    for (Channel& channel : channels) {
      // A channel that shows something other than its rest is held by a clip; reading it now would
      // take the clip's value for the game's.
      if (channel.shown == channel.rest && channel.slot.Exists()) {
        channel.shown = channel.rest = channel.slot.Read();
      }
    }
  }

  float ClipTime(const Playhead& playhead) const {
    const AnimationState& state = *playhead.state;
    if (!state.loop || state.length <= 0) return playhead.Time();
    const auto offset = floats.find(state.offset);
    // With the float at 0.25 and a length of 2, the clip runs 0.5 ahead. A name that was never set
    // shifts nothing.
    const float shift = offset == floats.end() ? 0 : offset->second * state.length;
    return Repeat(playhead.Time() + shift, state.length);
  }

  /// Takes `pose` the share `t` of the way to `to`. What can't be blended changes at `jumpAt`.
  void Blend(Pose& pose, const Pose& to, float t, float jumpAt) const {
    for (std::size_t i = 0; i < channels.size(); ++i) {
      // At exactly 1 the target is copied, free of rounding.
      if (t == 1 || (channels[i].slot.IsStepped() && t >= jumpAt)) {
        pose[i] = to[i];
      } else if (!channels[i].slot.IsStepped()) {
        pose[i].numbers = LerpUnclamped(pose[i].numbers, to[i].numbers, t);
      }
    }
  }

  // `pose` comes in as the mix of the layers below, so a channel without a track in this state
  // takes their value.
  void PoseLayer(Playhead& playhead, Pose pose) const {
    const AnimationState& state = *playhead.state;
    const float time = ClipTime(playhead);
    for (const auto& track : state.tracks) pose[channelOf.at(&track)] = track.Evaluate(time);

    // Also keeps a `blend` of 0 from becoming a divisor below.
    if (playhead.Time() + kSlack >= state.blend) playhead.blendFrom.clear();
    if (playhead.IsBlending()) {
      // Lower than any share an ease can give, even a negative one, so sprites switch with the
      // first step of a blend.
      constexpr float kAtOnce = std::numeric_limits<float>::lowest();
      playhead.pose = playhead.blendFrom;
      Blend(playhead.pose, pose, Evaluate(state.ease, playhead.Time() / state.blend), kAtOnce);
    } else {
      playhead.pose = std::move(pose);
    }
  }

  Pose Mix() {
    Pose mixed;
    mixed.reserve(channels.size());
    for (const Channel& channel : channels) mixed.push_back(channel.rest);
    for (Playhead& playhead : playheads) {
      PoseLayer(playhead, mixed);
      // A layer of weight 0 is posed all the same, so its blend goes on unseen. From half weight
      // its sprites replace those below.
      if (playhead.weight > 0) Blend(mixed, playhead.pose, playhead.weight, 0.5f);
    }
    return mixed;
  }

  /// Writes only what changed, so the game may move what no clip is moving.
  void Show(const Pose& pose) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
      Channel& channel = channels[i];
      if (pose[i] == channel.shown || !channel.slot.Exists()) continue;
      // `Write` gets the value shown until now, which a move needs for its difference.
      channel.slot.Write(pose[i], std::exchange(channel.shown, pose[i]));
    }
  }

  std::vector<Channel> channels;
  std::unordered_map<const AnimationTrack*, std::size_t> channelOf;
};

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
  schema.Field("states", &AnimatorController::states).Field("layers", &AnimatorController::layers);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("controller", &Animator::controller)
      .Field("states", &Animator::states)
      .Field("layers", &Animator::layers);
}

void Animator::Play(std::string_view state) {
  const Playhead* playhead = GetPlayback().PlayheadFor(state);
  if (playhead && playhead->state->name != state) Restart(state);
}

void Animator::Restart(std::string_view state) {
  if (Playhead* playhead = GetPlayback().PlayheadFor(state)) {
    playhead->Enter(*playhead->layer->Find(state));
  }
}

void Animator::SetTrigger(std::string_view trigger) {
  for (Playhead& playhead : GetPlayback().playheads) {
    const AnimationState* state = playhead.layer->FindByTrigger(trigger);
    // A running state ignores its own trigger, while one that has finished starts again. Unlike
    // `Play`, this reaches each layer that knows the trigger.
    if (state && (state != playhead.state || playhead.HasFinished())) playhead.Enter(*state);
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  GetPlayback().floats[std::string(name)] = value;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (Playhead* playhead = GetPlayback().At(layer)) {
    playhead->weight = Clamp01(weight);
    // Without this, an animator whose layers are all still would not show the new weight.
    playback->weightChanged = true;
  }
}

void Animator::FinishBlends() { GetPlayback().FinishBlends(); }

std::string_view Animator::CurrentState() const {
  const Playhead* base = GetPlayback().At(0);
  return base ? base->state->name : std::string_view{};
}

void Animator::UpdateAll() {
  animators->ForEach([](Animator& animator) { animator.GetPlayback().Step(animator.Owner()); });
}

// Goes through the states of all layers, so a wrong path or action fails at loading and not when
// the state first plays.
void Animator::OnLoaded(const TemplateOrigin*) {
  for (const AnimationStates& layer : Layers()) {
    for (const AnimationState& state : layer->states) {
      for (const AnimationTrack& track : state.tracks) {
        if (track.SlotUnder(Owner()).Exists()) continue;
        throw ContentError(fmt::format("{}: no node \"{}\" with a {} to animate", state.name,
                                       track.path, EnumName(track.property)));
      }
      for (const AnimationEvent& event : state.events) {
        if (HasAction(Owner(), event.action)) continue;
        throw ContentError(fmt::format("{}: no action \"{}\"", state.name, event.action));
      }
    }
  }
}

void Animator::OnEnabled() { animators->Add(this); }

void Animator::OnDisabled() {
  animators->Remove(this);
  // Without a playback there is nothing to rewind, and none is made for it.
  if (playback) playback->Rewind();
}

std::vector<AnimationStates> Animator::Layers() const {
  // The animator's own states go before the controller's. Without a base there are no layers at
  // all.
  const AnimationStates& base = states || !controller ? states : controller->states;
  if (!base) return {};
  std::vector<AnimationStates> all = layers.empty() && controller ? controller->layers : layers;
  all.insert(all.begin(), base);
  return all;
}

Animator::Playback& Animator::GetPlayback() const {
  // The layers are gathered only once; the playback then lives through disabling and enabling.
  if (!playback) playback = std::make_unique<Playback>(Layers());
  return *playback;
}

}  // namespace engine
