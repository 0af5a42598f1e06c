#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pack {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Pixels as cairo keeps them: premultiplied ARGB words, top row first.
struct Picture {
  Picture(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

  uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  /// The smallest rectangle around whatever is not clear; empty when all is.
  PixelRect Ink() const;
  Picture Crop(PixelRect area) const;
  void SavePng(const std::filesystem::path& file);

  int width;
  int height;
  std::vector<uint32_t> pixels;
};

/// Lays pictures out on pages. Pages are small, so that showing one sprite loads few others.
struct Atlas {
  struct Place {
    int page;
    PixelRect area;
  };

  explicit Atlas(const std::vector<Picture>& pictures);

  std::vector<Picture> pages;
  /// In the order of the pictures.
  std::vector<Place> places;
};

}  // namespace pack
