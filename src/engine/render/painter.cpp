#include "engine/render/painter.h"

#include <algorithm>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Finer tiles than this are stretched instead: they could not be seen, only waited for.
constexpr float kMaxTilesAcross = 256;
/// Beyond this many device pixels to one of its own, a picture looks soft.
constexpr float kMostPixelsPerTexel = 1.1f;

/// A stretch along one axis, and the fractions of the picture that it shows.
struct Band {
  float from;
  float to;
  float pictureFrom;
  float pictureTo;
};

std::vector<Band> Bands(const Sprite& sprite, const Rect& area, int axis, DrawMode mode,
                        float scale) {
  const float from = area.min[axis];
  const float to = area.max[axis];
  const float size = sprite.Size()[axis];
  const float low = sprite.BorderMin()[axis];
  const float high = sprite.BorderMax()[axis];
  if (to <= from) return {};
  // Borders that don't fit shrink until they meet.
  const float borderScale = low + high > 0 ? std::min(scale, (to - from) / (low + high)) : 0;
  const Band middle{from + low * borderScale, to - high * borderScale, low / size, 1 - high / size};
  const float tile = (size - low - high) * scale;

  std::vector<Band> bands;
  if (low > 0) bands.push_back({from, middle.from, 0, middle.pictureFrom});
  if (high > 0) bands.push_back({middle.to, to, middle.pictureTo, 1});
  if (mode == DrawMode::Sliced || middle.to - middle.from >= tile * kMaxTilesAcross) {
    bands.push_back(middle);
    return bands;
  }
  for (int i = 0; middle.from + i * tile < middle.to; ++i) {
    const float start = middle.from + i * tile;
    const float end = std::min(middle.from + (i + 1) * tile, middle.to);
    bands.push_back({start, end, middle.pictureFrom,
                     Lerp(middle.pictureFrom, middle.pictureTo, (end - start) / tile)});
  }
  return bands;
}

bool IsEnlarged(const Sprite& sprite, const Rect& area, DrawMode mode, float pixelsPerLocalUnit) {
  // Stretched as a whole, its pixels grow with the area; otherwise with the scale alone.
  const float shownWidth = mode == DrawMode::Simple ? area.Width() : sprite.Size().x;
  const float ownPixels = sprite.PixelsPerUnit() * sprite.Size().x;
  return shownWidth * pixelsPerLocalUnit > kMostPixelsPerTexel * ownPixels;
}

}  // namespace

Quad Corners(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

void Painter::DrawRect(const Texture* texture, const Rect& area, Color color, const Rect& uv) {
  DrawQuad(texture, Corners(area), Corners(uv), color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, Color color, DrawMode mode,
                         float scale) {
  const Texture* page = sprite.Page().Get();
  if (!page) return;
  Rect uv = sprite.PageUv();
  if (sprite.SharpPage() && IsEnlarged(sprite, area, mode, PixelsPerLocalUnit())) {
    page = sprite.SharpPage().Get();
    uv = sprite.SharpPageUv();
  }
  if (mode == DrawMode::Simple) return DrawRect(page, area, color, uv);
  const std::vector<Band> columns = Bands(sprite, area, 0, mode, scale);
  for (const Band& row : Bands(sprite, area, 1, mode, scale)) {
    for (const Band& column : columns) {
      DrawRect(page, {{column.from, row.from}, {column.to, row.to}}, color,
               {uv.min + uv.Size() * Vector2{column.pictureFrom, row.pictureFrom},
                uv.min + uv.Size() * Vector2{column.pictureTo, row.pictureTo}});
    }
  }
}

}  // namespace engine
