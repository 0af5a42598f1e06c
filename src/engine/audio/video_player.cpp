/*
 * Prepares a video and plays it in game steps. Play and Prepare only set flags; OnUpdate then
 * reads the clip or polls the download, opens the bytes, and advances once a decoder exists. The
 * step count is the clock: it picks the picture and ends the round at the longer of the two
 * lengths. Stop resets that clock but keeps what was opened.
 */
#include "engine/audio/video_player.h"

#include <algorithm>

#include "engine/audio/video_decoder.h"
#include "engine/audio/voice.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/http.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
  schema.Field("clip", &VideoPlayer::clip)
      .Field("screen", &VideoPlayer::screen)
      .Field("loop", &VideoPlayer::loop)
      .Field("playOnEnable", &VideoPlayer::playOnEnable)
      .Field("volume", &VideoPlayer::volume);
}

void VideoPlayer::SetUrl(std::string address) {
  Stop();
  url = std::move(address);
  preparing = false;
  download.reset();
  // The texture draws from the decoder, so it goes first.
  texture.reset();
  decoder.reset();
}

void VideoPlayer::Prepare() { preparing = !IsPrepared(); }

void VideoPlayer::Play() {
  Prepare();
  playing = true;
}

void VideoPlayer::Stop() {
  playing = false;
  stepsPlayed = 0;
  sound.reset();
}

Ref<Texture> VideoPlayer::GetTexture() const { return texture.get(); }

void VideoPlayer::OnEnabled() {
  if (playOnEnable) Play();
}

void VideoPlayer::OnDisabled() { Stop(); }

void VideoPlayer::OnUpdate() {
  if (preparing) Load();
  if (IsPlaying()) Advance();
}

void VideoPlayer::Load() {
  if (url.empty()) return Open(clip ? ReadFile(clip->File()).value_or("") : "");
  if (!download) download = std::make_unique<HttpRequest>(HttpRequest::Get(url));
  if (!download->IsDone()) return;
  // Taken out of the member first, so an OnError handler may call SetUrl or Prepare while this
  // request is still being read.
  const std::unique_ptr<HttpRequest> done = std::move(download);
  done->Succeeded() ? Open(done->Body()) : Fail(done->Error());
}

void VideoPlayer::Open(std::string_view bytes) {
  decoder = VideoDecoder::Open(bytes);
  if (!decoder) return Fail("the video is missing or damaged");
  preparing = false;
  seconds = std::max(decoder->Seconds(), Samples::SecondsOf(bytes).value_or(0));
  soundtrack = Voice::HasDevice() ? Samples::Decode(bytes) : nullptr;
  texture = std::make_unique<Texture>([this] { return decoder->Picture(); });
  if (!screen) screen = GetComponent<RawImage>();
  if (screen) screen->SetTexture(GetTexture());
}

void VideoPlayer::Advance() {
  // Stop drops the voice and zeroes the count, so each round of a loop gets a fresh voice here, in
  // step with the first picture.
  if (stepsPlayed == 0 && soundtrack) sound = std::make_unique<Voice>(soundtrack);
  if (sound) sound->Advance(volume);
  if (decoder->Seek(float(stepsPlayed) * Time::kDelta)) texture->Reload();
  if (float(++stepsPlayed) / Time::kStepsPerSecond < seconds) return;
  Stop();
  // Stop clears playing, so the loop is set going after it. The event comes last, so what a
  // handler calls, such as Stop or SetUrl, stands.
  playing = loop;
  OnEnded.Raise();
}

void VideoPlayer::Fail(std::string problem) {
  preparing = playing = false;
  LogError("{}: {}", DebugName(), problem);
  OnError.Raise(problem);
}

}  // namespace engine
