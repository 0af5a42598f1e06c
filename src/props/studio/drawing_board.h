#pragma once

#include <vector>
#include "engine/animation/particle_system.h"
#include "engine/render/material.h"
#include "entities/simple.h"
#include "entities/unmovable.h"

namespace zorpa {

class IODrawingBoard;

/// The stamp that boards paint with. Each chalk gives it its own colour and size.
class Brush : public engine::Asset {
 public:
  static void Describe(engine::Schema<Brush>& schema);

  /// Readies the paint material for one dab. `spriteBounds` is the picture's least and greatest x.
  void UpdateBrush(Vector2 spriteBounds, Vector2 brushPosition, const engine::Matrix& trs) const;
  /// The dab is drawn out from here, so that a fast stroke is a line and not a row of dots.
  void SetStrokeStart(Vector2 position) const;
  void ToggleEraser(bool erases) const;

  Ref<engine::Material> paintMaterial;
  float brushScale = 1;  ///< A dab's width, in the picture's units.
  float brushRotation = 0;
  Ref<engine::Sprite> brushTexture;
  Color brushColor = engine::kWhite;
  float brushOpacity = 1;
};

/// Keeps the paint that lies over its node's picture, for this visit only.
class Paintable : public engine::Component {
 public:
  void Setup(Ref<IODrawingBoard> board);
  /// Adds the dab that the paint material describes.
  void UpdateSprite();

  Ref<engine::SpriteRenderer> PaintableRenderer() const { return renderer; }
  Ref<engine::Sprite> PaintableSprite() const;

 private:
  void CreateBufferTexture();
  void SetupMaterial() const;

  Ref<IODrawingBoard> spritePaint;
  Ref<engine::SpriteRenderer> renderer;
  /// A shader can't read what it writes, so the two take turns at holding the paint.
  Ref<engine::RenderTarget> bufferTex;
  Ref<engine::RenderTarget> spareTex;
};

/// A board that chalks paint on. Its picture is square, with its pivot at the centre.
class IODrawingBoard : public Unmovable<IObject> {
 public:
  static void Describe(engine::Schema<IODrawingBoard>& schema);

  void Init() override;
  /// One dab at a point of the world, drawn out from where the last one was.
  void StartPainting(Vector3 paintCanPos, bool isMultiColorBrush, Vector3 from);

  Ref<Brush> brush;
  Ref<engine::Material> spriteMaterial;
  Ref<engine::Material> paintMaterial;

 private:
  void UpdateActivePaintable(Ref<Paintable> paintableBoard, Vector3 paintCanPos,
                             bool isMultiColorBrush);
  Color GetMixedColor();
  void ChangeMixedColor();
  /// Blends the brush's colour on by a frame. True when it has reached the next one.
  bool ColorLerpComplete();

  Ref<Paintable> paintable;
  std::vector<Color> mixedColors{engine::kWhite};
  float mixedColorChangeTime = 1;  ///< Seconds.

  int currentMixedColorIndex = 0;
  float colorLerpDelta = 0;
  Color prevBrushColor;
  Color nextBrushColor;
};

/// A chalk, a spray or a sponge, which works on a board for as long as it is held over it.
class IOChalk : public IOSimple {
 public:
  static void Describe(engine::Schema<IOChalk>& schema);

  void Init() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  bool OnHover(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

 private:
  Vector3 Tip() const { return LocalPosition() + paintOffset; }

  Color color = engine::kWhite;
  float brushScale = 0.05f;
  Vector3 paintOffset{0};     ///< From its position to its tip.
  bool isMixedColor = false;  ///< It runs through the board's colours.
  bool isEraser = false;

  Ref<engine::ParticleSystem> vfxSprayEffect;
  Vector3 lastTip{0};
};

}  // namespace zorpa
