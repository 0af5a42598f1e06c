/*
 * Makes sprites from areas of page images, with one page shared by all sprites that name the same
 * file. Loading a sprite looks its pages up in a common table, whose textures are given functions
 * that read the file. A sprite built from a texture in code has an empty `file`, which is how the
 * other methods know to use the whole page.
 */
#include "engine/render/sprite.h"

#include <fstream>

#include "engine/core/app_static.h"
#include "engine/core/files.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// Sprites refer to these textures directly, which works because a map leaves its elements in place
// as it grows.
AppStatic<std::map<std::string, Texture>> pages;

Image ReadPage(const std::filesystem::path& file) {
  std::optional<Image> image = Image::FromPng(ReadFile(file).value_or(""));
  if (!image) throw ContentError("cannot read " + file.string());
  return std::move(*image);
}

/// From the header alone, which is much quicker than decoding; nothing when it is no PNG file.
glm::ivec2 MeasurePage(const std::filesystem::path& file) {
  constexpr std::size_t kSignature = 8;
  // After the signature come the first chunk's length and name, then the width and the height, at
  // four bytes each.
  constexpr std::size_t kHeader = kSignature + 16;
  std::string start(kHeader, '\0');
  // A file that cannot be opened leaves the zeros in place, and the test below turns them down.
  std::ifstream(file, std::ios::binary).read(start.data(), kHeader);
  if (!start.starts_with("\x89PNG\r\n\x1a\n") || start.substr(kSignature + 4, 4) != "IHDR")
    return {};
  const auto number = [&](std::size_t at) {
    std::uint32_t value = 0;
    // PNG stores the highest byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | std::uint8_t(start[i]);
    // Capped just above the limit, an enormous value still counts as too large but cannot turn
    // negative as an int.
    return int(std::min<std::uint32_t>(value, Image::kMaxSide + 1));
  };
  return {number(kSignature + 8), number(kSignature + 12)};
}

// Areas count down from the top and uvs up from the bottom, so the two y edges swap. On a page 100
// pixels high, 10 to 30 becomes 0.7 to 0.9.
Rect UvOf(const Rect& area, const Texture& page) {
  const Vector2 pixels = page.Size();
  return {{area.min.x / pixels.x, 1 - area.max.y / pixels.y},
          {area.max.x / pixels.x, 1 - area.min.y / pixels.y}};
}

}  // namespace

void Sprite::Describe(Schema<Sprite>& schema) {
  schema.Field("file", &Sprite::file)
      .Field("area", &Sprite::area)
      .Field("size", &Sprite::size)
      .Field("pivot", &Sprite::pivot)
      .Field("borderMin", &Sprite::borderMin)
      .Field("borderMax", &Sprite::borderMax)
      .Field("tile", &Sprite::tile)
      .Field("sharpFile", &Sprite::sharpFile)
      .Field("sharpArea", &Sprite::sharpArea);
}

// `area` is declared before `size` and so is set first, as `size` is derived from it.
Sprite::Sprite(Ref<Texture> texture, Vector2 pivot, float pixelsPerUnit, Ref<Texture> sharp)
    : area{{0, 0}, texture->Size()},
      size(area.max / pixelsPerUnit),
      pivot(pivot),
      page(texture),
      sharpPage(sharp) {}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Vector2 pivot, float pixelsPerUnit,
                           Ref<Texture> sharp) {
  return MakeAsset<Sprite>(texture, texture, pivot, pixelsPerUnit, sharp);
}

void Sprite::OnLoaded() {
  const auto pageOf = [this](const std::string& name, bool isSharp) {
    const std::filesystem::path path = BundleFile(name);
    // A sharp page is drawn only enlarged, as in a photo, which lays the whole room out at once.
    std::function<glm::ivec2()> measure;
    if (isSharp) measure = [path] { return MeasurePage(path); };
    // A path that is already in the table keeps its texture, and the functions passed here are
    // then dropped.
    return &pages
                ->try_emplace(
                    path, [path] { return ReadPage(path); }, measure)
                .first->second;
  };
  page = pageOf(file, false);
  if (!sharpFile.empty()) sharpPage = pageOf(sharpFile, true);
}

Ref<Texture> Sprite::GetTexture() const {
  if (file.empty()) return page;
  // Made at the first request and kept, so later calls share one texture.
  if (!alone) {
    alone = std::make_unique<Texture>([this] {
      return page->ToImage().Crop(area.min.x, area.min.y, area.Width(), area.Height());
    });
    alone->repeats = tile;
    // With this, the `_Size` that a shader receives for the texture has the sprite's own width:
    // the pixels cancel out and `size.x` is left.
    alone->pixelsPerUnit = area.Width() / size.x;
  }
  return alone.get();
}

Rect Sprite::PageUv() const {
  if (file.empty()) return {{0, 0}, {1, 1}};
  return UvOf(area, *page);
}

Rect Sprite::SharpPageUv() const {
  if (file.empty() || !sharpPage) return PageUv();
  return UvOf(sharpArea, *sharpPage);
}

}  // namespace engine
