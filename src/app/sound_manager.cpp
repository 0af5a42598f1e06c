/*
 * Turns sound keys into clips, plays them as effects, and swaps the room's music by fading. A key
 * is looked up in the clip cache first, then in the sound table, whose path goes to the asset
 * loader. Music has a source of its own, which SetSceneAudioPlayer must supply before a fade can
 * do anything. While the manager is enabled, ad events drive the listener's volume.
 */
#include "app/sound_manager.h"

#include <algorithm>

#include "app/asset_loader.h"
#include "app/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/schema.h"
#include "services/ads_handler.h"

namespace zorpa {
namespace {

constexpr std::string_view kSoundTable = "data/sounds/Table";

bool IsPacked(std::string_view path) {
  return std::ranges::any_of(engine::Assets::Mounted(),
                             [path](const auto& bundle) { return bundle->Contains(path); });
}

}  // namespace

void SoundContainer::Describe(engine::Schema<SoundContainer>& schema) {
  schema.Field("clipName", &SoundContainer::clipName).Field("clipPath", &SoundContainer::clipPath);
}

void SoundDataScriptable::Describe(engine::Schema<SoundDataScriptable>& schema) {
  schema.Field("soundData", &SoundDataScriptable::soundData)
      .Field("folders", &SoundDataScriptable::folders);
}

std::string SoundDataScriptable::GetSoundPath(std::string_view key) const {
  const auto entry = std::ranges::find(soundData, key, &SoundContainer::clipName);
  if (entry != soundData.end()) return entry->clipPath;
  // Listed entries win over folders, and earlier folders over later ones: with folders "a" and
  // "b", the key "ring" tries "a/ring", then "b/ring".
  for (const std::string& folder : folders) {
    if (std::string path = fmt::format("{}/{}", folder, key); IsPacked(path)) return path;
  }
  return {};
}

void ReadSoundKey(std::string& key, const Json& json, const engine::Reader& reader) {
  engine::ReadContent(key, json, reader);
  // An empty key stands for no sound and passes.
  if (key.empty()) return;
  if (engine::LoadAsset<SoundDataScriptable>(kSoundTable)->GetSoundPath(key).empty()) {
    reader.Fail(json.Dump() + " is no sound key");
  }
}

void SoundManager::Describe(engine::Schema<SoundManager>& schema) {
  schema.Field("audioPlayer", &SoundManager::audioPlayer)
      .Field("soundDataScriptable", &SoundManager::soundDataScriptable)
      .Field("audioDisabled", &SoundManager::audioDisabled);
}

void SoundManager::OnEnabled() {
  AdsHandler::AdShowEvent->Subscribe(this, &SoundManager::MuteSoundCallBack);
  AdsHandler::AdCloseEvent->Subscribe(this, &SoundManager::PlaySoundCallBack);
}

void SoundManager::OnDisabled() {
  AdsHandler::AdShowEvent->Unsubscribe(this);
  AdsHandler::AdCloseEvent->Unsubscribe(this);
}

void SoundManager::PlayOneShot(std::string_view id, float volume) {
  const Ref<engine::AudioClip> clip = audioDisabled ? nullptr : GetAudioClip(id);
  if (!clip) return;
  // The volume goes to the source and the clip plays at 1, so it isn't applied twice. It stays
  // set: after a keyed call at 0.4, a clip call at 0.5 sounds at 0.2.
  audioPlayer->SetVolume(volume);
  PlayOneShot(clip, 1);
}

void SoundManager::PlayOneShot(Ref<engine::AudioClip> clip, float volume) {
  if (!clip || audioDisabled || !audioPlayer->Enabled()) return;
  audioPlayer->Stop();
  audioPlayer->PlayOneShot(clip, volume);
}

Ref<engine::AudioClip> SoundManager::GetAudioClip(std::string_view id) {
  if (id.empty()) return {};
  if (const auto cached = soundsDictionary.find(id); cached != soundsDictionary.end()) {
    return cached->second;
  }
  const auto clip =
      AssetLoader::LoadAssetByPath<engine::AudioClip>(soundDataScriptable->GetSoundPath(id));
  // Only clips that were found are kept, so a failed key is looked up again on the next call.
  if (clip) soundsDictionary.emplace(id, clip);
  return clip;
}

void SoundManager::ToggleAudioSource(bool value) { audioPlayer->SetEnabled(value); }

void SoundManager::SetSceneAudioPlayer(Ref<engine::AudioSource> audioSource) {
  // Taking the same source again could record a half-faded volume or a swapped clip as the room's
  // own.
  if (!audioSource || audioSource == sceneAudioPlayer) return;
  sceneAudioPlayer = audioSource;
  defaultSceneAudioVolume = audioSource->Volume();
  defaultSceneAudioClip = audioSource->Clip();
}

void SoundManager::ChangeBgAudio(Ref<engine::AudioClip> newClip, float fadeSpeed) {
  FadeInOutAudio(newClip, fadeSpeed);
}

void SoundManager::ResetSceneAudioToDefault(float fadeSpeed) {
  FadeInOutAudio(defaultSceneAudioClip, fadeSpeed);
}

void SoundManager::FadeInOutAudio(Ref<engine::AudioClip> clip, float fadeSpeed) {
  const Ref<engine::AudioSource> music = sceneAudioPlayer;
  if (!music) return;
  // Completing a fade-out starts its fade-in, which has to go too.
  engine::Tweens::Kill(music, true);
  engine::Tweens::Kill(music);
  // The new clip climbs to the room's own volume, not the present one, which a killed fade may
  // have left low. With a fadeSpeed of 2, the swap comes after 2 seconds and full volume after 4.
  engine::Tweens::Volume(music, 0, fadeSpeed)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([music, clip, fadeSpeed, volume = defaultSceneAudioVolume] {
        music->SetClip(clip);
        music->Play();
        engine::Tweens::Volume(music, volume, fadeSpeed).SetEase(engine::Ease::OutCubic);
      });
}

void SoundManager::MuteSoundCallBack() { engine::Audio::SetListenerVolume(0); }

void SoundManager::PlaySoundCallBack() {
  // The stored volume is read afresh, so muting has nothing to remember.
  engine::Audio::SetListenerVolume(static_cast<float>(GameManager::GlobalVolume()));
}

void PlaySound(std::string_view key) { GameManager::Instance()->soundManager->PlayOneShot(key); }

}  // namespace zorpa
