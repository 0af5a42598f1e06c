/*
 * Lays a tab's characters out on a strip of pages and moves that strip under the finger.
 * SetObjects builds the pages and asks for the first; from then on UpdatePositions slides the
 * strip towards nextBatchIndex and starts a load once it rests there. batchIndex is the page that
 * SetBatch last switched to, so the two indices differ during a slide. A touch either becomes a
 * swipe or, once the finger has risen far enough, hands a character over to the room.
 */
#include "palettes/characters/batch_palette_content.h"

#include <algorithm>

#include "common/extensions.h"
#include "engine/platform/device.h"
#include "engine/render/drawing.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "palettes/characters/batch.h"
#include "palettes/characters/character_palette.h"

namespace zorpa {
namespace {

void SetLocalX(Ref<Node> node, float x) {
  node->SetLocalPosition(Vector3Extension::SetX(node->LocalPosition(), x));
}

}  // namespace

void BatchPaletteContent::Describe(engine::Schema<BatchPaletteContent>& schema) {
  schema.Field("scaleFactor", &BatchPaletteContent::scaleFactor)
      .Field("gap", &BatchPaletteContent::gap)
      .Field("restLine", &BatchPaletteContent::restLine)
      .Field("zOrder", &BatchPaletteContent::zOrder)
      .Field("leftScroll", &BatchPaletteContent::leftScroll)
      .Field("rightScroll", &BatchPaletteContent::rightScroll)
      .Action("OnSwipe", &BatchPaletteContent::OnSwipe);
}

// At least 1, so that a view narrower than one character still gets a page, and at most 4 with
// 2000 MB or less, else 7. A view 20 wide with 3 for each character gives 6 at 4000 MB but 4 at
// 1500 MB.
int BatchPaletteContent::PageSize(float viewWidth, float widthPerCharacter, int memoryMegabytes) {
  constexpr int kLittleMemory = 2000;
  const int most = memoryMegabytes <= kLittleMemory ? 4 : 7;
  return engine::Clamp(static_cast<int>(viewWidth / widthPerCharacter), 1, most);
}

void BatchPaletteContent::PlaceArrows(float viewWidth) {
  constexpr float kMargin = 1;
  SetLocalX(leftScroll, kMargin - viewWidth / 2);
  SetLocalX(rightScroll, viewWidth / 2 - kMargin);
}

void BatchPaletteContent::SetObjects(const PaletteTab* tab) {
  // Stopped before the pages go, since SetBatch finds them by index in the list that is emptied
  // here.
  loadBatchRoutine.Stop();
  dragObject = nullptr;
  for (const Ref<Batch>& batch : std::exchange(batches, {})) batch->Unload(true);
  batchIndex = -1;
  if (!tab) return;
  BuildPages(*tab);
  engine::Log("Pages : {}", batches.size());
  HeadFor(0);
  // Target and position are set together, so a new tab opens on its first page instead of sliding
  // there.
  swipe.targetPosition = RestingX(0);
  SetLocalX(GetNode(), swipe.targetPosition);
  StartLoading(0);
}

// Characters already in the room are left out, or they would be offered twice. Ten that remain, at
// 4 a page, give (10 + 3) / 4 = 3 pages of 4, 4 and 2; in a view 20 wide these stand at -20, 0 and
// 20.
void BatchPaletteContent::BuildPages(const PaletteTab& tab) {
  std::vector<std::string> guids = tab.characters;
  std::erase_if(guids, [&](const std::string& guid) {
    return guid.empty() || palette->IsObjectInCurrentScene(guid);
  });
  const float viewWidth = palette->ISystem()->cameraSize.x;
  const int memory = engine::Device::MemoryMegabytes();
  engine::Log("RAM : {}", memory);
  const std::size_t batchSize = PageSize(viewWidth, gap, memory);
  // An empty list still gets one page, so that a dropped character has a row to go into.
  const int pages = std::max<int>(1, (guids.size() + batchSize - 1) / batchSize);
  std::span<const std::string> rest = guids;
  for (int page = 0; page < pages; ++page) {
    const auto onPage = rest.first(std::min(batchSize, rest.size()));
    rest = rest.subspan(onPage.size());
    AddPage(onPage, viewWidth * (page - (pages - 1) / 2.f));
  }
}

void BatchPaletteContent::AddPage(std::span<const std::string> guids, float x) {
  const Ref<Node> page = engine::CreateNode("Batch", GetNode());
  page->SetLocalPosition({x, restLine, zOrder});
  batches.push_back(page->AddComponent<Batch>());
  batches.back()->Init(guids, palette);
}

void BatchPaletteContent::StartLoading(int index) {
  loadBatchRoutine.Stop();
  // Not `Start`: a page goes on loading while the palette is put away.
  loadBatchRoutine = engine::StartRoutine(this, SetBatch(index));
}

// The old page is emptied before the new one loads, so that the two are not full at once. If
// `index` is already the current page, nothing is unloaded and its Load is run again.
engine::Routine BatchPaletteContent::SetBatch(int index) {
  engine::Log("Loading page {}", index);
  co_await engine::NextFrame();
  if (batchIndex != index && CurrentBatch()) CurrentBatch()->Unload(false);
  batchIndex = index;
  co_await CurrentBatch()->Load();
  // A page of art a frame is little, and the drawer opens with its art ready.
  PrepareToShow(1);
}

void BatchPaletteContent::UnloadCurrentBatch() {
  loadBatchRoutine.Stop();
  if (CurrentBatch()) CurrentBatch()->Unload(false);
}

void BatchPaletteContent::PrepareToShow(int pagesAFrame) {
  prepareRoutine.Stop();
  prepareRoutine = engine::StartRoutine(this, PrepareArt(pagesAFrame));
}

engine::Routine BatchPaletteContent::PrepareArt(int pagesAFrame) {
  // The drawer shows its characters small, from pages that a room may show at full size, and so
  // without the mipmaps that they need here: left to the frames that first show them, a few would
  // be read and made again in each.
  for (int most = pagesAFrame;; most = pagesAFrame) {
    const Ref<InteractiveSystem> room = palette->ISystem();
    if (!room || !room->Camera() || !CurrentBatch()) break;
    // True ends the routine; otherwise the next frame goes on with a fresh `most`.
    if (engine::PrepareToShow(*CurrentBatch()->GetNode(), *room->Camera(), most)) break;
    co_await engine::NextFrame();
  }
}

void BatchPaletteContent::UpdatePositions(bool lerp) {
  constexpr float kSettledWithin = 0.05f;
  if (batches.empty()) return;
  for (const Ref<Batch>& batch : batches) batch->UpdatePositions(lerp);
  const float x = GetNode()->LocalPosition().x;
  if (!swipe.IsHeld()) {
    swipe.targetPosition = RestingX(nextBatchIndex);
    const bool isSettled = std::abs(x - swipe.targetPosition) < kSettledWithin;
    // Waiting for the strip to settle means that quick swipes across several pages do not load
    // those in between.
    if (isSettled && !loadBatchRoutine && !batches[nextBatchIndex]->IsLoaded()) {
      StartLoading(nextBatchIndex);
    }
  }
  // Leaves half a view of play beyond the outer pages: three pages of 20 give a limit of 30, while
  // the outer ones rest at 20 and -20.
  const float limit = palette->ISystem()->cameraSize.x * batches.size() / 2;
  SetLocalX(GetNode(), engine::Clamp(lerp ? swipe.Follow(x) : swipe.targetPosition, -limit, limit));
}

// Only picks the page; UpdatePositions slides there and loads it. Empty pages are passed over, so
// with page 2 of 0 to 4 empty a swipe from 1 ends on 3. The first and last page end the search
// even when empty.
void BatchPaletteContent::OnSwipe(bool isLeftSwipe) {
  if (batches.empty()) return;
  const int step = isLeftSwipe ? 1 : -1;
  int index = engine::Clamp(nextBatchIndex + step, 0, LastIndex());
  while (index > 0 && index < LastIndex() && batches[index]->Slots().empty()) index += step;
  HeadFor(index);
}

void BatchPaletteContent::HeadFor(int index) {
  nextBatchIndex = index;
  leftScroll->SetActive(index > 0);
  rightScroll->SetActive(index < LastIndex());
}

Ref<IObject> BatchPaletteContent::OnPointerDown(Vector2 worldPoint, int pointerId) {
  if (swipe.IsHeld()) return {};
  dragObject = GetDragCharacter(worldPoint);
  dragStart = worldPoint;
  swipe.Begin(pointerId, TouchX(worldPoint), GetNode()->LocalPosition().x);
  engine::Log("offset is {}", swipe.Offset());
  return palette;
}

Ref<IObject> BatchPaletteContent::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  if (!swipe.IsHeldBy(pointerId)) return {};
  // Only height counts, so a finger moving sideways goes on swiping, as does one that rises with
  // no living character under it.
  const bool isLifted = worldPoint.y - dragStart.y >= DRAG_THRESHOLD;
  if (isLifted && dragObject && !dragObject->IsBeingDestroyed()) {
    return PullOut(worldPoint, pointerId);
  }
  swipe.Drag(TouchX(worldPoint));
  return palette;
}

