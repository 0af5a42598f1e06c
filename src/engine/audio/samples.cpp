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
    isOpen = ov_open_callbacks(this, &file, nullptr, 0, {&Read, &Seek, nullptr, &Tell}) == 0;
  }
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;
  ~VorbisReader() {
    if (isOpen) ov_clear(&file);
  }

  bool IsUsable() {
    return isOpen && ov_streams(&file) == 1 && Rate() >= kLowestRate && Rate() <= kHighestRate &&
           Seconds() > 0 && Seconds() <= kLongestSeconds;
  }
  double Seconds() { return ov_time_total(&file, -1); }
  long Rate() { return ov_info(&file, -1)->rate; }

  /// With the channels mixed into one; nothing when the stream is damaged.
  std::optional<std::vector<float>> ReadAll() {
    constexpr int kBlock = 4096;
    const int channels = ov_info(&file, -1)->channels;
    std::vector<float> mono;
    float** block = nullptr;
    while (const long count = ov_read_float(&file, &block, kBlock, nullptr)) {
      if (count < 0 || double(mono.size()) > kLongestSeconds * double(Rate())) return std::nullopt;
      for (long i = 0; i < count; ++i) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel) sum += block[channel][i];
        mono.push_back(sum / float(channels));
      }
    }
    return mono;
  }

 private:
  static std::size_t Read(void* to, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<VorbisReader*>(source);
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
  const auto mono = reader.IsUsable() ? reader.ReadAll() : std::nullopt;
  if (!mono || mono->empty()) return nullptr;

  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(AUDIO_F32SYS, 1, int(reader.Rate()), AUDIO_S16SYS, 1, kRate),
      &SDL_FreeAudioStream);
  if (!converter) return nullptr;
  SDL_AudioStreamPut(converter.get(), mono->data(), int(mono->size() * sizeof(float)));
  SDL_AudioStreamFlush(converter.get());
  const int size = SDL_AudioStreamAvailable(converter.get());
  auto samples = std::make_shared<Samples>();
  samples->values.resize(size / sizeof(std::int16_t));
  SDL_AudioStreamGet(converter.get(), samples->values.data(), size);
  return samples;
}

}  // namespace engine
