/*
 * Plays samples on SDL_mixer channels while counting game steps, so whether a voice is playing
 * doesn't depend on the device. A Voice takes a channel from the shared Mixer when it starts to
 * sound and gives it back when destroyed. Long clips decode on another thread, and Advance starts
 * them once the result arrives. Without a device, steps are still counted and no channel is taken.
 */
#include "engine/audio/voice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <bitset>

#include "engine/audio/audio.h"
#include "engine/core/app_static.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

/// The open sound device and which of its channels are taken.
class Mixer {
 public:
  /// Null, and a log line, when there is no device.
  static std::shared_ptr<Mixer> Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      // The last 0 allows no change of format, so the mixer takes the mono 16-bit samples as they
      // are.
      if (Mix_OpenAudioDevice(Samples::kRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
        Mix_AllocateChannels(kChannels);
        return std::make_shared<Mixer>();
      }
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogWarning("playing without sound: {}", SDL_GetError());
    return nullptr;
  }

  ~Mixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::optional<int> Take() {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (taken[channel]) continue;
      taken[channel] = true;
      return channel;
    }
    return std::nullopt;
  }

  void GiveBack(int channel) {
    // Halted before it is marked free, and before the voice lets go of the samples that the
    // channel reads.
    Mix_HaltChannel(channel);
    taken[channel] = false;
  }

 private:
  static constexpr int kChannels = 32;
  static constexpr int kBufferSamples = 1024;

  std::bitset<kChannels> taken;
};

namespace {

AppStatic<std::shared_ptr<Mixer>> device;

int DeviceVolume(float gain) {
  // Gain 0.5 with listener volume 0.5 gives 0.25 * 128 = 32.
  return int(std::lround(Clamp01(gain * Audio::ListenerVolume()) * MIX_MAX_VOLUME));
}

}  // namespace

bool Voice::OpenDevice() {
  if (!*device) *device = Mixer::Open();
  return HasDevice();
}

bool Voice::HasDevice() { return *device != nullptr; }

void Voice::PauseDevice(bool paused) {
  if (HasDevice()) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

Voice::Voice(const AudioClip& clip, float volume) : seconds(clip.Length()), volume(volume) {
  // Decoding a tune takes several frames' time, and nobody hears that it starts that much later.
  constexpr float kShortestTune = 10;
  if (!HasDevice()) return;
  if (seconds < kShortestTune) {
    samples = clip.Decoded();
    return;
  }
  decoding = std::async(std::launch::async, [file = clip.File()] {
    return Samples::Decode(ReadFile(file).value_or(""));
  });
}

bool Voice::TakeDecoded() {
  if (!decoding.valid() ||
      decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return false;
  }
  samples = decoding.get();
  if (!samples) LogWarning("a tune is damaged, and stays silent");
  return true;
}

Voice::Voice(std::shared_ptr<const Samples> sound)
    : samples(std::move(sound)), seconds(float(samples->values.size()) / Samples::kRate) {}

Voice::~Voice() {
  if (channel) mixer->GiveBack(*channel);
}

void Voice::Advance(float gain, bool loop) {
  // Wrapping the count lets a loop that is switched off play to the end of its round.
  if (looping && float(steps) * Time::kDelta >= seconds) steps = 1;
  looping = loop;
  // Catches a loop switched on after the channel stopped, and a looping voice that found no free
  // channel earlier, which so tries again each step.
  const bool ranOut = looping && !(channel && Mix_Playing(*channel));
  const bool arrived = TakeDecoded();
  // steps++ stands first so that no short circuit skips the count. A tune that arrives late starts
  // from its beginning.
  if (steps++ == 0 || ranOut || arrived) StartChannel(gain);
  if (channel) Mix_Volume(*channel, DeviceVolume(gain * volume));
}

bool Voice::IsPlaying() const {
  return seconds > 0 && (looping || float(steps) * Time::kDelta < seconds);
}

bool Voice::IsSpent() const {
  // A channel that plays once may sound out its tail; one started as a loop doesn't stop by
  // itself, so there game time alone decides.
  return !IsPlaying() && (!channel || channelLoops || !Mix_Playing(*channel));
}

void Voice::StartChannel(float gain) {
  // Holding the mixer keeps the device open until this voice has given back its channel.
  mixer = *device;
  if (!mixer || !samples) return;
  if (!channel) channel = mixer->Take();
  if (!channel) return;
  if (!chunk) {
    // The mixer only reads the samples.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples->values.data()));
    const auto size = Uint32(samples->values.size() * sizeof(std::int16_t));
    // The first 0 tells the mixer that it doesn't own the bytes, which belong to samples.
    chunk = std::make_unique<Mix_Chunk>(Mix_Chunk{0, bytes, size, MIX_MAX_VOLUME});
  }
  channelLoops = looping;
  // Set before playing, so the sound doesn't start at the volume the channel's last user left.
  Mix_Volume(*channel, DeviceVolume(gain * volume));
  Mix_PlayChannel(*channel, chunk.get(), looping ? -1 : 0);
}

}  // namespace engine
