/*
 * Lets chalks paint on a board's picture through a shader. While a chalk hovers, it loads the
 * shared brush and asks the board for a dab; the board turns world points into the picture's
 * space, the brush copies its values into the paint material, and the Paintable blits the result
 * into its paint texture. The blit sees what the material holds at that moment, so this order
 * matters. Brush and board each refer to a paint material, and a dab arrives when both refer to
 * the same one.
 */
#include "props/studio/drawing_board.h"

#include <glm/gtc/matrix_transform.hpp>
#include "engine/core/random.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "props/base/effects.h"

namespace zorpa {

void Brush::Describe(engine::Schema<Brush>& schema) {
  schema.Field("paintMaterial", &Brush::paintMaterial)
      .Field("brushScale", &Brush::brushScale)
      .Field("brushRotation", &Brush::brushRotation)
      .Field("brushTexture", &Brush::brushTexture)
      .Field("brushColor", &Brush::brushColor)
      .Field("brushOpacity", &Brush::brushOpacity);
}

void Brush::UpdateBrush(Vector2 spriteBounds, Vector2 brushPosition,
                        const engine::Matrix& trs) const {
  engine::PropertyBlock& properties = paintMaterial->Properties();
  properties.SetMatrix("_TRSMatrix", trs);
  properties.SetColor("_BrushColor", brushColor);
  properties.SetTexture("_BrushTex", brushTexture->GetTexture());
  properties.SetVector("_SpriteBounds", {spriteBounds, 0, 0});
  properties.SetVector("_BrushPosition", {brushPosition, 0, 0});
  properties.SetFloat("_BrushScale", brushScale);
  properties.SetFloat("_BrushRotation", brushRotation);
  properties.SetFloat("_BrushOpacity", brushOpacity);
}

void Brush::SetStrokeStart(Vector2 position) const {
  paintMaterial->Properties().SetVector("_StrokeStart", {position, 0, 0});
}

void Brush::ToggleEraser(bool erases) const {
  paintMaterial->Properties().SetFloat("_UseEraser", erases ? 1 : 0);
}

// Each step needs the one before: the buffers take their size from the renderer's sprite, and the
// material binds the buffer just made as its overlay.
void Paintable::Setup(Ref<IODrawingBoard> board) {
  spritePaint = board;
  renderer = GetComponent<engine::SpriteRenderer>();
  CreateBufferTexture();
  SetupMaterial();
}

Ref<engine::Sprite> Paintable::PaintableSprite() const { return renderer->GetSprite(); }

void Paintable::CreateBufferTexture() {
  const Ref<engine::Texture> picture = PaintableSprite()->GetTexture();
  for (Ref<engine::RenderTarget>* target : {&bufferTex, &spareTex}) {
    *target = engine::MakeAsset<engine::RenderTarget>(this, picture->Width(), picture->Height(),
                                                      engine::Filter::Point);
  }
}

void Paintable::SetupMaterial() const {
  renderer->SetMaterial(spritePaint->spriteMaterial);
  engine::PropertyBlock& properties = renderer->Properties();
  properties.SetTexture("_MainTex", PaintableSprite()->GetTexture());
  properties.SetTexture("_OverlayTex", bufferTex);
  properties.SetFloat("_BaseOpacity", 1);
  properties.SetFloat("_OverlayOpacity", 1);
  properties.SetFloat("_BorderOpacity", 0);
}

void Paintable::UpdateSprite() {
  const Ref<engine::Material> paint = spritePaint->paintMaterial;
  paint->Properties().SetTexture("_BufferTex", bufferTex);
  // The old paint plus the new dab goes into the spare, and the swap makes that the current paint.
  // The overlay must then be bound again, or the renderer would go on showing the texture from
  // before the dab.
  engine::Blit(*bufferTex, *spareTex, paint.Get());
  std::swap(bufferTex, spareTex);
  renderer->Properties().SetTexture("_OverlayTex", bufferTex);
}

void IODrawingBoard::Describe(engine::Schema<IODrawingBoard>& schema) {
  schema.Field("brush", &IODrawingBoard::brush)
      .Field("spriteMaterial", &IODrawingBoard::spriteMaterial)
      .Field("paintMaterial", &IODrawingBoard::paintMaterial)
      .Field("paintable", &IODrawingBoard::paintable)
      .Field("mixedColors", &IODrawingBoard::mixedColors)
      .Field("mixedColorChangeTime", &IODrawingBoard::mixedColorChangeTime);
}

void IODrawingBoard::Init() {
  id = ID::DRAWINGBOARD;
  paintable->Setup(this);
  // GetMixedColor steps on before it reads, and wraps at the end of the list, which must not be
  // empty. With three colours and a draw of 1, the brush starts at colour 2 and blends towards 3 %
  // 3 = 0.
  currentMixedColorIndex = engine::Random::Range(0, static_cast<int>(mixedColors.size()));
  brush->brushColor = GetMixedColor();
  ChangeMixedColor();
}

void IODrawingBoard::StartPainting(Vector3 paintCanPos, bool isMultiColorBrush, Vector3 from) {
  brush->SetStrokeStart(paintable->GetNode()->InverseTransformPoint(from));
  UpdateActivePaintable(paintable, paintCanPos, isMultiColorBrush);
}

void IODrawingBoard::UpdateActivePaintable(Ref<Paintable> paintableBoard, Vector3 paintCanPos,
                                           bool isMultiColorBrush) {
  // ColorLerpComplete also advances the blend and overwrites the brush's colour, so a plain chalk
  // must stop at the first condition to keep its own.
  if (isMultiColorBrush && ColorLerpComplete()) ChangeMixedColor();
  const Rect picture = paintableBoard->PaintableSprite()->Bounds();
  // The matrix holds the inverse of the scale: 0.05 gives a factor of 20. The scale must therefore
  // not be 0.
  brush->UpdateBrush({picture.min.x, picture.max.x},
                     paintableBoard->GetNode()->InverseTransformPoint(paintCanPos),
                     glm::scale(engine::Matrix{1}, Vector3{1 / brush->brushScale}));
  paintableBoard->UpdateSprite();
}

Color IODrawingBoard::GetMixedColor() {
  return mixedColors[++currentMixedColorIndex % mixedColors.size()];
}

void IODrawingBoard::ChangeMixedColor() {
  colorLerpDelta = 0;
  prevBrushColor = brush->brushColor;
  nextBrushColor = GetMixedColor();
}

bool IODrawingBoard::ColorLerpComplete() {
  // Progress counts dabs by mixed chalks, not time passed: with a delta of 0.02 s and a change
  // time of 1 s, a colour takes about 50 dabs.
  colorLerpDelta += engine::Time::kDelta / mixedColorChangeTime;
  brush->brushColor = engine::Lerp(prevBrushColor, nextBrushColor, colorLerpDelta);
  return colorLerpDelta >= 1;
}

void IOChalk::Describe(engine::Schema<IOChalk>& schema) {
  schema.Field("color", &IOChalk::color)
      .Field("brushScale", &IOChalk::brushScale)
      .Field("paintOffset", &IOChalk::paintOffset)
      .Field("isMixedColor", &IOChalk::isMixedColor)
      .Field("isEraser", &IOChalk::isEraser);
}

void IOChalk::Init() {
  IOSimple::Init();
  id = ID::CHALK;
  onReleaseFilter.AddInteractors({ID::DRAWINGBOARD});
  if (!isMixedColor) vfxSprayEffect = GetComponentInChildren<engine::ParticleSystem>();
  if (!vfxSprayEffect) return;
  vfxSprayEffect->Stop();
  vfxSprayEffect->SetStartColor(color);
}

bool IOChalk::OnHoverEnter(Ref<IEntity> interactor) {
  if (!interactor.As<IODrawingBoard>()) return IOSimple::OnHoverEnter(interactor);
  // Starts the stroke at the present tip; otherwise the first dab would be drawn out from where
  // the last stroke ended.
  lastTip = Tip();
  SetPlaying(vfxSprayEffect, true);
  return true;
}

bool IOChalk::OnHover(Ref<IEntity> interactor) {
  if (const Ref<IODrawingBoard> board = interactor.As<IODrawingBoard>()) {
    // Two children may be drawing with the one brush, so it is loaded for every dab.
    board->brush->brushColor = color;
    board->brush->brushScale = brushScale;
    board->brush->ToggleEraser(isEraser);
    // The brush must be loaded by now, as this call copies it into the material. For a mixed chalk
    // the board replaces the colour set above with its blend.
    board->StartPainting(Tip(), isMixedColor, lastTip);
    lastTip = Tip();
  }
  return IOSimple::OnHover(interactor);
}

void IOChalk::OnHoverExit(Ref<IEntity> interactor) {
  SetPlaying(vfxSprayEffect, false);
  IOSimple::OnHoverExit(interactor);
}

}  // namespace zorpa
