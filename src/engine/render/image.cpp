/*
 * Holds RGBA pixels in memory, converts them to and from PNG through libpng's simplified API, and
 * crops, pastes and shrinks them. Rows lie in one vector without padding, so Paste can copy them
 * as a block and libpng can take a row stride of 0. The constructor checks the sides before it
 * allocates, and Crop and FromPng build their results through it. Unreadable PNG data gives an
 * empty result, whereas arguments out of range throw.
 */
#include "engine/render/image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

// Serves both as the offset of alpha within a pixel and as the number of colour channels before
// it.
constexpr int kAlpha = 3;
constexpr std::uint8_t kFull = 255;
/// Keeps a small file from claiming a quarter of a gigabyte.
constexpr std::size_t kMaxDecodedPixels = std::size_t{4096} * 4096;

// Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float value) { return std::lround(Clamp01(value) * kFull); }

std::nullopt_t Refuse(std::string_view reason) {
  LogWarning("Cannot read a PNG image: {}", reason);
  return std::nullopt;
}

}  // namespace

Image::Image(int width, int height, Color fill) : width(width), height(height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
    throw std::invalid_argument(fmt::format("an image cannot be {}x{}", width, height));
  }
  bytes.resize(std::size_t(width) * height * kChannels);
  if (fill == kClear) return;
  const std::uint8_t pixel[] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (std::size_t i = 0; i < bytes.size(); i += kChannels) {
    std::memcpy(&bytes[i], pixel, kChannels);
  }
}

std::optional<Image> Image::FromPng(std::string_view bytes, int maxSide) {
  png_image png{.version = PNG_IMAGE_VERSION};
  // Frees libpng's state on every way out, including an exception from the Image constructor.
  const ScopeExit release([&] { png_image_free(&png); });
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return Refuse(png.message);
  }
  // Only the header has been read here, so a refusal costs no pixel memory. An 8192x8192 image
  // passes the default side limit, but its 67,108,864 pixels exceed the 16,777,216 allowed.
  if (std::max(png.width, png.height) > unsigned(maxSide) ||
      std::size_t(png.width) * png.height > kMaxDecodedPixels) {
    return Refuse("it is too large");
  }
  // Has libpng convert whatever the file holds to the four channels that Row expects.
  png.format = PNG_FORMAT_RGBA;
  Image image(png.width, png.height);
  if (!png_image_finish_read(&png, nullptr, image.Row(0), 0, nullptr)) return Refuse(png.message);
  return image;
}

std::string Image::ToPng() const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(width),
                .height = png_uint_32(height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  std::vector<std::uint8_t> rgb;
  if (IsOpaque()) {
    png.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(png));
    for (std::size_t from = 0, to = 0; to < rgb.size(); from += kChannels, to += kAlpha) {
      std::memcpy(&rgb[to], &bytes[from], kAlpha);
    }
  }
  // An upper bound that depends on the format, so it comes after the choice of RGB. The write
  // replaces size with the length really used, to which the string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string encoded(size, '\0');
  const std::uint8_t* pixels = rgb.empty() ? bytes.data() : rgb.data();
  if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels, 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  encoded.resize(size);
  encoded.shrink_to_fit();
  return encoded;
}

bool Image::WritePng(std::FILE* file) && {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(width),
                .height = png_uint_32(height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (IsOpaque()) {
    png.format = PNG_FORMAT_RGB;
    for (std::size_t from = 0, to = 0; from < bytes.size(); from += kChannels, to += kAlpha) {
      // Source and destination overlap, hence memmove: the second pixel goes from bytes 4..6 to
      // 3..5. Going forwards is safe for the data, as the write position never passes the read
      // position.
      std::memmove(&bytes[to], &bytes[from], kAlpha);
    }
  }
  return png_image_write_to_stdio(&png, file, 0, bytes.data(), 0, nullptr) != 0;
}

Color Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("no such pixel");
  const std::uint8_t* pixel = Row(y) + x * kChannels;
  const auto channel = [&](int index) { return float(pixel[index]) / kFull; };
  return {channel(0), channel(1), channel(2), channel(kAlpha)};
}

