/*
 * Plays sounds through Voice objects that game steps advance. An enabled AudioSource adds itself
 * to the shared listener's list; Audio::Update then advances each listed source and the one-shots
 * that belong to no source, and spent voices are dropped. Play only creates a voice, which first
 * sounds at the next advance. AudioClip keeps its length and decoded samples once they are first
 * needed.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/voice.h"
#include "engine/core/app_static.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/active_list.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

using Voices = std::vector<std::unique_ptr<Voice>>;

struct Listener {
  float volume = 1;
  ActiveList<AudioSource> sources;
  Voices oneShots;
};
AppStatic<Listener> listener;

void AdvanceOneShots(Voices& voices, float gain) {
  for (const auto& voice : voices) voice->Advance(gain);
  std::erase_if(voices, [](const auto& voice) { return voice->IsSpent(); });
}

}  // namespace

float AudioClip::Length() const {
  // Negative means not measured yet. A failed read stores 0, so Length neither reads the file nor
  // logs it again.
  if (length < 0) {
    length = Samples::SecondsOf(ReadFile(File()).value_or("")).value_or(0);
    if (length == 0) LogError("cannot read the sound {}", Path());
  }
  return length;
}

std::shared_ptr<const Samples> AudioClip::Decoded() const {
  // An unreadable file has length 0 and gives null here without another read.
  if (samples || Length() == 0) return samples;
  samples = Samples::Decode(ReadFile(File()).value_or(""));
  if (!samples) LogError("the sound {} is damaged", Path());
  return samples;
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("range", &AudioSource::range);
}

void AudioSource::SetClip(Ref<AudioClip> newClip) {
  // exchange returns the old clip, so setting the same clip again leaves its voice playing.
  if (std::exchange(clip, newClip) != newClip) voice.reset();
}

void AudioSource::SetLoop(bool value) { loop = value; }

void AudioSource::SetVolume(float value) { volume = Clamp01(value); }

void AudioSource::Play() {
  if (clip && IsActiveAndEnabled()) voice = std::make_unique<Voice>(*clip);
}

void AudioSource::PlayOneShot(Ref<AudioClip> sound, float volumeScale) {
  if (sound && IsActiveAndEnabled())
    oneShots.push_back(std::make_unique<Voice>(*sound, volumeScale));
}

void AudioSource::Stop() {
  voice.reset();
  oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  return (voice && voice->IsPlaying()) || std::ranges::any_of(oneShots, &Voice::IsPlaying);
}

void AudioSource::OnEnabled() {
  listener->sources.Add(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisabled() {
  listener->sources.Remove(this);
  Stop();
}

void AudioSource::Advance() {
  if (!voice && oneShots.empty()) return;
  const float gain = Gain();
  if (voice) voice->Advance(gain, loop);
  if (voice && voice->IsSpent()) voice.reset();
  AdvanceOneShots(oneShots, gain);
}

float AudioSource::Gain() const {
  // With volume 0.5 and range 10, a source 4 units from the camera gets 0.5 * (1 - 0.4) = 0.3, and
  // from 10 units on it gets 0. A range of 0 takes no camera, so it never reaches the division.
  const Ref<Camera> camera = range > 0 ? Camera::Main() : nullptr;
  if (!camera) return volume;
  const Vector2 away = Owner().Position() - camera->GetNode()->Position();
  return volume * Clamp01(1 - glm::length(away) / range);
}

float Audio::ListenerVolume() { return listener->volume; }

void Audio::SetListenerVolume(float volume) { listener->volume = Clamp01(volume); }

void Audio::PlayOneShot(Ref<AudioClip> sound, float volume) {
  if (sound) listener->oneShots.push_back(std::make_unique<Voice>(*sound, volume));
}

bool Audio::OpenDevice() { return Voice::OpenDevice(); }

void Audio::SetPaused(bool paused) { Voice::PauseDevice(paused); }

void Audio::Update() {
  for (AudioSource* source : listener->sources.Members()) source->Advance();
  // Gain 1, because the listener volume is applied later, where a voice sets its channel's volume.
  AdvanceOneShots(listener->oneShots, 1);
}

Tween Tweens::Volume(Ref<AudioSource> source, float to, float seconds) {
  return To(
      source, [=] { return source->Volume(); }, [=](float volume) { source->SetVolume(volume); },
      to, seconds);
}

}  // namespace engine
