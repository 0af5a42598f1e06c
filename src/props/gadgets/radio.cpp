/*
 * Steps through a list of sounds at each tap, keeping the audio, the particles and the animation
 * in agreement. It also holds the audio source at a fixed depth when the radio is picked up or let
 * go.
 */
#include "props/gadgets/radio.h"

#include <algorithm>
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "common/play_anim.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"

namespace zorpa {

namespace {

constexpr float kPlayerZ = -46;

}  // namespace

void IORadio::Describe(engine::Schema<IORadio>& schema) {
  schema.Field("soundNames", &IORadio::soundNames)
      .Field("animator", &IORadio::animator)
      .Field("particleEffect", &IORadio::particleEffect)
      .Field("audioSource", &IORadio::audioSource);
}

void IORadio::Init() {
  IOSimple::Init();
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  // This leaves at least one entry, so the modulo in OnTap never divides by zero.
  if (std::ranges::count(soundNames, "") == 0) soundNames.emplace_back();
}

bool IORadio::OnTap(Vector2, int) {
  // The state starts at -1, so the first tap gives 0. With three entries the taps go 0, 1, 2, 0.
  currentState = (currentState + 1) % static_cast<int>(soundNames.size());
  const Ref<engine::AudioClip> station = ISystem()->Audio()->GetAudioClip(soundNames[currentState]);
  audioSource->SetClip(station);
  if (station) {
    audioSource->Play();
    particleEffect->Play();
  } else {
    audioSource->Stop();
    particleEffect->Stop();
  }
  PlayAnim(animator, station ? 1 : 0);
  return true;
}

void IORadio::OnSelected() {
  IOSimple::OnSelected();
  KeepPlayerNearListener();
}

void IORadio::OnReleased() {
  IOSimple::OnReleased();
  KeepPlayerNearListener();
}

// Runs after the base handlers, so this depth is the last one set. x and y stay with the radio.
void IORadio::KeepPlayerNearListener() const {
  const Ref<Node> player = audioSource->GetNode();
  player->SetPosition(Vector3Extension::SetZ(player->Position(), kPlayerZ));
}

}  // namespace zorpa
