#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace engine {

class HttpRequest;
class RawImage;
class Texture;
struct Samples;
class VideoDecoder;
class Voice;

/// An Ogg file of Theora pictures, with or without Vorbis sound.
class VideoClip final : public FileAsset {};

/// Plays a clip or a downloaded video in game time, and shows it in its `screen`.
class VideoPlayer final : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;
  static void Describe(Schema<VideoPlayer>& schema);

  /// Plays from a web address in place of the clip. Stops what was playing.
  void SetUrl(std::string address);
  /// Fetches and opens the video; `OnError` tells of a failure.
  void Prepare();
  bool IsPrepared() const { return decoder != nullptr; }

  /// Prepares first if need be. Harmless while playing.
  void Play();
  /// The last picture stays.
  void Stop();
  bool IsPlaying() const { return playing && IsPrepared(); }

  /// The current picture; empty until prepared.
  Ref<Texture> GetTexture() const;

  /// The end of the clip, each time round when it loops.
  Event<> OnEnded;
  /// The video is missing or corrupt. Raised in a later step than the call that asked for it.
  Event<std::string> OnError;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void Load();
  void Open(std::string_view bytes);
  void Advance();
  void Fail(std::string problem);

  Ref<VideoClip> clip;
  Ref<RawImage> screen;  ///< By default the one on this node.
  bool loop = false;
  bool playOnEnable = false;
  float volume = 1;

  std::string url;
  bool preparing = false;
  bool playing = false;
  int stepsPlayed = 0;
  float seconds = 0;  ///< Of the pictures or the sound, whichever is longer.
  std::unique_ptr<HttpRequest> download;
  std::unique_ptr<VideoDecoder> decoder;
  std::shared_ptr<const Samples> soundtrack;
  std::unique_ptr<Voice> sound;
  std::unique_ptr<Texture> texture;
};

}  // namespace engine
