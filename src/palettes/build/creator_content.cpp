/*
 * Fills the build palette's grid with cards, scrolls it, and turns a touched card into an object
 * for the room. SetWrappers stops the loading of the old cards, swaps in the new ones and starts a
 * routine for the first rows. IUpdate then moves the grid toward its target height and starts
 * further batches as that height grows. Pointer events either change the target or pull an item
 * out, and one finger at a time holds the grid, through dragPointerId.
 */
#include "palettes/build/creator_content.h"

#include <cmath>

#include "app/sound_manager.h"
#include "common/extensions.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "palettes/build/scene_creator_palette.h"
#include "props/furniture/wrappers.h"

namespace zorpa {

void CreatorContent::Describe(engine::Schema<CreatorContent>& schema) {
  schema.Field("card", &CreatorContent::card)
      .Field("objectSpawnAudio", &CreatorContent::objectSpawnAudio, ReadSoundKey)
      .Field("zOrder", &CreatorContent::zOrder)
      .Field("displayHeight", &CreatorContent::displayHeight)
      .Field("topPadding", &CreatorContent::topPadding)
      .Field("bottomPadding", &CreatorContent::bottomPadding);
}

void CreatorContent::Init(Ref<InteractiveSystem> iSystem) { camSize = iSystem->cameraSize; }

// The old routines stop before the cards go, because LoadCards indexes into wrappers each time it
// resumes and would go on through the new grid with the old range.
void CreatorContent::SetWrappers(PaletteWrappers cards, subCategoryName subCategory) {
  loadWrapperRoutine.Stop();
  for (const engine::RoutineHandle& routine : std::exchange(allSpawningRoutine, {})) routine.Stop();
  for (const auto& wrapper : wrappers) wrapper->Unload();

  wrappers = std::move(cards);
  layout = subCategory == subCategoryName::ColorPaper ? kColorLayout : kItemLayout;
  spawnIndex = 0;
  targetPosition = dragStartY = bottomLimit;
  UpdatePositions();
  SetScrollHeight(bottomLimit);
  // These outlast the palette being hidden for a photo, which a component's own routines don't.
  loadWrapperRoutine = engine::StartRoutine(this, LoadObjectsAsync());
}

void CreatorContent::UpdatePositions() {
  // Rounds up, so a last row that isn't full counts. With 22 item cards there are 8 rows of 2.25,
  // and topLimit is 4 + 18 + 0.5 - 10 = 12.5. A grid shorter than displayHeight gets a topLimit
  // equal to bottomLimit and can't scroll.
  const float rows = std::ceil(float(wrappers.size()) / float(layout.columns));
  topLimit = bottomLimit + std::max(0.f, rows * layout.Gap() + bottomPadding - displayHeight);
}

engine::Routine CreatorContent::LoadObjectsAsync() {
  co_await LoadCards(layout.initialSpawnLimit);
  for (const auto& wrapper : wrappers) wrapper->Init();
}

engine::Routine CreatorContent::LoadNextBatchAsync(int rowCount) {
  return LoadCards(rowCount * layout.columns);
}

engine::Routine CreatorContent::LoadCards(int count) {
  const int first = spawnIndex;
  // Claims the range before the first wait, so a batch that starts while another still loads takes
  // the cards after it. Once all are claimed, first equals end and the batch loads nothing.
  const int end = spawnIndex = std::min(first + count, static_cast<int>(wrappers.size()));
  // The cards that these replace stay until the end of the frame.
  co_await engine::NextFrame();
  for (int index = first; index < end; ++index) {
    const int row = index / layout.columns;
    // Card 7 in three columns is in row 2, at -0.25 - 1 - 2 * 2.25 = -5.75. The height and depth
    // must be set before LoadAsync, which places the preview by them.
    wrappers[index]->yOffset = -topPadding - layout.halfHeight - float(row) * layout.Gap();
    wrappers[index]->LocalPosition.z = zOrder;
    co_await wrappers[index]->LoadAsync();
  }
}

void CreatorContent::IUpdate() {
  constexpr float kGlide = 0.3f;
  // A held grid follows the finger in full. A free one closes 0.3 of the gap per call, as from 4
  // to 5.8 to 7.06 for a target of 10.
  const float share = dragPointerId == EMPTY ? kGlide : 1;
  SetScrollHeight(engine::Lerp(ScrollHeight(), targetPosition, share));
  LoadRowsComingNear();
  for (const auto& wrapper : wrappers) wrapper->IUpdate();
}

// Asks for one row per 1.5 of upward scroll, rounded up. At height 7.5 with dragStartY at 4, 3.5 /
// 1.5 gives 3 rows and dragStartY moves to 8.5, so nothing more is asked for until height 10.
// Scrolling back down loads nothing.
void CreatorContent::LoadRowsComingNear() {
  constexpr float kScrollPerRow = 1.5f;
  const float scrolled = ScrollHeight() - dragStartY;
  if (scrolled < kScrollPerRow) return;
  const float rows = std::ceil(scrolled / kScrollPerRow);
  dragStartY += rows * kScrollPerRow;
  allSpawningRoutine.push_back(engine::StartRoutine(this, LoadNextBatchAsync(int(rows))));
}

void CreatorContent::SetScrollHeight(float height) {
  const float y = engine::Clamp(height, bottomLimit, topLimit);
  GetNode()->SetLocalPosition(Vector3Extension::SetY(GetNode()->LocalPosition(), y));
}

// camSize is the full view, so this limit lies half a view past the top edge and a preview is
// switched on before it scrolls in.
float CreatorContent::TopObjectVisibleLimit() const {
  return palette->ISystem()->CameraPosition().y + camSize.y;
}

float CreatorContent::BotObjectVisibleLimit() const {
  return palette->ISystem()->CameraPosition().y - camSize.y;
}

float CreatorContent::HeightInPalette(Vector2 worldPoint) const {
  return palette->GetNode()->InverseTransformPoint({worldPoint, 0}).y;
}

bool CreatorContent::IsBuilding() const {
  const Ref<InteractiveSystem> room = palette->ISystem();
  return room->IsCreateMode() && room->GetSystemHandlerMode() == SystemHandlerMode::Creator;
}

Ref<PaletteWrapper> CreatorContent::CardAt(Vector2 worldPoint) const {
  if (!IsBuilding()) return {};
  for (const auto& wrapper : wrappers) {
    if (wrapper->IsOverlapPoint(worldPoint)) return wrapper.get();
  }
  return {};
}

Ref<IObject> CreatorContent::OnPointerDown(Vector2 worldPoint, int pointerId) {
  if (dragPointerId != EMPTY) return {};
  dragWrapper = CardAt(worldPoint);
  dragPointerId = pointerId;
  dragStart = worldPoint;
  lastTouchX = currentTouchX = HeightInPalette(worldPoint);
  // A finger at 6 with the grid at 4 gives an offset of 2; dragged to 7, it asks for height 5.
  offset = currentTouchX - ScrollHeight();
  // The finger stops a glide, so the card that it met stays under it.
  targetPosition = ScrollHeight();
  return palette;
}

Ref<IObject> CreatorContent::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return {};
  if (IsPulledOut(worldPoint)) {
    const Ref<IObject> object = PullOut(worldPoint);
    palette->PlaySound(objectSpawnAudio);
    palette->SendAnalyticsEvents(object->Name());
    return object->OnPointerDown(worldPoint, pointerId);
  }
  SampleTouch(HeightInPalette(worldPoint));
  targetPosition = currentTouchX - offset;
  return palette;
}

