#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

struct _TTF_Font;

namespace engine {

/// An installed font at one size in pixels.
class Typeface {
 public:
  /// Opened at the first call. Throws when the file is not installed.
  static const Typeface& Get(const std::string& fileName, int pixels);

  Typeface(const std::string& fileName, int pixels);
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  /// From the top of a rendered line to its baseline.
  int Ascent() const;
  int Width(const std::string& line) const;
  /// Breaks at new lines and spaces, and inside a word only when it is wider than `width` alone.
  std::vector<std::string> Wrap(std::string_view text, float width) const;
  /// White glyphs; nothing for a line without any.
  std::optional<Image> Render(const std::string& line) const;

 private:
  _TTF_Font* font = nullptr;
};

/// The bytes of UTF-8 text, cut after that many characters.
std::string_view FirstCharacters(std::string_view text, int count);
int CharacterCount(std::string_view text);

}  // namespace engine