Image Image::Crop(int left, int top, int cropWidth, int cropHeight) const {
  Image part(cropWidth, cropHeight);
  // Comparing with the difference avoids overflow in left + cropWidth. At width 100 and cropWidth
  // 40, left may be at most 60; a crop wider than the image makes the difference negative and
  // always fails.
  if (left < 0 || top < 0 || left > width - cropWidth || top > height - cropHeight) {
    throw std::out_of_range("the crop leaves the image");
  }
  for (int y = 0; y < cropHeight; ++y) {
    std::memcpy(part.Row(y), Row(top + y) + left * kChannels, cropWidth * kChannels);
  }
  return part;
}

void Image::MakeOpaque() {
  for (std::size_t i = kAlpha; i < bytes.size(); i += kChannels) bytes[i] = kFull;
}

void Image::ShrinkToFit(int side) {
  if (std::max(width, height) <= side) return;
  const double scale = double(side) / std::max(width, height);
  // The longer side becomes `side`, and the shorter is kept at 1 or more: 1000x2 shrunk to 100
  // would otherwise round to a height of 0.
  Image small(std::max(1, int(std::lround(width * scale))),
              std::max(1, int(std::lround(height * scale))));
  // The columns of this image that each new column covers.
  std::vector<int> columnStart(small.width + 1);
  // Shrinking 10 columns to 4 gives the starts 0, 2, 5, 7, 10. The spans leave no gap and, as the
  // image never grows, none is empty, so `covered` can't be 0.
  for (int x = 0; x <= small.width; ++x) columnStart[x] = x * width / small.width;
  std::vector<std::uint64_t> sums(std::size_t(small.width) * kChannels);
  for (int y = 0; y < small.height; ++y) {
    const int top = y * height / small.height;
    const int bottom = (y + 1) * height / small.height;
    std::ranges::fill(sums, 0);
    for (int row = top; row < bottom; ++row) {
      const std::uint8_t* pixel = Row(row);
      for (int x = 0; x < small.width; ++x) {
        std::uint64_t* sum = &sums[std::size_t(x) * kChannels];
        // The pixel pointer isn't reset between new columns, because each span starts where the
        // last one ended.
        for (int column = columnStart[x]; column < columnStart[x + 1];
             ++column, pixel += kChannels) {
          const unsigned alpha = pixel[kAlpha];
          for (int i = 0; i < kAlpha; ++i) sum[i] += pixel[i] * alpha;
          sum[kAlpha] += alpha;
        }
      }
    }
    std::uint8_t* out = small.Row(y);
    for (int x = 0; x < small.width; ++x, out += kChannels) {
      const std::uint64_t* sum = &sums[std::size_t(x) * kChannels];
      const std::uint64_t covered =
          std::uint64_t(bottom - top) * (columnStart[x + 1] - columnStart[x]);
      // Adding half the divisor rounds to nearest. An opaque red pixel and a clear one give red
      // 65025 / 255 = 255 and alpha 255 / 2, rounded to 128. Where all are clear the alpha sum is
      // 0, so the division is skipped.
      for (int i = 0; i < kAlpha; ++i)
        out[i] = sum[kAlpha] ? (sum[i] + sum[kAlpha] / 2) / sum[kAlpha] : 0;
      out[kAlpha] = (sum[kAlpha] + covered / 2) / covered;
    }
  }
  *this = std::move(small);
}

void Image::Paste(const Image& rows, int top) {
  if (rows.width != width || top < 0 || top + rows.height > height) {
    throw std::invalid_argument(fmt::format("{}x{} rows do not fit at row {} of a {}x{} image",
                                            rows.width, rows.height, top, width, height));
  }
  // Equal widths and unpadded rows make this one block copy, starting at byte top * width * 4.
  std::ranges::copy(rows.bytes, bytes.begin() + std::ptrdiff_t(top) * width * kChannels);
}

bool Image::IsOpaque() const {
  for (std::size_t i = kAlpha; i < bytes.size(); i += kChannels) {
    if (bytes[i] != kFull) return false;
  }
  return true;
}

}  // namespace engine
