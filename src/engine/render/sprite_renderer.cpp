/*
 * Draws a sprite or a mask at its node, and works out the bounds of the renderer's picture. Both
 * classes use the sprite's own size until one is set, and draw nothing without a sprite. Bounds
 * and drawing take a flip from the same matrix, so they agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/schema.h"

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size);
}

Vector2 SpriteRenderer::Size() const { return size.value_or(sprite ? sprite->Size() : Vector2{0}); }

Matrix SpriteRenderer::Mirror() const {
  Matrix mirror{1};
  if (flipX) mirror[0][0] = -1;
  return mirror;
}

Rect SpriteRenderer::LocalBounds() const { return PictureBounds().value_or(Rect{}); }

std::optional<Rect> SpriteRenderer::PictureBounds() const {
  if (!sprite) return std::nullopt;
  const Rect bounds = sprite->BoundsAt(Size());
  // Negating x swaps the sides: a picture from x = -1 to 3 spans -3 to 1.
  return flipX ? bounds.Transformed(Mirror()) : bounds;
}

Rect SpriteRenderer::Bounds() const { return LocalBounds().Transformed(Owner().LocalToWorld()); }

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite || color.a <= 0) return;
  if (flipX) painter.SetTransform(Owner().LocalToWorld() * Mirror());
  // Unflipped bounds, as the transform already mirrors; `PictureBounds()` here would flip twice.
  painter.DrawSprite(*sprite, sprite->BoundsAt(Size()), color, drawMode);
}

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
  schema.Field("sprite", &SpriteMask::sprite)
      .Field("size", &SpriteMask::size)
      .Field("maskChannel", &SpriteMask::maskChannel);
}

void SpriteMask::Draw(Painter& painter) const {
  if (!sprite) return;
  painter.SetTransform(Owner().LocalToWorld());
  // A set size alone makes the mask sliced.
  painter.DrawSprite(*sprite, sprite->BoundsAt(size.value_or(sprite->Size())), kWhite,
                     size ? DrawMode::Sliced : DrawMode::Simple);
}

}  // namespace engine
