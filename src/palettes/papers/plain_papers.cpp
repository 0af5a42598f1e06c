/*
 * Lets a paper held over its own kind of surface show there in a circle, and spreads it over the
 * whole surface on release. Hovering ties the paper to the surface, each update steps the mask,
 * and each hover call passes its size on to the shader. On release the surface copies what it
 * needs and runs the spread as a routine of its own, because the paper is destroyed straight
 * after.
 */
#include "palettes/papers/plain_papers.h"

#include "app/asset_loader.h"
#include "app/scene_builder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace zorpa {

void PlainSurface::Init() {
  id = kind;
  renderer = GetComponentInChildren<engine::SpriteRenderer>();
}

void PlainSurface::FromJSON(const Json& node) {
  const std::string guid = node[Name()].AsString();
  const auto paper = AssetLoader::LoadShipped<PlainPaper>(guid);
  if (!paper) return;
  // Set only once the paper has loaded, so an unknown GUID leaves both the picture and the GUID to
  // be saved as they were.
  currentPaperGuid = guid;
  renderer->SetSprite(paper->PaperSprite());
}

float PlainSurface::SpriteTileSize() const { return widthsToCover * renderer->Size().x; }

void PlainSurface::UpdateShader(float maskSize, const PlainPaper& paper) {
  // The spread writes the same shader properties each frame, and a preview would pull its circle
  // back to the size of the held one.
  if (revealRoutine) return;
  PaperShader::ShowInMask(*renderer, *paper.PaperSprite(), maskSize, paper.Position());
}

void PlainSurface::ApplyPaper(float maskSize, const PlainPaper& paper) {
  if (revealRoutine) return;
  // Changed before the spread starts, so a save made during it already holds the new paper.
  currentPaperGuid = paper.PrefabGuid();
  revealRoutine = Start(Reveal(maskSize, paper.PaperSprite(), paper.Position()));
}

engine::Routine PlainSurface::Reveal(float maskSize, Ref<engine::Sprite> sprite, Vector3 pos) {
  constexpr float kSpeed = 25;
  // At 25 units a second, a circle that starts at 5 on a surface needing 12 takes about 0.28
  // seconds.
  while (maskSize < SpriteTileSize()) {
    maskSize += kSpeed * engine::Time::kDelta;
    PaperShader::ShowInMask(*renderer, *sprite, maskSize, pos);
    co_await engine::NextFrame();
  }
  renderer->SetSprite(sprite);
  // The paper that has spread is now the surface's own, which needs no circle.
  renderer->Properties().SetFloat(PaperShader::MaskSize, 0);
}

void PlainPaper::Init() {
  id = kind;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({surfaceKind});
  elevationOffset = 2.5f;
}

Ref<engine::Sprite> PlainPaper::PaperSprite() const {
  return (paperRenderer ? paperRenderer : GetComponent<engine::SpriteRenderer>())->GetSprite();
}

void PlainPaper::IUpdate() {
  IObject::IUpdate();
  if (currentSurface) mask.Step(IsDragged());
}

void PlainPaper::OnMoved(Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  mask.OnMoved(moveVector);
}

bool PlainPaper::OnHoverEnter(Ref<IEntity> interactor) {
  currentSurface = interactor.As<PlainSurface>();
  // Anything but a plain surface is left to the base class, and the paper keeps its own picture.
  if (!currentSurface) return IObject::OnHoverEnter(interactor);
  mask.Enter(smallestMask, currentSurface->SpriteTileSize());
  if (paperRenderer) paperRenderer->SetEnabled(false);
  return true;
}

bool PlainPaper::OnHover(Ref<IEntity>) {
  if (currentSurface) currentSurface->UpdateShader(mask.Size(), *this);
  return true;
}

void PlainPaper::OnHoverExit(Ref<IEntity> interactor) {
  // A size of 0 takes the preview away, so this must come before the surface is forgotten. During
  // a spread it does nothing.
  if (currentSurface) currentSurface->UpdateShader(0, *this);
  currentSurface = nullptr;
  mask.Exit();
  if (paperRenderer) paperRenderer->SetEnabled(true);
  IObject::OnHoverExit(interactor);
}

void PlainPaper::OnReleased() {
  // A room releases all its objects as it loads, which must not use a paper up.
  if (SceneBuilder::IsSceneLoading()) return;
  if (currentSurface) currentSurface->ApplyPaper(mask.Size(), *this);
  DestroySceneObject();
}

void IOWallpaper::Describe(engine::Schema<IOWallpaper>& schema) {
  schema.Field("wallPaperRenderer", &IOWallpaper::paperRenderer);
}

void IOFloorpaper::Describe(engine::Schema<IOFloorpaper>& schema) {
  schema.Field("floorPaperRenderer", &IOFloorpaper::paperRenderer);
}

bool IOFloorpaper::OnHoverEnter(Ref<IEntity> interactor) {
  const bool entered = PlainPaper::OnHoverEnter(interactor);
  if (entered) engine::Log("Entered the floor {}", interactor->Name());
  return entered;
}

void IOFloorpaper::OnHoverExit(Ref<IEntity> interactor) {
  engine::Log("Exiting the floor {}", interactor->Name());
  PlainPaper::OnHoverExit(interactor);
}

}  // namespace zorpa
