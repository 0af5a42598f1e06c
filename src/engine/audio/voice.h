#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;
class Mixer;

/// Sound as the device takes it: one channel of 16 bits.
struct Samples {
  static constexpr int kRate = 44100;

  /// Nothing for bytes that hold no Vorbis sound, or one that is too long.
  static std::optional<float> SecondsOf(std::string_view ogg);
  /// Null for the same, and for a sound that breaks off.
  static std::shared_ptr<const Samples> Decode(std::string_view ogg);

  std::vector<std::int16_t> values;
};

/// One playing of one sound, until it is dropped. It counts game time, and sounds on the device
/// when there is one.
class Voice {
 public:
  /// See `Audio::OpenDevice`.
  static bool OpenDevice();
  static bool HasDevice();
  static void PauseDevice(bool paused);

  explicit Voice(const AudioClip& clip, float volume = 1);
  explicit Voice(std::shared_ptr<const Samples> samples);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// One step. The first starts the device's channel.
  void Advance(float gain, bool loop = false);
  bool IsPlaying() const;
  /// It has ended on the device too, which may lag behind the game.
  bool IsSpent() const;

 private:
  void StartChannel(float gain);
  /// True in the step in which the samples of a tune arrive.
  bool TakeDecoded();

  std::shared_ptr<const Samples> samples;
  std::future<std::shared_ptr<const Samples>> decoding;
  float seconds = 0;
  float volume = 1;
  int steps = 0;
  bool looping = false;
  std::shared_ptr<Mixer> mixer;
  std::unique_ptr<Mix_Chunk> chunk;
  std::optional<int> channel;
  bool channelLoops = false;
};

}  // namespace engine
