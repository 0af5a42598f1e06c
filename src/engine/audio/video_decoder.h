#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// The Theora pictures of an Ogg file. They are decoded only when they are asked for.
class VideoDecoder {
 public:
  static constexpr int kMaxSide = 2048;

  struct Packet {
    std::string bytes;
    std::int64_t granule;  ///< The file's time stamp; -1 where it gives none.
    float seconds = 0;     ///< When its picture is due.
  };

  /// Null for bytes that hold no video, or one that is damaged, cut short or too large.
  static std::unique_ptr<VideoDecoder> Open(std::string_view ogg);

  VideoDecoder();
  ~VideoDecoder();

  float Seconds() const;
  /// Makes the picture of that moment the current one. True when that is another than before.
  bool Seek(float seconds);
  Image Picture();

 private:
  struct Codec;

  bool ReadHeaders();
  void TimePictures();

  std::unique_ptr<Codec> codec;
  std::vector<Packet> packets;  ///< One for each picture, once the headers are read.
  float picturesPerSecond = 0;
  int wanted = 0;
  int decoded = -1;
};

}  // namespace engine
