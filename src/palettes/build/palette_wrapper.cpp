/*
 * Makes a card's preview and, from that preview, the objects that the player takes out. LoadAsync
 * prepares the art over several frames and then calls the subclass's Load, which creates the
 * preview and hands it to ShowPreview for scaling, centring and a short growth. From then on
 * ToggleInsideLimits switches the preview with the scroll position, and the GetNewInstance methods
 * copy it into the room. A card whose Load failed has an empty loadedObject, which the loading,
 * hit and visibility code checks for.
 */
#include "palettes/build/palette_wrapper.h"

#include <stdexcept>

#include "app/asset_loader.h"
#include "common/layers.h"
#include "engine/animation/tween.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite_renderer.h"
#include "entities/interactive_system.h"
#include "palettes/build/creator_content.h"
#include "palettes/build/scene_creator_palette.h"
#include "palettes/papers/custom_bg_paper.h"

namespace zorpa {
namespace {

// Throws instead of answering an empty reference, so that LoadAsync skips this one card and the
// batch goes on.
template <class T>
Ref<T> LoadOrThrow(const std::string& guid) {
  const Ref<T> asset = AssetLoader::LoadAssetByGUID<T>(guid);
  if (!asset) throw std::runtime_error("its GUID leads to nothing that a card can show");
  return asset;
}

}  // namespace

engine::Routine PaletteWrapper::LoadAsync() {
  if (loadedObject) co_return;
  // A page of art a frame, so that the frame that shows a card need not decode one or two. A
  // hidden palette's cards wait for their art like all that is out of view, within its budget.
  const auto isShown = [this] { return creatorContent->palette->IsShowing == State::Visible; };
  // PrepareArt counts `most` down, so it is set back to 1 for each frame. The palette's state is
  // read again each time, so hiding it midway ends the wait and goes straight to Load.
  for (int most = 1; isShown() && !PrepareArt(most); most = 1) co_await engine::NextFrame();
  try {
    Load();
  } catch (const std::exception& error) {
    engine::LogError("Skipping the card {}: {}", DebugName(), error.what());
    // Load may have made the preview or the backing before it threw, so both are cleared.
    Unload();
  }
  // Spreads a batch out to at most one new card a frame.
  co_await engine::NextFrame();
}

void PaletteWrapper::ShowPreview(float extent, float limit, float startScale) {
  if (loadedObject->Height() <= 0) throw std::runtime_error("its collider is flat");
  // Only shrinks: an extent of 3.5 with a limit of 1.75 gives 0.5, while an extent of 1 keeps
  // scale 1. The collider's offset is scaled alike, so an offset of (0.4, 1) at 0.5 moves the
  // preview by (-0.2, -0.5) and puts the collider's centre on the card.
  const float scale = extent > limit ? limit / extent : 1;
  const Vector2 centre = loadedObject->MainCollider()->Offset() * scale;
  LocalPosition = {-centre.x, yOffset - centre.y, LocalPosition.z};
  loadedObject->SetLocalPosition(LocalPosition);
  loadedObject->UpdateSortingGroup(SortingLayer::NoLighting);
  loadedObject->InitAsPaletteObject();
  engine::StartRoutine(this, ScaleObjectRoutine(Vector3{startScale}, Vector3{scale}));
}

engine::Routine PaletteWrapper::ScaleObjectRoutine(Vector3 fromValue, Vector3 toValue) {
  constexpr float kRate = 8;
  // The loop ends early if Unload empties loadedObject between frames. Clamping t makes the last
  // step land exactly on toValue.
  for (float t = 0; t < 1 && loadedObject;) {
    t = engine::Clamp01(t + kRate * engine::Time::kDelta);
    loadedObject->SetLocalScale(engine::Lerp(fromValue, toValue, t));
    co_await engine::NextFrame();
  }
}

void PaletteWrapper::Unload() {
  if (loadedObject) engine::Destroy(loadedObject->GetNode());
  engine::Destroy(card);
  loadedObject = nullptr;
  card = nullptr;
}

void PaletteWrapper::ToggleInsideLimits() {
  if (!loadedObject) return;
  const float y = loadedObject->Position().y;
  const bool isNear =
      y > creatorContent->BotObjectVisibleLimit() && y < creatorContent->TopObjectVisibleLimit();
  // Does nothing unless the state changes, as this runs for each card on each update.
  if (isNear == loadedObject->GetNode()->ActiveSelf()) return;
  loadedObject->GetNode()->SetActive(isNear);
  if (card) card->SetActive(isNear);
}

bool PaletteWrapper::IsOverlapPoint(Vector2 worldPoint) const {
  if (!loadedObject) return false;
  // A shelf's preview is far thinner than a finger, so the backing counts too.
  const auto backing = card ? card->GetComponent<engine::SpriteRenderer>() : nullptr;
  return loadedObject->IsOverlapPoint(worldPoint) ||
         (backing && backing->Bounds().Contains(worldPoint));
}

Ref<IObject> PaletteWrapper::CopyIntoRoom(Ref<Node> parent, Vector3 worldPosition) const {
  const Ref<IObject> object = engine::Instantiate(loadedObject, parent);
  // Some props measure themselves as they join a room.
  const Vector3 previewScale = object->LocalScale();
  // The copy is at full size while it joins the room, and then gets the preview's scale back so
  // that the callers can grow it from there.
  object->SetLocalScale(IEntity::VECTORONE);
  object->SetISystem(creatorContent->palette->ISystem());
  object->SetLocalScale(previewScale);
  object->GetNode()->SetPosition(worldPosition);
  return object;
}

Ref<IObject> PaletteWrapper::GetNewInstance(Ref<Node> parent, Vector3 worldPosition) {
  const Ref<IObject> object = CopyIntoRoom(parent, worldPosition);
  object->IObjectGeneratedFromPalette();
  object->SetLocalScaleLerped(IEntity::VECTORONE);
  return object;
}

Ref<IObject> PaletteWrapper::GetNewInstanceOnTap(Ref<Node> parent, Vector3 worldPosition) {
  constexpr float kGrowSeconds = 0.4f;
  const Ref<IObject> object = CopyIntoRoom(parent, worldPosition);
  object->UpdateSortingGroup(SortingLayer::Lighting);
  const auto drop = [object] {
    // A finger may have caught it on the way.
    if (!object->IsDragged()) object->OnReleased();
  };
  // A small item's preview may already be at full size, so there is nothing to grow and it drops
  // at once.
  if (engine::Approximately(object->LocalScale(), IEntity::VECTORONE)) {
    drop();
  } else {
    engine::Tweens::Scale(object->GetNode(), IEntity::VECTORONE, kGrowSeconds).OnComplete(drop);
  }
  return object;
}

void EntityPaletteWrapper::Load() {
  constexpr float kPreviewSize = 1.75f;
  constexpr float kCardDepth = -0.15f;
  loadedObject = engine::Instantiate(LoadOrThrow<IObject>(container.guid), parentTransform);
  card = engine::Instantiate(creatorContent->card, parentTransform);
  card->SetLocalPosition({0, yOffset, kCardDepth});
  // The larger side decides, so that a long low item and a tall thin one both fit. The backing
  // stays at the row's own height, while the preview is shifted by its collider's offset.
  ShowPreview(std::max(loadedObject->Width(), loadedObject->Height()), kPreviewSize, 0);
}

bool EntityPaletteWrapper::PrepareArt(int& most) const {
  const Ref<IObject> preview = AssetLoader::LoadAssetByGUID<IObject>(container.guid);
  // A missing asset counts as ready. Otherwise LoadAsync would wait for it for as long as the
  // palette is shown, and never reach Load, which reports it.
  return !preview || engine::PrepareArt(*preview->GetNode(), most);
}

void BgPaletteWrapper::Load() {
  constexpr float kPreviewHeight = 2;
  constexpr float kStartScale = 0.5f;
  // Without a sprite GUID bgSprite stays empty, and the paper is drawn from its colour.
  if (!container.spriteGuid.empty()) bgSprite = LoadOrThrow<engine::Sprite>(container.spriteGuid);
  const Ref<IOCustomBgPaper> paper = engine::Instantiate(templateObject, parentTransform);
  loadedObject = paper;
  paper->UpdateRendererData(bgSprite, container.color, container.spriteGuid);
  ShowPreview(paper->Height(), kPreviewHeight, kStartScale);
}

// Replaces the base version's steps. The brushes and the warning sprite are in place before the
// paper joins the room, and a colour paper uses one brush for both wall and floor.
Ref<IObject> BgPaletteWrapper::GetNewInstance(Ref<Node> parent, Vector3 worldPosition) {
  const Ref<SceneCreatorPalette> palette = creatorContent->palette;
  const auto paper = engine::Instantiate(loadedObject, parent).As<IOCustomBgPaper>();
  const bool isColor = paper->BackgroundPaperType() == IOCustomBgPaper::BgPaperType::ColorPaper;
  paper->wallBrush = isColor ? palette->colorBrush : palette->wallBrush;
  paper->floorTile = isColor ? palette->colorBrush : palette->floorTile;
  paper->invalidSprite = palette->warning;
  paper->GetNode()->SetPosition(worldPosition);
  paper->SetISystem(palette->ISystem());
  paper->UpdateRendererData(bgSprite, container.color, container.spriteGuid);
  return paper;
}

}  // namespace zorpa
