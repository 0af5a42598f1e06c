#pragma once

#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// What a canvas hands a graphic to draw with. The painter has the node's transform.
struct GraphicContext {
  Painter& painter;
  Rect area;
  Color color;        ///< The graphic's own, faded by the groups above it.
  float spriteScale;  ///< The canvas's units per world unit of a sprite.
};

/// Something that a canvas draws in a rectangle.
class Graphic : public Component {
 public:
  static void Describe(Schema<Graphic>& schema);

  Ref<RectTransform> GetRect() const { return GetComponent<RectTransform>(); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  /// It takes pointers even though its node has no handler, as a panel does.
  bool BlocksPointers() const { return blocksPointers; }

  virtual void Draw(const GraphicContext& context) = 0;

 protected:
  Color color = kWhite;

 private:
  bool blocksPointers = false;
};

enum class FillMethod {
  None,
  Radial,  ///< Clockwise from the top.
};

/// A sprite in a rectangle, sliced when it has borders; without a sprite, plain colour.
class UiImage final : public Graphic {
 public:
  static void Describe(Schema<UiImage>& schema);

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value) { sprite = value; }
  /// The share that shows, 0..1, when it has a fill method.
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }

  void Draw(const GraphicContext& context) override;

 private:
  Ref<Sprite> sprite;
  bool preserveAspect = true;
  /// Drawn at its own size with its pivot on the node, so that the parts of a figure line up.
  bool atPivot = false;
  float borderScale = 1;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
};

/// A texture in a rectangle; nothing without one.
class RawImage final : public Graphic {
 public:
  static void Describe(Schema<RawImage>& schema);

  Ref<Texture> GetTexture() const { return texture; }
  void SetTexture(Ref<Texture> value) { texture = value; }

  void Draw(const GraphicContext& context) override;

 private:
  Ref<Texture> texture;
  bool cover = false;  ///< Keeps the picture's shape by cropping it.
};

}  // namespace engine
