/*
 * Steps a prop through numbered states and shows each one by nodes, animator triggers or numbered
 * animations. A tap raises the state, UpdateState wraps it and shows it, and TapSound then picks
 * the sound by the wrapped number, so that order must stay. Loading a record takes the same path
 * through UpdateState, but without a sound. Init must run first, because it finds the animator,
 * counts the states and gathers the clips that TapSound looks up.
 */
#include "props/base/simple_tap.h"

#include <limits>

#include "app/sound_manager.h"
#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "props/base/effects.h"

namespace zorpa {
namespace {

constexpr float kEffectInFront = 0.2f;

}  // namespace

void AudioObject::Describe(engine::Schema<AudioObject>& schema) {
  schema.Field("Key", &AudioObject::Key, ReadSoundKey)
      .Field("loop", &AudioObject::loop)
      .Field("volume", &AudioObject::volume);
}

void IOSimpleTap::Describe(engine::Schema<IOSimpleTap>& schema) {
  schema.Field("states", &IOSimpleTap::states)
      .Field("tapSounds", &IOSimpleTap::tapSounds)
      .Field("particleEffect", &IOSimpleTap::particleEffect)
      .Field("playEffectAtTapPos", &IOSimpleTap::playEffectAtTapPos)
      .Field("playEffectOnEveryTap", &IOSimpleTap::playEffectOnEveryTap)
      .Field("totalStates", &IOSimpleTap::totalStates)
      .Field("currentState", &IOSimpleTap::currentState)
      .Field("audioS", &IOSimpleTap::audioS)
      .Field("simulateTapOnStart", &IOSimpleTap::simulateTapOnStart)
      .Field("tapTriggers", &IOSimpleTap::tapTriggers);
}

void IOSimpleTap::Init() {
  IOSimple::Init();
  dropSound.clear();
  animator = GetComponent<engine::Animator>();
  // The nodes, where there are any, overrule the totalStates set in the scene.
  if (!states.empty()) totalStates = std::ssize(states);
  if (simulateTapOnStart) UpdateState();
  if (audioS) AddClips();
}

void IOSimpleTap::AddClips() {
  for (const AudioObject& sound : tapSounds) {
    // Keyed by sound, so states that share a key share one clip.
    tapClips.emplace(sound.Key, ISystem()->Audio()->GetAudioClip(sound.Key));
  }
}

Json IOSimpleTap::ToJSON(Json node) {
  node = IOSimple::ToJSON(std::move(node));
  node.Set("name", Name());
  Records::WriteState(node, currentState);
  return node;
}

void IOSimpleTap::FromJSON(const Json& node) {
  if (const std::optional<int> state = Records::ReadState(node)) {
    currentState = *state;
    // Wraps a saved number that is too high for the states the prop has now.
    UpdateState();
  }
  IOSimple::FromJSON(node);
}

bool IOSimpleTap::OnTap(Vector2 worldPos, int) {
  // A prop with totalStates 0 never wraps, so the count stops at the largest int instead of
  // overflowing.
  if (currentState < std::numeric_limits<int>::max()) ++currentState;
  if (playEffectAtTapPos && particleEffect) {
    // Moved before UpdateState, which may start the effect. The tap gives only x and y; z comes
    // from the prop, so a prop at z 5 puts the effect at 4.8.
    particleEffect->GetNode()->SetPosition({worldPos, Position().z - kEffectInFront});
  }
  UpdateState();
  TapSound();
  return true;
}

void IOSimpleTap::UpdateState() {
  // With three states, a tap in state 2 makes 3, which wraps to 0.
  if (totalStates > 0) currentState %= totalStates;
  SetPlaying(particleEffect, currentState != 0);
  // Overrides the stop that the line above gives in state 0.
  if (playEffectOnEveryTap) SetPlaying(particleEffect, true);

  if (!states.empty()) {
    for (int i = 0; i < std::ssize(states); ++i) states[i]->SetActive(i == currentState);
  } else if (animator && currentState < std::ssize(tapTriggers)) {
    const std::string& trigger = tapTriggers[currentState];
    trigger.empty() ? PlayAnim(animator, currentState) : animator->SetTrigger(trigger);
    return;
  } else {
    PlayAnim(animator, currentState);
  }
  OnTapped.Raise(currentState);
}

void IOSimpleTap::TapSound() {
  if (audioS) audioS->Stop();
  // The list may be shorter than the states. The prop's own source has already been stopped by
  // then, so such a state is silent.
  if (currentState >= std::ssize(tapSounds)) {
    engine::Log("Aisa kaisa chalega baka {} has no sound for state {}", Name(), currentState);
    return;
  }
  const AudioObject& sound = tapSounds[currentState];
  // Without its own source the prop hands the key to the sound manager, and tapClips stays empty.
  if (!audioS) return PlaySound(sound.Key);
  audioS->SetClip(tapClips[sound.Key]);
  audioS->SetLoop(sound.loop);
  audioS->SetVolume(sound.volume);
  audioS->Play();
}

void IOWaterTap::Init() {
  IOSimpleTap::Init();
  id = ID::WATERTAP;
}

}  // namespace zorpa