bool CreatorContent::IsPulledOut(Vector2 worldPoint) const {
  return dragWrapper && IsBuilding() && worldPoint.x - dragStart.x <= DRAG_THRESHOLD;
}

Ref<IObject> CreatorContent::PullOut(Vector2 worldPoint) {
  const Ref<InteractiveSystem> room = palette->ISystem();
  // From here on the grid ignores this finger, and another may take hold of it.
  dragPointerId = EMPTY;
  const Ref<IObject> object = dragWrapper->GetNewInstance(room->GetNode(), {worldPoint, 0});
  room->UpdateSelectedObjectOnDragFromPalette(object);
  return object;
}

Ref<IObject> CreatorContent::OnPointerUp(Vector2, int pointerId) {
  constexpr float kFling = 5;
  if (pointerId != dragPointerId) return {};
  dragWrapper = nullptr;
  dragPointerId = EMPTY;
  // Adds five times the last step: from 6 to 6.2, the target moves on by 1. It may pass the
  // limits, since SetScrollHeight clamps the height itself.
  targetPosition += (currentTouchX - lastTouchX) * kFling;
  return palette;
}

Ref<IObject> CreatorContent::OnTap(Vector2 worldPoint, int) {
  // How far left of the palette a tapped item appears.
  constexpr float kFurnitureDistance = 6;
  constexpr float kThingDistance = 4.5f;

  const Ref<PaletteWrapper> tapped = CardAt(worldPoint);
  if (!tapped) return {};
  // A tap doesn't place a paper: the preview itself is answered and nothing is copied. CardAt
  // finds only cards with a loaded preview, so loadedObject is set here.
  if (tapped.As<BgPaletteWrapper>()) {
    palette->PlaySound(objectSpawnAudio);
    return tapped->loadedObject;
  }
  const Ref<InteractiveSystem> room = palette->ISystem();
  const bool isFurniture = static_cast<bool>(tapped->loadedObject.As<IOWrapper>());
  const float x = palette->Left() - (isFurniture ? kFurnitureDistance : kThingDistance);
  const Ref<IObject> object = tapped->GetNewInstanceOnTap(
      room->GetNode(), {x, room->CameraPosition().y, InteractiveSystem::DRAG_Z_ORDER});
  if (isFurniture) palette->PlaySound(objectSpawnAudio);
  return object;
}

}  // namespace zorpa
