#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace engine {

struct Samples;
class Voice;

/// An Ogg Vorbis sound.
class AudioClip final : public FileAsset {
 public:
  /// Seconds; 0, with a log line, for a file that can't be read.
  float Length() const;

 private:
  friend class Voice;

  /// Decoded once and kept, so it is for short sounds only.
  std::shared_ptr<const Samples> Decoded() const;

  mutable float length = -1;
  mutable std::shared_ptr<const Samples> samples;
};

/// Plays one clip, and any number of one-shots over it. Falls silent when disabled. Whether it is
/// playing follows game time, with or without a sound device.
class AudioSource final : public Component {
 public:
  AudioSource();
  ~AudioSource() override;
  static void Describe(Schema<AudioSource>& schema);

  Ref<AudioClip> Clip() const { return clip; }
  /// Another clip stops the one that is playing.
  void SetClip(Ref<AudioClip> newClip);
  void SetLoop(bool value);
  float Volume() const { return volume; }
  /// 0..1; it scales the one-shots too.
  void SetVolume(float value);

  /// From the beginning. Does nothing without a clip or on an inactive node.
  void Play();
  void PlayOneShot(Ref<AudioClip> sound, float volumeScale = 1);
  /// Stops the one-shots too.
  void Stop();
  /// The clip or a one-shot is sounding.
  bool IsPlaying() const;

 private:
  friend class Audio;

  void OnEnabled() override;
  void OnDisabled() override;
  void Advance();
  float Gain() const;

  Ref<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;
  float range = 0;  ///< World units from the camera at which it fades to nothing; 0 for no fading.
  std::unique_ptr<Voice> voice;
  std::vector<std::unique_ptr<Voice>> oneShots;
};

/// The listener and the sound device.
class Audio {
 public:
  /// The master volume, 0..1.
  static float ListenerVolume();
  static void SetListenerVolume(float volume);

  /// Plays a sound that belongs to no node, and so outlasts the button that made it.
  static void PlayOneShot(Ref<AudioClip> sound, float volume = 1);

  /// Until the app ends. Without this call, or when it fails, the game runs silently.
  static bool OpenDevice();
  /// Holds all sound while the app is paused.
  static void SetPaused(bool paused);
  /// The audio phase of a step.
  static void Update();
};

namespace Tweens {
Tween Volume(Ref<AudioSource> source, float to, float seconds);
}

}  // namespace engine
