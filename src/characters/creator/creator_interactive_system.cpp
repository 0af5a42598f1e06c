/*
 * Runs a scene that is either a scrolling grid of character slots or a panel open on one of them.
 * The state that tells them apart is currOpenedCharacterSlot, which OnCharacterSlotSelected sets
 * and ReverseTransition clears. Loading fills mannequinsArray, one entry per slot, before the grid
 * is initialised from it. While the panel is open, the figure can be exchanged for one of another
 * type or for a fresh one; both ways go through ReplaceOnStage and PutInOpenSlot, which keep the
 * cell, the array and the shared item colours in step.
 */
#include "characters/creator/creator_interactive_system.h"

#include <algorithm>
#include <cmath>

#include "app/asset_loader.h"
#include "app/storage.h"
#include "app/widgets/rollivant.h"
#include "characters/creator/character_creator.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "entities/records.h"
#include "palettes/characters/character_database.h"

namespace zorpa {
namespace {

namespace Tweens = engine::Tweens;

constexpr float kButtonsShownY = 0.6f;
constexpr float kButtonsHiddenY = -5;

}  // namespace

void CharacterCreatorInteractiveSystem::Describe(
    engine::Schema<CharacterCreatorInteractiveSystem>& schema) {
  using Self = CharacterCreatorInteractiveSystem;
  schema.Field("characterSlotScale", &Self::characterSlotScale)
      .Field("characterDisplayScale", &Self::characterDisplayScale)
      .Field("characterSlotPos", &Self::characterSlotPos)
      .Field("characterDisplayPos", &Self::characterDisplayPos)
      .Field("totalCharacterSlots", &Self::totalCharacterSlots)
      .Field("canvasTransform", &Self::canvasTransform)
      .Field("creatorPanel", &Self::creatorPanel)
      .Field("buttonsPanel", &Self::buttonsPanel)
      .Field("slotPlusSprite", &Self::slotPlusSprite)
      .Field("characterCreator", &Self::characterCreator)
      .Field("characterScrollRect", &Self::characterScrollRect)
      .Field("characterSlotCache", &Self::characterSlotCache)
      .Field("mannequinCache", &Self::mannequinCache);
}

void CharacterCreatorInteractiveSystem::OnCreated() {
  SetUpCamera();
  SetUpAudio();
  slotDataSource.iSystem = this;
  isInitialized = true;
}

engine::Routine CharacterCreatorInteractiveSystem::OnSceneLoaded(Json configData) {
  SetCanvasWidth();
  co_await LoadSlots();
  ApplyConfig(configData);
  systemHandler = &gameplay;
  characterCreator->Init(this);
  LoadPaletteData();
  // The list comes last, once mannequinsArray has its full length. It gets a pointer to a member
  // held by value, which stays valid as long as this system lives.
  characterScrollRect->Initialize(&slotDataSource);
}

engine::Routine CharacterCreatorInteractiveSystem::OnSceneUnload() {
  gameplay.paletteObjects.clear();
  co_return;
}

bool CharacterCreatorInteractiveSystem::OnBackButton() {
  if (!IsCreatorOpen()) return false;
  characterCreator->GreenButtonClicked();
  return true;
}

void CharacterCreatorInteractiveSystem::OnPaused(bool paused) {
  if (paused) characterCreator->SaveData();
}

void CharacterCreatorInteractiveSystem::RegisterTouchCollider(Ref<engine::Collider> collider,
                                                              Ref<IObject> object) {
  collider->GetNode()->SetLocalScale(Vector3{1});
  InteractiveSystem::RegisterTouchCollider(collider, object);
}

void CharacterCreatorInteractiveSystem::SetCanvasWidth() {
  canvasTransform->SetSize(cameraSize);
  // The buttons wait below and the panel waits its own width to the right, the same resting places
  // to which ReverseTransition sends them.
  buttonsPanel->SetAnchoredY(kButtonsHiddenY);
  creatorPanel->SetAnchoredPosition({creatorPanel->Size().x, 0});

  const auto layout = characterScrollRect->Content()->GetComponent<GridLayoutData>();
  // Fits whole columns to the camera's width, then centres them. With a width of 20, paddings of
  // 1, cells of 4 and spacing of 0.5, the pitch is 4.5 and 18 / 4.5 gives 4 columns. They take 4 *
  // 4.5 - 0.5 = 17.5, since no gap follows the last one, so each padding becomes 1.25.
  const float pitch = layout->cellSize.x + layout->spacing.x;
  const float columns =
      std::nearbyint((cameraSize.x - layout->leftPadding - layout->rightPadding) / pitch);
  characterScrollRect->SetSegments(static_cast<int>(columns));
  layout->leftPadding = (cameraSize.x - (columns * pitch - layout->spacing.x)) / 2;
  layout->rightPadding = layout->leftPadding;
}

engine::Routine CharacterCreatorInteractiveSystem::LoadSlots() {
  std::vector<std::string> files =
      StorageManager::ListFiles(CustomAssetManager::CustomCharacterPath);
  // "SLOT_10" comes after "SLOT_9", so that designs keep their places.
  std::ranges::stable_sort(files, {}, &std::string::size);
  // The sort compares lengths alone and is stable, so names of equal length keep the order in
  // which ListFiles gave them. A file that yields no mannequin takes no slot, and the next design
  // moves up into its place.
  for (const std::string& file : files) {
    if (std::ssize(mannequinsArray) == totalCharacterSlots) break;
    if (const Ref<IMannequin> mannequin = PlaceCharacter(file)) {
      mannequinsArray.push_back(mannequin);
      co_await engine::NextFrame();
    }
  }
  // Pads with empty references, so that every slot index below totalCharacterSlots is valid for
  // PutInOpenSlot.
  mannequinsArray.resize(totalCharacterSlots);
}

Ref<IMannequin> CharacterCreatorInteractiveSystem::PlaceCharacter(const std::string& slotPath) {
  const Ref<IMannequin> mannequin = AssetLoader::LoadMannequinByGuid<IMannequin>(slotPath);
  if (!mannequin) return {};
  mannequin->GetNode()->SetParent(characterSlotCache);
  // Init has to follow the loading of the look, because a SpriteMannequin picks up its hair and
  // skin colours from its renderers there.
  mannequin->Init();
  return mannequin;
}

void CharacterCreatorInteractiveSystem::LoadPaletteData() {
  characterStatesData =
      Records::OrNew(StorageManager::ReadJson(CharacterDatabase::CHARACTER_DATA_FILE));
}

// Writes the whole store back with one entry set, so LoadPaletteData must have run first, or the
// entries of the other characters would be lost.
void CharacterCreatorInteractiveSystem::SaveCharacterState(Ref<IMannequin> mannequin) {
  const CustomizableData design = mannequin->GetCustomizableData();
  characterStatesData.Set(design.customizedGuid, design.data);
  StorageManager::TryWrite(CharacterDatabase::CHARACTER_DATA_FILE, characterStatesData.Dump());
}

void CharacterCreatorInteractiveSystem::OnCharacterSlotSelected(Ref<CharacterSlotCell> slot) {
  // Set before anything else, because PutInOpenSlot below works on the open slot.
  currOpenedCharacterSlot = slot;
  Ref<IMannequin> mannequin = slot->currentMannequin;
  // Tells the creator the type before either branch asks it for CurrentAssetManager. An empty slot
  // starts as an Adult.
  characterCreator->UpdateCategoryData(mannequin ? mannequin->characterType : CharacterType::Adult);
  if (mannequin) {
    // Its files may have lost the names of its templates, without which no room could load it.
    mannequin->SetMannequinData(*characterCreator->CurrentAssetManager());
  } else {
    mannequin = GetNewCharacter();
    mannequin->GetNode()->SetParent(slot->GetNode());
    // A new figure starts in the pose to which ReverseTransition will later return it.
    mannequin->StandAt(characterSlotPos, characterSlotScale);
  }
  PutInOpenSlot(mannequin);
  OnButtonClick(mannequin);
}

void CharacterCreatorInteractiveSystem::OnButtonClick(Ref<IMannequin> mannequin) {
  // The figure and the buttons may still be moving from an earlier ReverseTransition, whose tweens
  // would compete with the new movement.
  Tweens::Kill(mannequin->GetNode(), true);
  Tweens::Kill(buttonsPanel->GetNode(), true);
  characterScrollRect->GetNode()->SetActive(false);
  characterCreator->SetCharacter(mannequin);
  Tweens::AnchoredX(creatorPanel, 0, kTransitionSeconds).SetEase(engine::Ease::OutCubic);
  Tweens::AnchoredY(buttonsPanel, kButtonsShownY, kTransitionSeconds)
      .SetEase(engine::Ease::OutCubic);
}

void CharacterCreatorInteractiveSystem::ReverseTransition(Ref<IMannequin> mannequin) {
  constexpr float kShrinkSeconds = 1;
  characterScrollRect->GetNode()->SetActive(true);
  Tweens::Kill(mannequin->GetNode(), true);
  // Takes the slot and clears it in one step, so IsCreatorOpen is false from here on, although the
  // panel is still sliding out. A slot must be open when this is called. The new parent comes
  // before GlideTo, whose target is in the slot's space.
  mannequin->GetNode()->SetParent(std::exchange(currOpenedCharacterSlot, nullptr)->GetNode());
  mannequin->GlideTo(characterSlotPos, characterSlotScale, kTransitionSeconds, kShrinkSeconds);
  Tweens::AnchoredX(creatorPanel, creatorPanel->Size().x, kTransitionSeconds);
  Tweens::AnchoredY(buttonsPanel, kButtonsHiddenY, kTransitionSeconds);
}

Ref<IMannequin> CharacterCreatorInteractiveSystem::GetNewCharacter() {
  const auto slotId = [](int number) {
    return fmt::format("{}SLOT_{}", CustomAssetManager::CustomCharacterPath, number);
  };
  // Takes the lowest number that has no file on disk: with SLOT_0, SLOT_1 and SLOT_3 stored, the
  // new one is SLOT_2. The number is independent of the slot's index in the grid.
  int number = 0;
  while (StorageManager::IsFileExist(slotId(number))) ++number;
  return GetEmptyCustomCharacter(slotId(number));
}

Ref<IMannequin> CharacterCreatorInteractiveSystem::GetEmptyCustomCharacter(
    const std::string& slotId) {
  const CCAssetManagerBase& catalogue = *characterCreator->CurrentAssetManager();
  const Ref<IMannequin> mannequin =
      engine::Instantiate(AssetLoader::LoadAssetByGUID<IMannequin>(catalogue.mannequinGuid));
  // The order matters. Setting the empty design overwrites both template names, SetMannequinData
  // then fills them from the catalogue, and Init reads the colours of the finished look. With the
  // first two swapped, the names would be lost.
  mannequin->SetCustomizableData(slotId, Json::Object());
  mannequin->SetMannequinData(catalogue);
  mannequin->Init();
  return mannequin;
}

// The cell shows the mannequin now, while the array keeps it by slot index, so both must change
// together. `at` throws if the cell's index lies outside the array.
void CharacterCreatorInteractiveSystem::PutInOpenSlot(Ref<IMannequin> mannequin) {
  currOpenedCharacterSlot->currentMannequin = mannequin;
  mannequinsArray.at(currOpenedCharacterSlot->currentIndex) = mannequin;
  mannequin->UpdateWearableAssetColor();
}

// The newcomer takes over the parent of the old figure, so callers may move the old one to the
// cache or destroy it only afterwards.
void CharacterCreatorInteractiveSystem::ReplaceOnStage(Ref<IMannequin> old, Ref<IMannequin> next) {
  next->GetNode()->SetParent(old->GetNode()->Parent());
  next->StandAt(characterDisplayPos, characterDisplayScale);
  PutInOpenSlot(next);
}

Ref<IMannequin> CharacterCreatorInteractiveSystem::GetNewMannequinFromCache() {
  const Ref<IMannequin> old = characterCreator->Character();
  const CharacterType type = characterCreator->CurrentAssetManager()->characterType;
  // Emptying the entry keeps a figure from being both on stage and in the cache. If an Adult is
  // exchanged for a second type, the Adult is cached with its edits; on switching back it returns
  // as it was, and the other figure is cached. The creator must already have changed its asset
  // manager, as the wanted type is read from there.
  Ref<IMannequin> next = std::exchange(mannequinCacheDictionary[type], nullptr);
  // Shares the GUID of the old figure, so that whichever type is kept is saved under the same
  // name.
  if (!next) next = GetEmptyCustomCharacter(old->CustomizedGuid);
  ReplaceOnStage(old, next);
  AddCharacterToCache(old);
  return next;
}

void CharacterCreatorInteractiveSystem::AddCharacterToCache(Ref<IMannequin> mannequin) {
  mannequin->GetNode()->SetParent(mannequinCache);
  mannequinCacheDictionary[mannequin->characterType] = mannequin;
}

void CharacterCreatorInteractiveSystem::ResetCharacterCache() {
  // The nodes and the map go together, or the map would go on handing out destroyed figures. The
  // figure on stage is spared, since ReplaceOnStage has moved it out of this parent.
  for (const Ref<Node>& cached : mannequinCache->Children()) engine::Destroy(cached);
  mannequinCacheDictionary.clear();
}

Ref<IMannequin> CharacterCreatorInteractiveSystem::ResetCustomCharacter(Ref<IMannequin> mannequin) {
  // The fresh figure keeps the GUID but is built from an empty design, so deleting the files under
  // that GUID afterwards does not touch its look.
  const Ref<IMannequin> fresh = GetEmptyCustomCharacter(mannequin->CustomizedGuid);
  ReplaceOnStage(mannequin, fresh);
  mannequin->ResetCharacter();
  engine::Destroy(mannequin->GetNode());
  return fresh;
}

}  // namespace zorpa
