/*
 * Pulls the Theora packets out of an Ogg file and decodes pictures from them on demand. Open
 * copies the packets, reads and removes the headers, then gives every remaining packet a due time.
 * Seek only chooses a packet by time; Picture decodes forward to it and converts the planes to
 * RGB. Open must succeed before the other calls, which count on at least one packet.
 */
#include "engine/audio/video_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <optional>

#include "engine/core/guard.h"

namespace engine {
namespace {

constexpr std::string_view kTheoraSignature = "\x80theora";
constexpr int kHeaderPackets = 3;
constexpr float kFastestRate = 120;

std::string_view BytesOf(const unsigned char* data, long size) {
  return {reinterpret_cast<const char*>(data), std::size_t(size)};
}

/// Those of the first Theora stream; nothing unless it is there from its start to its end.
std::optional<std::vector<VideoDecoder::Packet>> TheoraPackets(std::string_view ogg) {
  ogg_sync_state sync;
  ogg_stream_state stream;
  ogg_sync_init(&sync);
  ogg_stream_init(&stream, 0);
  const ScopeExit cleanUp([&] {
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  });
  char* buffer = ogg_sync_buffer(&sync, long(ogg.size()));
  if (!buffer) return std::nullopt;
  ogg_sync_wrote(&sync, long(ogg.copy(buffer, ogg.size())));

  std::vector<VideoDecoder::Packet> packets;
  bool found = false;
  for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
    if (!found && BytesOf(page.body, page.body_len).starts_with(kTheoraSignature)) {
      found = true;
      ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
    }
    // pagein refuses pages with another serial number, which skips the sound and any further video
    // stream.
    if (!found || ogg_stream_pagein(&stream, &page) != 0) continue;
    ogg_packet packet;
    while (const int result = ogg_stream_packetout(&stream, &packet)) {
      if (result < 0) return std::nullopt;
      packets.push_back({std::string(BytesOf(packet.packet, packet.bytes)), packet.granulepos});
    }
    if (ogg_page_eos(&page)) return packets;
  }
  return std::nullopt;
}

// The result points into bytes, which must outlive it. libtheora wants the first header flagged as
// the start of the stream; a granule of -1 means no time stamp.
ogg_packet PacketOf(std::string& bytes, bool isFirst = false) {
  return {reinterpret_cast<unsigned char*>(bytes.data()), long(bytes.size()), isFirst, 0, -1};
}

/// Studio-range BT.601, in 8-bit fixed point.
void WriteRgb(int luma, int blue, int red, std::uint8_t* pixel) {
  // Adding 128 rounds to nearest before the shift by 8. With neutral chroma of 128, luma 16 gives
  // 128 >> 8 = 0 and luma 235 gives 65390 >> 8 = 255. Strong chroma overshoots, hence the clamps.
  const int y = 298 * (luma - 16) + 128;
  const int cb = blue - 128;
  const int cr = red - 128;
  pixel[0] = std::clamp((y + 409 * cr) >> 8, 0, 255);
  pixel[1] = std::clamp((y - 100 * cb - 208 * cr) >> 8, 0, 255);
  pixel[2] = std::clamp((y + 516 * cb) >> 8, 0, 255);
}

}  // namespace

struct VideoDecoder::Codec {
  Codec() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;
  ~Codec() {
    th_decode_free(context);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }

  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* context = nullptr;
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string_view ogg) {
  auto packets = TheoraPackets(ogg);
  // There must be more than the headers, so that packets isn't empty once they are erased; Seconds
  // and Picture rely on it.
  if (!packets || packets->size() <= kHeaderPackets) return nullptr;
  auto decoder = std::make_unique<VideoDecoder>();
  decoder->packets = std::move(*packets);
  if (!decoder->ReadHeaders()) return nullptr;
  decoder->TimePictures();
  return decoder;
}

VideoDecoder::VideoDecoder() : codec(std::make_unique<Codec>()) {}
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::ReadHeaders() {
  for (int i = 0; i < kHeaderPackets; ++i) {
    ogg_packet packet = PacketOf(packets[i].bytes, i == 0);
    // 0 means a picture packet came where a header was due, so it fails like an error.
    if (th_decode_headerin(&codec->info, &codec->comment, &codec->setup, &packet) <= 0)
      return false;
  }
  packets.erase(packets.begin(), packets.begin() + kHeaderPackets);

  const th_info& info = codec->info;
  if (info.frame_width > kMaxSide || info.frame_height > kMaxSide) return false;
  if (info.pic_width == 0 || info.pic_height == 0 || info.fps_denominator == 0) return false;
  picturesPerSecond = float(info.fps_numerator) / float(info.fps_denominator);
  if (picturesPerSecond < 1 || picturesPerSecond > kFastestRate) return false;
  codec->context = th_decode_alloc(&info, codec->setup);
  return codec->context != nullptr;
}

/// Encoders leave out a picture that repeats the one before, so counting packets won't do.
void VideoDecoder::TimePictures() {
  float number = -1;
  for (Packet& packet : packets) {
    // An unstamped packet takes the next number, and a stamp can only move ahead. At 25 pictures a
    // second, a packet stamped 7 after number 4 is due at 0.28 s, and an unstamped one after it at
    // 0.32 s.
    number = std::max(number + 1, float(th_granule_frame(codec->context, packet.granule)));
    packet.seconds = number / picturesPerSecond;
  }
}

float VideoDecoder::Seconds() const { return packets.back().seconds + 1 / picturesPerSecond; }

bool VideoDecoder::Seek(float seconds) {
  // Finds the first picture due later and steps back one: with pictures at 0, 0.04 and 0.08, a
  // time of 0.05 gives picture 1. A time before the first gives 0.
  const auto next = std::ranges::upper_bound(packets, seconds, {}, &Packet::seconds);
  const int picture = std::max(int(next - packets.begin()) - 1, 0);
  return std::exchange(wanted, picture) != picture;
}

Image VideoDecoder::Picture() {
  // Pictures build on earlier ones, so going back means decoding again from the first packet,
  // which is a key frame.
  if (wanted < decoded) decoded = -1;
  while (decoded < wanted) {
    // A packet that is refused leaves the picture before it.
    const ogg_packet packet = PacketOf(packets[++decoded].bytes);
    th_decode_packetin(codec->context, &packet, nullptr);
  }

  const th_info& info = codec->info;
  Image image(int(info.pic_width), int(info.pic_height), kBlack);
  th_ycbcr_buffer planes;
  if (th_decode_ycbcr_out(codec->context, planes) != 0 || !planes[0].data) return image;
  const int halveX = info.pixel_fmt != TH_PF_444;
  const int halveY = info.pixel_fmt == TH_PF_420;
  for (int row = 0; row < image.Height(); ++row) {
    // The visible picture may begin inside the coded frame. With pic_x 3 and colour planes of half
    // width, column 0 reads luma 3 and colour 1.
    const int y = row + int(info.pic_y);
    const unsigned char* luma = planes[0].data + y * planes[0].stride;
    const unsigned char* blue = planes[1].data + (y >> halveY) * planes[1].stride;
    const unsigned char* red = planes[2].data + (y >> halveY) * planes[2].stride;
    for (int column = 0; column < image.Width(); ++column) {
      const int x = column + int(info.pic_x);
      WriteRgb(luma[x], blue[x >> halveX], red[x >> halveX],
               image.Row(row) + column * Image::kChannels);
    }
  }
  return image;
}

}  // namespace engine
