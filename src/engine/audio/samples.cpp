/*
 * Turns Ogg Vorbis bytes in memory into mono 16-bit samples at one fixed rate. VorbisReader lets
 * vorbisfile read the bytes through callbacks, and both entry points check IsUsable first, as the
 * rate and length queries need an open stream. Decode pushes each mixed block through an SDL
 * converter and drains it at once.
 */
#include <SDL_audio.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/voice.h"

namespace engine {
namespace {

constexpr double kLongestSeconds = 300;
constexpr long kLowestRate = 8000;
constexpr long kHighestRate = 96000;

/// A Vorbis stream read from memory.
class VorbisReader {
 public:
  explicit VorbisReader(std::string_view bytes) : bytes(bytes) {
    // The callbacks get this as their source, so the reader must stay where it is, and the bytes
    // must outlive it. There is no close callback, as the reader owns no file.
    isOpen = ov_open_callbacks(this, &file, nullptr, 0, {&Read, &Seek, nullptr, &Tell}) == 0;
  }
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;
  ~VorbisReader() {
    if (isOpen) ov_clear(&file);
  }

  bool IsUsable() {
    // One stream only, since a chained file could change its rate or channel count midway. A
    // failed length query is negative and is refused too.
    return isOpen && ov_streams(&file) == 1 && Rate() >= kLowestRate && Rate() <= kHighestRate &&
           Seconds() > 0 && Seconds() <= kLongestSeconds;
  }
  double Seconds() { return ov_time_total(&file, -1); }
  long Rate() { return ov_info(&file, -1)->rate; }

  /// Hands `take` the sound block by block, with the channels mixed into one. False when the stream
  /// is damaged.
  template <class Take>
  bool ReadBlocks(Take take) {
    constexpr int kBlock = 4096;
    const int channels = ov_info(&file, -1)->channels;
    std::vector<float> mono;
    float** block = nullptr;
    double read = 0;
    while (const long count = ov_read_float(&file, &block, kBlock, nullptr)) {
      read += double(count);
      // A negative count is a gap or a broken packet. The running total is checked as well, since
      // the stated length needn't match the data: at 48000 Hz the limit is 14400000 samples per
      // channel.
      if (count < 0 || read > kLongestSeconds * double(Rate())) return false;
      mono.resize(count);
      for (long i = 0; i < count; ++i) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel) sum += block[channel][i];
        mono[i] = sum / float(channels);
      }
      if (!take(mono)) return false;
    }
    return true;
  }

 private:
  static std::size_t Read(void* to, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<VorbisReader*>(source);
    // copy throws when the position lies past the end, so Seek keeps it between 0 and the size. At
    // the end copy returns 0, which vorbisfile takes as the end of the file.
    const std::size_t read = self.bytes.copy(static_cast<char*>(to), size * count, self.position);
    self.position += read;
    return read / size;
  }

  static int Seek(void* source, ogg_int64_t offset, int origin) {
    auto& self = *static_cast<VorbisReader*>(source);
    if (origin == SEEK_CUR) offset += Tell(source);
    if (origin == SEEK_END) offset += std::ssize(self.bytes);
    if (offset < 0 || offset > std::ssize(self.bytes)) return -1;
    self.position = offset;
    return 0;
  }

  static long Tell(void* source) { return long(static_cast<VorbisReader*>(source)->position); }

  std::string_view bytes;
  std::size_t position = 0;
  OggVorbis_File file{};
  bool isOpen = false;
};

}  // namespace

std::optional<float> Samples::SecondsOf(std::string_view ogg) {
  VorbisReader reader(ogg);
  return reader.IsUsable() ? std::optional(float(reader.Seconds())) : std::nullopt;
}

std::shared_ptr<const Samples> Samples::Decode(std::string_view ogg) {
  VorbisReader reader(ogg);
  if (!reader.IsUsable()) return nullptr;
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(AUDIO_F32SYS, 1, int(reader.Rate()), AUDIO_S16SYS, 1, kRate),
      &SDL_FreeAudioStream);
  if (!converter) return nullptr;
  // Converted as it is read and stored once at its final size: a whole tune held as floats, and
  // again in the converter, would take seven times the memory that it ends in.
  auto samples = std::make_shared<Samples>();
  // The spare tenth of a second leaves room for the resampler's rounding, so appending needn't
  // reallocate.
  samples->values.reserve(std::size_t(reader.Seconds() * kRate) + kRate / 10);
  const auto drain = [&] {
    const int available = SDL_AudioStreamAvailable(converter.get());
    const std::size_t start = samples->values.size();
    // SDL counts in bytes, two to a sample: 4096 available bytes add 2048 values.
    samples->values.resize(start + available / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), samples->values.data() + start, available);
  };
  const bool isWhole = reader.ReadBlocks([&](const std::vector<float>& mono) {
    if (SDL_AudioStreamPut(converter.get(), mono.data(), int(mono.size() * sizeof(float))) != 0) {
      return false;
    }
    drain();
    return true;
  });
  if (!isWhole) return nullptr;
  // The resampler holds back its last samples until the flush, so a second drain must follow it.
  SDL_AudioStreamFlush(converter.get());
  drain();
  if (samples->values.empty()) return nullptr;
  samples->values.shrink_to_fit();
  return samples;
}

}  // namespace engine
