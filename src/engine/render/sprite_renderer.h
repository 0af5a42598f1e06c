#pragma once

#include "engine/collision/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite with its pivot on the node.
class SpriteRenderer : public Renderer, public Picture {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value) { sprite = value; }
  /// Multiplies the picture.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  void SetDrawMode(DrawMode value) { drawMode = value; }
  /// The drawn size in the node's own units: the sprite's, until one is set. A set size stays when
  /// the sprite changes.
  Vector2 Size() const;
  void SetSize(Vector2 value) { size = value; }

  Rect LocalBounds() const override;
  /// In the world; a point while there is no sprite.
  Rect Bounds() const;

  void Draw(Painter& painter) override;
  std::optional<Rect> CullingBounds() const override { return Bounds(); }
  const Sprite* ShadedSprite() const override { return sprite.Get(); }
  std::optional<Rect> PictureBounds() const override;

 private:
  Matrix Mirror() const;

  Ref<Sprite> sprite;
  Color color = kWhite;
  bool flipX = false;
  DrawMode drawMode = DrawMode::Simple;
  std::optional<Vector2> size;
};

/// Unseen itself, the solid part of its sprite shows or hides the renderers that ask to be masked:
/// those anywhere inside its own sorting group, or all when it is in none. Masks add up.
class SpriteMask final : public Component {
 public:
  static void Describe(Schema<SpriteMask>& schema);

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value) { sprite = value; }
  /// Keeps unrelated masks apart: see `Renderer::MaskChannel`.
  int MaskChannel() const { return maskChannel; }

  void Draw(Painter& painter) const;

 private:
  Ref<Sprite> sprite;
  std::optional<Vector2> size;  ///< Slices the sprite to this size.
  int maskChannel = 0;
};

}  // namespace engine
