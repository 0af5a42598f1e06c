/*
 * Opens installed fonts through SDL_ttf, breaks text into lines with them and renders each line to
 * an image. Get is the shared way in: it keeps one Typeface for each file name and pixel size, and
 * the constructor looks the file up by name. The character helpers at the end translate between
 * SDL_ttf's counts of characters and the bytes of UTF-8.
 */
#include "engine/ui/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/app_static.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A map's entries stay where they are, so references from Get remain valid while other sizes are
// added.
AppStatic<std::map<std::pair<std::string, int>, Typeface>> typefaces;
AppStatic<std::map<std::string, fs::path>> fontFiles;

fs::path FindInstalled(const std::string& fileName) {
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code ignored;
    // With the error code, a folder that does not exist gives an empty range, and the search goes
    // on to the next. The first match wins.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
      if (entry.path().filename() == fileName) return entry.path();
    }
  }
  throw std::runtime_error("the font " + fileName + " is not installed");
}

// Bytes after the first of a UTF-8 character have the form 10xxxxxx. "é" is C3 A9: C3 starts it,
// A9 does not.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

const Typeface& Typeface::Get(const std::string& fileName, int pixels) {
  // Builds the typeface in place, as it cannot be copied, and only for a new key. If the
  // constructor throws, no entry is left behind.
  return typefaces->try_emplace({fileName, pixels}, fileName, pixels).first->second;
}

Typeface::Typeface(const std::string& fileName, int pixels) {
  fs::path& file = (*fontFiles)[fileName];
  // A failed search leaves the path empty, so the next attempt searches again.
  if (file.empty()) file = FindInstalled(fileName);
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  font = TTF_OpenFont(file.c_str(), pixels);
  if (!font) {
    // SDL_ttf counts its initialisations, and each Typeface holds one. The destructor does not run
    // when the constructor throws, so it is given back here.
    TTF_Quit();
    throw std::runtime_error("cannot read the font " + file.string());
  }
  // Hinting would make a line's width depend on the size that it is rendered at.
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
}

Typeface::~Typeface() {
  TTF_CloseFont(font);
  TTF_Quit();
}

int Typeface::Ascent() const { return TTF_FontAscent(font); }

int Typeface::Width(const std::string& line) const {
  int width = 0;
  TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
  return width;
}

std::vector<std::string> Typeface::Wrap(std::string_view text, float width) const {
  std::vector<std::string> lines;
  while (true) {
    const std::string paragraph(text.substr(0, text.find('\n')));
    int fitting = 0;
    // `fitting` counts characters, which the next line turns into bytes. At least one is taken, so
    // that a very narrow width still makes progress.
    TTF_MeasureUTF8(font, paragraph.c_str(), std::max(int(width), 1), nullptr, &fitting);
    std::size_t end = FirstCharacters(paragraph, std::max(fitting, 1)).size();
    // Goes back to the last space at or before the cut; without one, the word itself is cut. If
    // "one two" fits up to "one t", end goes from 5 to 3, the line is "one" and "two" remains.
    if (end < paragraph.size()) end = std::min(end, paragraph.rfind(' ', end));
    lines.push_back(paragraph.substr(0, end));
    if (end == text.size()) return lines;
    // The space or new line at a break belongs to neither line. Text that ends in a new line
    // therefore yields an empty last line.
    text.remove_prefix(text[end] == ' ' || text[end] == '\n' ? end + 1 : end);
  }
}

std::optional<Image> Typeface::Render(const std::string& line) const {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs(
      TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}), &SDL_FreeSurface);
  if (!glyphs || glyphs->w < 1 || glyphs->h < 1) return std::nullopt;
  // A line wider than the largest image loses its right end.
  Image image(std::min(glyphs->w, Image::kMaxSide), glyphs->h);
  SDL_ConvertPixels(image.Width(), image.Height(), glyphs->format->format, glyphs->pixels,
                    glyphs->pitch, SDL_PIXELFORMAT_RGBA32, image.Row(0),
                    image.Width() * Image::kChannels);
  return image;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Stops at the start of the first character too many, so none is split: two characters of
    // "né!" are three bytes. A count of zero or less gives nothing.
    if (StartsCharacter(text[i]) && count-- <= 0) return text.substr(0, i);
  }
  return text;
}

int CharacterCount(std::string_view text) {
  return int(std::ranges::count_if(text, StartsCharacter));
}

}  // namespace engine
