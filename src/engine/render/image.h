#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Pixels in memory: 8-bit RGBA, not premultiplied, top row first.
class Image {
 public:
  static constexpr int kMaxSide = 8192;
  static constexpr int kChannels = 4;

  /// Throws for a side outside 1..`kMaxSide`.
  Image(int width, int height, Color fill = kClear);

  /// Nothing, and a log line, for bytes that are corrupt or would make an oversized image.
  static std::optional<Image> FromPng(std::string_view bytes, int maxSide = kMaxSide);
  /// 24-bit when every pixel is opaque.
  std::string ToPng() const;
  /// The same, written to `file` as it is encoded. An opaque picture loses its alpha in place, so
  /// nothing of its size is taken beside it, and what is left of it is of no use. False when it
  /// can't be written.
  bool WritePng(std::FILE* file) &&;

  int Width() const { return width; }
  int Height() const { return height; }
  /// From the top left. Throws outside the image.
  Color Pixel(int x, int y) const;
  Image Crop(int left, int top, int cropWidth, int cropHeight) const;
  /// Drops the alpha channel, as a photo has none.
  void MakeOpaque();
  /// Makes it no wider and no higher than `side`, keeping its shape. Each new pixel is the mean of
  /// those it covers, weighted by their opacity so that clear pixels darken no edge.
  void ShrinkToFit(int side);
  /// Puts `rows`, as wide as this, over its own from the row `top` down. Throws where it doesn't
  /// fit.
  void Paste(const Image& rows, int top);

  std::uint8_t* Row(int y) { return &bytes[std::size_t(y) * width * kChannels]; }
  const std::uint8_t* Row(int y) const { return &bytes[std::size_t(y) * width * kChannels]; }

 private:
  bool IsOpaque() const;

  int width;
  int height;
  std::vector<std::uint8_t> bytes;
};

}  // namespace engine
