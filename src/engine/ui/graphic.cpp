/*
 * Turns sprites, textures and plain colours into painter calls inside the area that a
 * GraphicContext gives. UiImage takes the first way that fits: the sprite at its own size, sliced,
 * as one rectangle, or as radial parts. RawImage draws its texture whole or cropped to the area's
 * shape. Radial parts are worked out once on the unit square, then laid over both the area and the
 * texture.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// Slices end at multiples of 1/8 turn, so the square's corners, at 1/8, 3/8, 5/8 and 7/8, are
// slice ends. With 4 slices the straight outer edges would cut the corners off.
constexpr int kRadialSlices = 8;

/// The largest rectangle of that shape in the middle of `area`.
Rect FitInside(const Rect& area, Vector2 shape) {
  // Just the ratio of `shape` counts. A 200x100 area and a 50x50 shape give scales 4 and 2; the
  // smaller one makes the result 100x100.
  const Vector2 scale = area.Size() / shape;
  return Rect::Around(area.Center(), shape * std::min(scale.x, scale.y));
}

/// Where a clock's hand meets the rim of the unit square after a share of a turn.
Vector2 OnRim(float turn) {
  const Vector2 hand{std::sin(glm::radians(360 * turn)), std::cos(glm::radians(360 * turn))};
  // Dividing by the longer coordinate pushes the hand out to the rim: 1/8 of a turn, about (0.71,
  // 0.71), lands on the corner (1, 1).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

/// The parts of the unit square that a fill shows.
std::vector<Quad> RadialSlices(float amount) {
  std::vector<Quad> slices;
  // An amount of 0.3 gives 2.4 slices, so i runs from 0 to 2 and the last slice ends at 0.3
  // instead of 3/8. An amount of 0 gives none.
  for (int i = 0; float(i) < amount * kRadialSlices; ++i) {
    const Vector2 end = OnRim(std::min(float(i + 1) / kRadialSlices, amount));
    // The last point is doubled, which makes the quad a triangle from the centre.
    slices.push_back({Vector2{0.5f}, OnRim(float(i) / kRadialSlices), end, end});
  }
  return slices;
}

Quad Within(const Rect& rect, Quad shares) {
  for (Vector2& point : shares) point = rect.min + rect.Size() * point;
  return shares;
}

}  // namespace

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::color)
      .Field("blocksPointers", &Graphic::blocksPointers)
      .Requires<RectTransform>();
}

void UiImage::Describe(Schema<UiImage>& schema) {
  schema.Field("sprite", &UiImage::sprite)
      .Field("preserveAspect", &UiImage::preserveAspect)
      .Field("atPivot", &UiImage::atPivot)
      .Field("borderScale", &UiImage::borderScale)
      .Field("fill", &UiImage::fill)
      .Field("fillAmount", &UiImage::fillAmount);
}

void UiImage::Draw(const GraphicContext& context) {
  if (sprite && atPivot) {
    // The rectangle's area, the fill and `preserveAspect` play no part here.
    const Rect bounds = sprite->BoundsAt(sprite->Size() * context.spriteScale);
    return context.painter.DrawSprite(*sprite, bounds, context.color);
  }
  const bool sliced = sprite && sprite->BorderMin() + sprite->BorderMax() != Vector2{0};
  if (sliced && fill == FillMethod::None) {
    return context.painter.DrawSprite(*sprite, context.area, context.color, DrawMode::Sliced,
                                      context.spriteScale * borderScale);
  }
  // A sprite with borders and a radial fill gets here too; it is stretched over the whole area,
  // unsliced.
  const bool keepsShape = sprite && preserveAspect && !sliced;
  const Rect area = keepsShape ? FitInside(context.area, sprite->Size()) : context.area;
  const Texture* page = sprite ? sprite->Page().Get() : nullptr;
  const Rect uv = sprite ? sprite->PageUv() : kWholeTexture;
  if (fill == FillMethod::None) return context.painter.DrawRect(page, area, context.color, uv);
  for (const Quad& part : RadialSlices(fillAmount)) {
    // The same shares cut the area and the texture, so the picture stays still while the fill
    // uncovers it.
    context.painter.DrawQuad(page, Within(area, part), Within(uv, part), context.color);
  }
}

void RawImage::Describe(Schema<RawImage>& schema) {
  schema.Field("texture", &RawImage::texture).Field("cover", &RawImage::cover);
}

void RawImage::Draw(const GraphicContext& context) {
  // An empty area would make `FitInside` divide by zero when covering.
  if (!texture || context.area.Width() <= 0 || context.area.Height() <= 0) return;
  // A 200x100 area with a 100x100 texture gives the shape (2, 1), so the full width and the middle
  // half of the height show.
  const Rect uv =
      cover ? FitInside(kWholeTexture, context.area.Size() / texture->Size()) : kWholeTexture;
  context.painter.DrawRect(texture.Get(), context.area, context.color, uv);
}

}  // namespace engine
