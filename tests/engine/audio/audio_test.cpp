/*
 * Plays a sound and a video in a launched player and checks what can be observed of them: the play
 * state after a number of steps, the bytes that reach a device file, screen pixels and counts of
 * events. The fixture launches the player before it looks up the video or creates the source,
 * since both need the running scene. The last test plays nothing and hands damaged bytes straight
 * to the decoders.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/video_decoder.h"
#include "engine/audio/video_player.h"
#include "engine/audio/voice.h"
#include "engine/core/files.h"
#include "playtest/player.h"

namespace engine {
namespace {

class Media : public testing::Test {
 protected:
  static std::string VideoBytes() {
    return *ReadFile(LoadAsset<VideoClip>("videos/red_then_blue")->File());
  }

  zorpa::Player player{{.scene = "cinema", .size = {320, 180}}};
  Ref<VideoPlayer> video = player.Find<VideoPlayer>("Screen");
  Ref<AudioSource> source = CreateNode("Speaker")->AddComponent<AudioSource>();
  Ref<AudioClip> hum = LoadAsset<AudioClip>("sounds/hum_loop");
};

TEST_F(Media, ASoundPlaysForItsLengthInGameTime) {
  // The length is cut down to whole steps, so the sound is checked one step before that count and
  // two steps after it, which leaves room for the rounding.
  const int steps = int(hum->Length() * Time::kStepsPerSecond);
  source->SetClip(hum);
  source->Play();
  player.Wait(steps - 1);
  EXPECT_TRUE(source->IsPlaying());
  player.Wait(3);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  player.Wait(3 * steps);
  EXPECT_TRUE(source->IsPlaying());
  source->GetNode()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Media, SoundReachesTheDeviceUnlessTheListenerIsSilent) {
  const auto recording = player.DataFolder() / "device.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  const bool opened = Audio::OpenDevice();
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(opened);
  const auto recordsSound = [&] {
    // This is compared with a file size and so counts bytes: kRate / 2 of them last a quarter of a
    // second at two bytes a sample in one channel.
    constexpr std::size_t kQuarterSecond = Samples::kRate / 2;
    player.Wait();
    const std::size_t start = std::filesystem::file_size(recording);
    player.WaitUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return std::filesystem::file_size(recording) > start + kQuarterSecond;
    });
    return ReadFile(recording)->find_first_not_of('\0') != std::string::npos;
  };

  // The silent half has to come first: recordsSound searches the whole file from its beginning, so
  // once a sound has been written it would stay true.
  Audio::SetListenerVolume(0);
  source->SetClip(hum);
  source->SetLoop(true);
  source->Play();
  EXPECT_FALSE(recordsSound());
  Audio::SetListenerVolume(1);
  EXPECT_TRUE(recordsSound());
}

TEST_F(Media, AVideoShowsItsPicturesAndEndsOnce) {
  int ends = 0;
  video->OnEnded.Subscribe(video, [&] { ++ends; });
  video->Play();
  EXPECT_GT(player.Screenshot().Pixel(160, 90).r, 0.9f);
  player.Wait(20);
  EXPECT_GT(player.Screenshot().Pixel(160, 90).r, 0.9f);
  player.Wait(20);
  const Color later = player.Screenshot().Pixel(160, 90);
  EXPECT_GT(later.b - later.r, 0.9f);
  EXPECT_EQ(ends, 0);
  player.Wait(120);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(Samples::Decode(VideoBytes())->values.size(), Samples::kRate, Samples::kRate / 20.0);
}

TEST_F(Media, AVideoThatCannotBeFetchedTellsOfTheError) {
  int errors = 0;
  video->OnError.Subscribe(video, [&](std::string) { ++errors; });
  video->SetUrl("file:///etc/passwd");
  video->Play();
  player.Wait(3);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(video->IsPlaying());
}

TEST_F(Media, DamagedOggIsRefused) {
  const std::string whole = VideoBytes();
  std::string flipped = whole;
  // An exclusive or with a value other than zero is sure to change the byte, whatever it held.
  flipped[100] ^= 0x55;
  flipped[40] ^= 0x55;
  for (const std::string& bytes :
       {std::string(), std::string(4096, 'O'), whole.substr(0, 2000), flipped}) {
    EXPECT_FALSE(VideoDecoder::Open(bytes));
    EXPECT_FALSE(Samples::Decode(bytes));
  }
  EXPECT_FALSE(VideoDecoder::Open(*ReadFile(hum->File())));
}

}  // namespace
}  // namespace engine
