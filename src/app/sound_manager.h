#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_asset.h"

namespace engine {
class AudioClip;
class AudioSource;
class Reader;
}  // namespace engine

namespace zorpa {

struct SoundContainer {
  static void Describe(engine::Schema<SoundContainer>& schema);

  std::string clipName;
  std::string clipPath;
};

/// The sound table. Besides its entries, every clip in its `folders` has its file's stem as a key.
class SoundDataScriptable : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<SoundDataScriptable>& schema);

  /// Empty for an unknown key.
  std::string GetSoundPath(std::string_view key) const;

 private:
  std::vector<SoundContainer> soundData;
  std::vector<std::string> folders;
};

/// Reads a field that holds a sound key, and refuses an unknown one:
/// `.Field("ringSound", &IOBell::ringSound, ReadSoundKey)`.
void ReadSoundKey(std::string& key, const Json& json, const engine::Reader& reader);

/// Plays effects, one at a time, and cross-fades the room's music.
class SoundManager : public engine::Component {
 public:
  static void Describe(engine::Schema<SoundManager>& schema);

  /// Empties the clip cache.
  void Init() { soundsDictionary.clear(); }

  /// Cuts the effect that is sounding. An empty or unknown key plays nothing.
  void PlayOneShot(std::string_view id, float volume = 1);
  /// `volume` scales the one that the last keyed call set.
  void PlayOneShot(Ref<engine::AudioClip> clip, float volume = 1);
  Ref<engine::AudioClip> GetAudioClip(std::string_view id);
  /// Switches the effects on or off.
  void ToggleAudioSource(bool value);

  /// Takes the source's present clip and volume as the room's own.
  void SetSceneAudioPlayer(Ref<engine::AudioSource> audioSource);
  /// `fadeSpeed` is the seconds that each half of the cross-fade takes.
  void ChangeBgAudio(Ref<engine::AudioClip> newClip, float fadeSpeed);
  void ResetSceneAudioToDefault(float fadeSpeed);

  /// The master volume goes to 0, and back to the stored one.
  void MuteSoundCallBack();
  void PlaySoundCallBack();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void FadeInOutAudio(Ref<engine::AudioClip> clip, float fadeSpeed);

  Ref<engine::AudioSource> audioPlayer;
  Ref<SoundDataScriptable> soundDataScriptable;
  bool audioDisabled = false;

  std::map<std::string, Ref<engine::AudioClip>, std::less<>> soundsDictionary;
  Ref<engine::AudioSource> sceneAudioPlayer;
  float defaultSceneAudioVolume = 1;
  Ref<engine::AudioClip> defaultSceneAudioClip;
};

/// An effect by key, for code that has no room at hand.
void PlaySound(std::string_view key);

}  // namespace zorpa
