/*
 * Turns touches on the creator's buttons into calls on the panel or the slot system, and shows
 * each button's content. A data source first configures a cell, which stores what the cell stands
 * for. A tap hands that stored value to CharacterCreator and then raises buttonClickAction, so
 * that the owning list moves its highlight. Slot cells work apart from this: they hold a mannequin
 * and talk to the interactive system.
 */
#include "characters/creator/creator_cells.h"

#include "characters/creator/character_creator.h"
#include "characters/creator/creator_interactive_system.h"
#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace zorpa {

void CreatorCell::Describe(engine::Schema<CreatorCell>& schema) {
  schema.Field("bgImage", &CreatorCell::bgImage)
      .Field("rectTransform", &CreatorCell::rectTransform)
      .Action("OnButtonClick", &CreatorCell::OnButtonClick);
}

void CreatorCell::PopIn(float delay, float seconds) {
  engine::Tweens::Kill(rectTransform->GetNode(), true);
  RecyclingSystem::SetCenterAnchor(rectTransform);
  // This size is the target of the growth, so it must be the full one: a running tween is ended
  // before the read, and the size is set to zero only after it.
  const Vector2 size = rectTransform->SizeDelta();
  rectTransform->SetSizeDelta({0, 0});
  engine::Tweens::SizeDelta(rectTransform, size, seconds).SetDelay(delay);
}

void CCCategoryCell::Describe(engine::Schema<CCCategoryCell>& schema) {
  schema.Field("icon", &CCCategoryCell::icon);
}

void CCCategoryCell::ConfigureCell(const ItemCategory& category) {
  itemCategory = category;
  icon->SetSprite(category.categoryIcon);
  characterCreator->DrawCategory(bgImage, false);
  // ReloadCategory switches all its cells off first; being configured is what brings one back.
  GetNode()->SetActive(true);
}

void CCCategoryCell::OnButtonClick() {
  CharacterCreator::ReportButton(engine::EnumName(itemCategory.categoryType));
  characterCreator->OnCategorySelected(itemCategory);
  buttonClickAction.Raise(this);
}

void CCItemCell::Describe(engine::Schema<CCItemCell>& schema) {
  schema.Field("displayImages", &CCItemCell::displayImages)
      .Field("isColorCell", &CCItemCell::isColorCell);
}

void CCItemCell::ConfigureCell(const WearableAsset& item, int index) {
  // Must be set before a tap or UpdateDisplayColor, as both dereference it.
  wearableAsset = &item;
  cellIndex = index;
  item.ConfigureItemDisplay(displayImages);
}

void CCItemCell::OnButtonClick() {
  // Another finger may have chosen another category in this same step.
  if (IsBeingDestroyed()) return;
  if (isColorCell) {
    characterCreator->OnColorItemClick(*wearableAsset);
  } else {
    characterCreator->OnCCItemClick(*wearableAsset);
  }
  buttonClickAction.Raise(this);
}

void CharacterTypeItemCell::Describe(engine::Schema<CharacterTypeItemCell>& schema) {
  schema.Field("icon", &CharacterTypeItemCell::icon);
}

void CharacterTypeItemCell::ConfigureCell(const CCAssetManagerBase& catalogue) {
  characterType = catalogue.characterType;
  icon->SetSprite(catalogue.characterDisplayIcon);
  // Drawn as not chosen first, so that HighlightIfCurrent can draw over it.
  characterCreator->DrawItem(bgImage, false);
  HighlightIfCurrent();
}

void CharacterTypeItemCell::OnButtonClick() {
  characterCreator->OnCharacterTypeItemClick(characterType);
  // The highlight moves only if the mannequin now has this type. If the creator kept the old one,
  // the old highlight stays.
  HighlightIfCurrent();
}

void CharacterTypeItemCell::HighlightIfCurrent() {
  const Ref<IMannequin> character = characterCreator->Character();
  if (character && character->characterType == characterType) buttonClickAction.Raise(this);
}

void CharacterSlotCell::Describe(engine::Schema<CharacterSlotCell>& schema) {
  schema.Field("iconImage", &CharacterSlotCell::iconImage)
      .Action("OnButtonClick", &CharacterSlotCell::OnButtonClick);
}

void CharacterSlotCell::ConfigureCell(Ref<IMannequin> mannequin, int index) {
  // A cell can be given another mannequin, so the one it held is parked under the cache node
  // before its place is taken.
  if (currentMannequin) currentMannequin->GetNode()->SetParent(iSystem->characterSlotCache);
  currentIndex = index;
  currentMannequin = mannequin;
  iconImage->SetSprite(iSystem->slotPlusSprite);
  // The plus shows only in an empty slot.
  iconImage->GetNode()->SetActive(!mannequin);
  if (!mannequin) return;
  mannequin->GetNode()->SetParent(GetNode());
  mannequin->StandAt(iSystem->characterSlotPos, iSystem->characterSlotScale);
}

void CharacterSlotCell::OnButtonClick() {
  // A tap on a slot does nothing while the creator is open.
  if (!iSystem->IsCreatorOpen()) SetCellForCreator();
}

void CharacterSlotCell::SetCellForCreator() {
  iconImage->GetNode()->SetActive(false);
  iSystem->OnCharacterSlotSelected(this);
}

}  // namespace zorpa