Ref<IObject> BatchPaletteContent::PullOut(Vector2 worldPoint, int pointerId) {
  const Ref<PaletteObject> character = std::exchange(dragObject, nullptr);
  swipe.Release();
  palette->TransferObjectToCurrentScene(character);
  RemoveObjectFromPalette(character);
  // However far the finger jumped, it holds the character where it took hold.
  const float rise = worldPoint.y - dragStart.y - DRAG_THRESHOLD;
  // Sideways it moves just enough to bring the finger within its width: a lag of 2 with a half
  // width of 0.5 moves it 1.5, a lag of 0.3 not at all.
  const float lag = worldPoint.x - character->Position().x;
  const float reach = character->Width() / 2;
  const Vector3 catchUp{lag - engine::Clamp(lag, -reach, reach), rise, 0};
  character->GetNode()->SetPosition(character->Position() + catchUp);
  return character->OnPointerDown(worldPoint, pointerId);
}

// A move of -6 is a left swipe and turns to the next page. One of 5 or less keeps nextBatchIndex,
// and UpdatePositions draws the strip back.
Ref<IObject> BatchPaletteContent::OnPointerUp(Vector2 worldPoint, int pointerId) {
  constexpr float kSwipeDistance = 5;
  if (!swipe.IsHeldBy(pointerId)) return {};
  dragObject = nullptr;
  swipe.Release();
  const float moved = worldPoint.x - dragStart.x;
  if (std::abs(moved) > kSwipeDistance) OnSwipe(moved < 0);
  return palette;
}

