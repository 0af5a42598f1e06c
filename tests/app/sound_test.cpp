/*
 * Checks the sound manager's lookup of clips, its one-shot effects, its changes of background
 * music and the muting during ads. The music tests hand it a room's audio source, switch that to
 * another clip and expect the room's own clip and volume back.
 */
#include <gtest/gtest.h>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/fields.h"
#include "playtest/player.h"
#include "services/ads_handler.h"

namespace zorpa {
namespace {

TEST(Sound, KeysComeFromTheTableOrFromFileNames) {
  Player player;
  const auto sound = GameManager::Instance()->soundManager;
  // This key is translated by the table, while the next one is simply the name of a file in the
  // music folder.
  EXPECT_EQ(sound->GetAudioClip("trash sound")->Path(), "sounds/bin_drop");
  EXPECT_EQ(sound->GetAudioClip("radio_pop")->Path(), "music/radio_pop");
  EXPECT_FALSE(sound->GetAudioClip("no such sound"));
  std::string key;
  // Reading a key from content is stricter than looking up a clip: an unknown name throws here,
  // where GetAudioClip returned null.
  EXPECT_THROW(ReadSoundKey(key, "no such sound", engine::Reader("a field")), engine::ContentError);
}

TEST(Sound, AnEffectCutsTheOneBefore) {
  Player player;
  const auto sound = GameManager::Instance()->soundManager;
  sound->PlayOneShot("radio_pop");
  sound->PlayOneShot("pop");
  EXPECT_TRUE(sound->GetComponent<engine::AudioSource>()->IsPlaying());
  // Had the first clip gone on underneath, the source would still be playing after these frames.
  player.Wait(120);
  EXPECT_FALSE(sound->GetComponent<engine::AudioSource>()->IsPlaying());
}

TEST(Sound, MusicReturnsToTheRoomsOwnHoweverQuicklyItIsSwitched) {
  Player player;
  const auto sound = GameManager::Instance()->soundManager;
  const auto music = engine::CreateNode("Room")->AddComponent<engine::AudioSource>();
  music->SetClip(sound->GetAudioClip("apartment"));
  music->SetVolume(0.5f);
  sound->SetSceneAudioPlayer(music);
  // The pauses run from none at all to the 60 frames that the reset itself is given, so that
  // requests meet an earlier change at different stages. Asking twice for the same clip checks
  // that the second request does not take the build music for the room's own.
  for (const int pause : {0, 5, 25, 60}) {
    for (int i = 0; i < 2; ++i) {
      sound->ChangeBgAudio(sound->GetAudioClip("bg_create mode"), 0.325f);
      player.Wait(pause);
    }
    sound->ResetSceneAudioToDefault(0.325f);
    player.Wait(60);
    EXPECT_EQ(music->Clip()->Name(), "apartment");
    EXPECT_EQ(music->Volume(), 0.5f);
    EXPECT_TRUE(music->IsPlaying());
  }
}

TEST(Sound, ARoomOpenedInBuildModeFindsItsOwnMusicAgain) {
  Player player;
  player.Open(
      "BareRoom",
      Json::Object({{"sceneId", "test"}, {"createMode", 1}, {"nextSceneType", "GAME_SCENE"}}));
  const auto music = player.Find<engine::AudioSource>("Room");
  player.Wait(60);
  // The source has already left the room's clip when the test first looks, so the default must
  // have been remembered while the room was opening.
  EXPECT_NE(music->Clip()->Name(), "apartment");
  GameManager::Instance()->soundManager->ResetSceneAudioToDefault(0.325f);
  player.Wait(60);
  EXPECT_EQ(music->Clip()->Name(), "apartment");
}

TEST(Sound, AnAdMutesTheGameAndLeavesItAsThePlayerSetIt) {
  Player player;
  // Called for its effect: the manager has to exist before the ad events are raised.
  GameManager::Instance();
  // With volume 0 the player had muted the game, and closing the ad must not turn the sound on.
  for (const int volume : {1, 0}) {
    GameManager::SetGlobalVolume(volume);
    AdsHandler::AdShowEvent->Raise();
    EXPECT_EQ(engine::Audio::ListenerVolume(), 0);
    AdsHandler::AdCloseEvent->Raise();
    EXPECT_EQ(engine::Audio::ListenerVolume(), volume);
  }
}

}  // namespace
}  // namespace zorpa
