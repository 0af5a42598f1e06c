/*
 * Lets a sheet of paper be dragged over the walls and floors of a room, previewed on them and
 * applied on release. Its behaviour turns on currentBg: OnHoverEnter sets it, OnHover draws the
 * preview through the surface's shader, and OnHoverExit wipes the preview and clears it. While it
 * is empty the sheet shows a warning, and letting go destroys it.
 */
#include "palettes/papers/custom_bg_paper.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "palettes/build/build_analytics.h"
#include "services/analytics_manager.h"

namespace zorpa {

std::span<const engine::EnumMember<IOCustomBgPaper::BgPaperType>> ListMembers(
    IOCustomBgPaper::BgPaperType) {
  // Built on the first call and kept for good, so the returned span stays valid.
  static const auto members =
      engine::EnumMembersBetween<IOCustomBgPaper::BgPaperType, ID::WALLPAPER, ID::GLITTERPAPER>();
  return members;
}

void IOCustomBgPaper::Describe(engine::Schema<IOCustomBgPaper>& schema) {
  schema.Field("bgPaperType", &IOCustomBgPaper::bgPaperType)
      .Field("borderRenderer", &IOCustomBgPaper::borderRenderer)
      .Field("paperRenderer", &IOCustomBgPaper::paperRenderer)
      .Field("hintRenderer", &IOCustomBgPaper::hintRenderer)
      .Field("warningRenderer", &IOCustomBgPaper::warningRenderer);
}

void IOCustomBgPaper::Init() {
  // Set first, because the choice of hint below compares this id.
  id = static_cast<int>(bgPaperType);
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::SKINNEDWALL, ID::SKINNEDFLOOR});
  const bool isForWalls = id == ID::WALLPAPER || id == ID::GLITTERPAPER;
  hintRenderer->SetSprite(isForWalls ? wallBrush : floorTile);
  warningRenderer->SetSprite(invalidSprite);
  elevationOffset = 1;
}

// Without a sprite the present picture stays, but the colour and the GUID are replaced in any
// case. The renderer is looked up if it isn't bound yet.
void IOCustomBgPaper::UpdateRendererData(Ref<engine::Sprite> sprite, Color color,
                                         std::string paperGuid) {
  if (!paperRenderer) paperRenderer = GetComponentInChildren<engine::SpriteRenderer>();
  if (sprite) paperRenderer->SetSprite(sprite);
  paperRenderer->SetColor(color);
  textureColor = color;
  bgPaperGuid = std::move(paperGuid);
}

Ref<engine::Sprite> IOCustomBgPaper::CustomPaperSprite() const {
  return paperRenderer->GetSprite();
}

void IOCustomBgPaper::IUpdate() {
  IObject::IUpdate();
  // Over a surface only the mask moves on, and the renderers stay as OnHoverEnter left them.
  if (currentBg) return mask.Step(IsDragged());
  paperRenderer->SetEnabled(false);
  borderRenderer->SetEnabled(false);
  warningRenderer->SetEnabled(true);
}

void IOCustomBgPaper::OnMoved(Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  mask.OnMoved(moveVector);
  HideBuildPaletteBeyond(Position().x);
}

bool IOCustomBgPaper::OnHoverEnter(Ref<IEntity> interactor) {
  constexpr float kSmallestOnWall = 1.2f;
  constexpr float kSmallestOnFloor = 1.8f;
  const auto surface = interactor.As<IESkinnedBG>();
  if (!surface) return IObject::OnHoverEnter(interactor);
  // Overlapping the surface is not enough: the sheet's own position must lie inside its area.
  if (!surface->IsInsideArea(Position())) return false;

  engine::Log("***************Entered The Area*******************{}", surface->Name());
  currentBg = surface;
  const bool isWall = surface->BackGroundType() == IESkinnedBG::BgType::Wall;
  // The mask's smallest size is 1.2 on a wall and 1.8 on a floor.
  mask.Enter(isWall ? kSmallestOnWall : kSmallestOnFloor, surface->SpriteTileSize());
  hintRenderer->SetSprite(isWall ? wallBrush : floorTile);
  paperRenderer->SetEnabled(false);
  borderRenderer->SetEnabled(false);
  warningRenderer->SetEnabled(false);
  return true;
}

bool IOCustomBgPaper::OnHover(Ref<IEntity> interactor) {
  if (!currentBg || interactor != currentBg) return IObject::OnHover(interactor);
  // Leaving the area here only stops the redrawing; currentBg stays set until OnHoverExit.
  if (!currentBg->IsInsideArea(Position())) return false;
  engine::Log("***************Hovering Over The Area*******************{}", interactor->Name());
  Preview(mask.Size());
  return true;
}

void IOCustomBgPaper::OnHoverExit(Ref<IEntity> interactor) {
  if (currentBg && interactor == currentBg) {
    engine::Log("***************Exiting The Area*******************{}", interactor->Name());
    // A mask of size 0 takes the preview off. It must be drawn before currentBg is cleared, since
    // Preview uses it unchecked.
    Preview(0);
    mask.Exit();
    currentBg = nullptr;
    borderRenderer->SetEnabled(true);
    warningRenderer->SetEnabled(true);
  }
  IObject::OnHoverExit(interactor);
}

void IOCustomBgPaper::Preview(float maskSize) const {
  currentBg->UpdateShader(maskSize, CustomPaperSprite(), textureColor, Position());
}

// With a surface below, that surface decides whether the paper is applied, and a refusal isn't
// reported to analytics. The build palette is restored in each case, as OnMoved may have hidden
// it.
void IOCustomBgPaper::OnReleased() {
  if (!currentBg) {
    DestroySceneObject();
  } else if (currentBg->ApplyCustomPaper(this)) {
    BuildAnalytics::PaperApplied(*ISystem(), NameInAnalytics());
  }
  RestoreBuildPalette();
}

// Moves the sheet aside to x -40 without destroying it, and turns on the paper again, which
// hovering had switched off.
void IOCustomBgPaper::Park() {
  constexpr Vector3 kParkingPlace{-40, 0, 0};
  GetNode()->SetPosition(kParkingPlace);
  paperRenderer->SetEnabled(true);
}

// Plain colour papers are told apart by their colour, the others by the name of their sprite,
// which must therefore be set.
std::string IOCustomBgPaper::NameInAnalytics() const {
  if (bgPaperType != BgPaperType::ColorPaper) return CustomPaperSprite()->Name();
  return AnalyticsManager::ColorText(textureColor);
}

}  // namespace zorpa
