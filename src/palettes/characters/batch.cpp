/*
 * Fills one page of the character strip and keeps its row in order. Init puts a placeholder in
 * each slot, Load swaps these for real characters over several frames, and Unload turns them back
 * or ends the page. `paletteObjects` holds both kinds from left to right, and UpdatePositions lays
 * the row out from that order. Init has to come first, because the rest reads `palette`.
 */
#include "palettes/characters/batch.h"

#include <algorithm>

#include "app/asset_loader.h"
#include "common/layers.h"
#include "engine/core/guard.h"
#include "engine/render/renderer.h"
#include "entities/interactive_system.h"
#include "palettes/characters/character_palette.h"

namespace zorpa {
namespace {

constexpr std::string_view kPlaceHolderPath = "templates/palettes/characters/PlaceHolder";
constexpr float kPlaceHolderScale = 0.6f;
constexpr float kCreatorTileScale = 0.65f;

}  // namespace

void Batch::Init(std::span<const std::string> guids, Ref<CharacterPalette> owner) {
  palette = owner;
  for (const std::string& guid : guids) paletteObjects.push_back(GetPlaceHolder(guid));
  UpdatePositions(false);
}

Ref<PalettePlaceHolder> Batch::GetPlaceHolder(const std::string& guid) {
  const bool isCreatorTile = guid == CharacterDatabase::kSilhouette;
  const Ref<PalettePlaceHolder> placeHolder = engine::Instantiate(
      AssetLoader::LoadAssetByPath<PalettePlaceHolder>(kPlaceHolderPath), GetNode());
  placeHolder->SetParent(palette, GetNode());
  placeHolder->SetLocalScale(Vector3{isCreatorTile ? kCreatorTileScale : kPlaceHolderScale});
  // The silhouette's name is no character's GUID, so the tile gets a mark of its own instead.
  placeHolder->guid = isCreatorTile ? PalettePlaceHolder::kCreatorTile : guid;
  if (isCreatorTile) placeHolder->SetISystem(palette->ISystem());
  return placeHolder;
}

engine::Routine Batch::Load() {
  // A copy, because Replace changes `paletteObjects`, and drags can add or remove slots while the
  // routine waits between frames.
  const std::vector<Ref<PaletteObject>> slots = paletteObjects;
  for (const Ref<PaletteObject>& slot : slots) {
    const Ref<PalettePlaceHolder> placeHolder = slot.As<PalettePlaceHolder>();
    bool replaced = false;
    if (placeHolder) engine::Guard(this, [&] { replaced = Replace(placeHolder); });
    // Only a real swap costs a frame, which spreads the work. With ten slots of which three keep
    // their placeholder, loading takes seven frames.
    if (replaced) co_await engine::NextFrame();
  }
  isLoaded = true;
}

bool Batch::Replace(Ref<PalettePlaceHolder> placeHolder) {
  const Ref<PaletteObject> character = placeHolder->LoadOriginalObject(*palette->database);
  // A character that is out in the room stays there, and its slot keeps the placeholder.
  if (!character || palette->IsObjectInCurrentScene(character)) return false;
  std::ranges::replace(paletteObjects, Ref<PaletteObject>(placeHolder), character);
  character->SetParent(palette, GetNode());
  character->GetNode()->SetActive(true);
  AddObjectInBatch(character);
  const Vector3 place = placeHolder->Position();
  // Measured after AddObjectInBatch, which scales the character. Its feet go where the
  // placeholder's were: with the origin at 0.5 and the feet at -0.4, it is placed 0.9 above the
  // placeholder's bottom.
  const float y = placeHolder->Bottom() + character->Position().y - character->Bottom();
  character->GetNode()->SetPosition({place.x, y, place.z});
  placeHolder->UnloadObject();
  return true;
}

// Gives a character the strip's settings, whether it comes from Load or from a drop. It doesn't
// touch `paletteObjects`, so the caller has to list the character itself.
void Batch::AddObjectInBatch(Ref<PaletteObject> paletteObject) {
  paletteObject->SetISystem(palette->ISystem());
  paletteObject->EnableTouchCollider(false);
  paletteObject->SetParent(palette, GetNode());
  paletteObject->SortingGroup->SetSortingLayer(SortingLayer::NoLighting);
  paletteObject->ScaleInPalette();
}

void Batch::Unload(bool dispose) {
  isLoaded = false;
  for (Ref<PaletteObject>& slot : paletteObjects) {
    if (!slot || slot.As<PalettePlaceHolder>()) continue;
    const Ref<PaletteObject> character = slot;
    // Keeps the slot's place and GUID, so a later Load can bring the same character back.
    if (!dispose) slot = GetPlaceHolder(character->PreferredGuid());
    character->UnloadObject();
  }
  if (!dispose) return UpdatePositions(false);
  paletteObjects.clear();
  // The placeholders skipped above are children of this node and go with it.
  engine::Destroy(GetNode());
}

// With `lerp`, each call covers a fifth of the remaining way, so it has to be called repeatedly to
// arrive. Without it, the slots jump into place.
void Batch::UpdatePositions(bool lerp) {
  constexpr float kGap = 2.5f;
  constexpr float kRestLine = -1.92f;
  constexpr float kDuckWhenClosed = 1;
  constexpr float kShareOfWay = 0.2f;
  std::erase(paletteObjects, nullptr);
  const float count = paletteObjects.size();
  // A page that has been handed more than its share moves closer together to stay in view.
  const float gap = std::min(kGap, palette->ISystem()->cameraSize.x / (count + 1));
  const float bottom = kRestLine - (palette->IsShowing == State::Visible ? 0 : kDuckWhenClosed);
  float x = -gap * (count - 1) / 2;
  for (const Ref<PaletteObject>& slot : paletteObjects) {
    // Lines up the feet and not the origins, so tall and short characters stand on one line.
    const Vector3 target{x, bottom + slot->Position().y - slot->Bottom(), 0};
    slot->SetLocalPosition(engine::Lerp(slot->LocalPosition(), target, lerp ? kShareOfWay : 1));
    x += gap;
  }
}

void Batch::OnCharacterDropped(Ref<PaletteObject> paletteObject) {
  AddObjectInBatch(paletteObject);
  // The character may still be listed from before the drag, and must not end up in the row twice.
  // With slots at -2, 0 and 2, one dropped at 0.5 goes in before the last; beyond them all, it
  // goes to the end.
  RemoveObjectFromBatch(paletteObject);
  const auto toTheRight = std::ranges::find_if(paletteObjects, [&](const auto& slot) {
    return slot && slot->LocalPosition().x > paletteObject->LocalPosition().x;
  });
  paletteObjects.insert(toTheRight, paletteObject);
}

void Batch::RemoveObjectFromBatch(Ref<PaletteObject> paletteObject) {
  std::erase(paletteObjects, paletteObject);
}

// Placeholders can't be dragged. Where characters overlap, the leftmost slot wins.
Ref<PaletteObject> Batch::GetDragCharacter(Vector2 worldPoint) const {
  for (const Ref<PaletteObject>& slot : paletteObjects) {
    if (!slot || slot.As<PalettePlaceHolder>()) continue;
    if (slot->TouchCollider()->OverlapPoint(worldPoint)) return slot;
  }
  return {};
}

}  // namespace zorpa