Ref<IObject> BatchPaletteContent::OnTap(Vector2 worldPos, int pointerId) {
  const Ref<PaletteObject> character = GetDragCharacter(worldPos);
  if (character) character->OnTap(worldPos, pointerId);
  return character;
}

// A swipe left held here would make OnPointerDown turn away later touches.
void BatchPaletteContent::OnDisabled() {
  swipe.Release();
  dragObject = nullptr;
}

bool BatchPaletteContent::OnCharacterDropped(Ref<PaletteObject> paletteObject) {
  if (!paletteObject || !CurrentBatch()) return false;
  palette->TransferObjectFromCurrentScene(paletteObject);
  CurrentBatch()->OnCharacterDropped(paletteObject);
  return true;
}

void BatchPaletteContent::RemoveObjectFromPalette(Ref<PaletteObject> paletteObject) {
  engine::Log("removing {}", paletteObject->Name());
  CurrentBatch()->RemoveObjectFromBatch(paletteObject);
  paletteObject->EnableTouchCollider(true);
  paletteObject->SetLocalScaleLerped(scaleFactor);
  const std::size_t currentCount = CurrentBatch()->Slots().size();
  engine::Log(":::::: current character count is {} in batch Index {} :::::", currentCount,
              batchIndex);
  if (currentCount > 0) return;
  OnSwipe(batchIndex + 1 < LastIndex());
  StartLoading(nextBatchIndex);
}

Ref<PaletteObject> BatchPaletteContent::GetCharacterFromCurrentBatch(std::string_view guid) const {
  if (!CurrentBatch()) return {};
  for (const Ref<PaletteObject>& slot : CurrentBatch()->Slots()) {
    if (slot && (guid.empty() || slot->PrefabGuid() == guid)) return slot;
  }
  return {};
}

Ref<PaletteObject> BatchPaletteContent::GetDragCharacter(Vector2 worldPoint) const {
  return CurrentBatch() ? CurrentBatch()->GetDragCharacter(worldPoint) : nullptr;
}

// Empty after SetObjects until SetBatch has waited out its first frame, although the pages exist
// by then.
Ref<Batch> BatchPaletteContent::CurrentBatch() const {
  return batchIndex < 0 ? nullptr : batches[batchIndex];
}

float BatchPaletteContent::RestingX(int index) const {
  return -batches[index]->GetNode()->LocalPosition().x;
}

// Measured against the palette because this node slides with the swipe: in its own coordinates a
// still finger would seem to move.
float BatchPaletteContent::TouchX(Vector2 worldPoint) const {
  return palette->GetNode()->InverseTransformPoint({worldPoint, 0}).x;
}

}  // namespace zorpa
