/*
 * Runs the creator's panels: the category column, the item grid, the colour panel and the buttons
 * around them. Choosing a category records it in `currCcItemCategory` and fills the grid from
 * `currentAssetManager`; a click on a cell then applies that item or colour to `character` under
 * the recorded category. `Init` has to come first, because the data sources and the sounds depend
 * on what it sets. Handlers that edit the character ask `IsEditing` first, so clicks during a
 * reset have no effect.
 */
#include "characters/creator/character_creator.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/screen_manager.h"
#include "app/sound_manager.h"
#include "app/widgets/rollivant.h"
#include "characters/creator/character_reset_screen.h"
#include "characters/creator/creator_interactive_system.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "services/analytics_manager.h"

namespace zorpa {

// Cell size and spacing apply to both axes. The shapes used below fill about the same width: 2 x
// 3.5 + 0.25 = 7.25 for types, 3 x 2.25 + 2 x 0.25 = 7.25 for items and 4 x 1.5 + 3 x 0.415 =
// 7.245 for skin tones. A change to one number needs the others adjusted to keep that width.
struct CharacterCreator::GridShape {
  int columns;
  float cellSize;
  float spacing;
};

void CharacterCreator::Describe(engine::Schema<CharacterCreator>& schema) {
  using Self = CharacterCreator;
  schema.Field("characterAssetManagerList", &Self::characterAssetManagerList)
      .Field("itemScrollRect", &Self::itemScrollRect)
      .Field("colorScrollRect", &Self::colorScrollRect)
      .Field("categoryDataSource", &Self::categoryDataSource)
      .Field("colorPanel", &Self::colorPanel)
      .Field("colorPanelHideX", &Self::colorPanelHideX)
      .Field("colorPanelShowX", &Self::colorPanelShowX)
      .Field("characterTypeItemTemplate", &Self::characterTypeItemTemplate)
      .Field("selectedCharacter", &Self::selectedCharacter)
      .Field("poofEffect", &Self::poofEffect)
      .Field("selectColorSprite", &Self::selectColorSprite)
      .Field("selectCategoryColor", &Self::selectCategoryColor)
      .Field("unselectCategoryColor", &Self::unselectCategoryColor)
      .Field("selectCategorySprite", &Self::selectCategorySprite)
      .Field("unselectCategorySprite", &Self::unselectCategorySprite)
      .Field("selectItemColor", &Self::selectItemColor)
      .Field("unselectItemColor", &Self::unselectItemColor)
      .Field("categoryClickAudio", &Self::categoryClickAudio, ReadSoundKey)
      .Field("itemClickAudio", &Self::itemClickAudio, ReadSoundKey)
      .Field("characterSaveAudio", &Self::characterSaveAudio, ReadSoundKey)
      .Action("OnCharacterTypeCategorySelected", &Self::OnCharacterTypeCategorySelected)
      .Action("ApplyRandomAssets", &Self::ApplyRandomAssets)
      .Action("OnReset", &Self::OnReset)
      .Action("GreenButtonClicked", &Self::GreenButtonClicked)
      .Action("UIScreenCallBack", &Self::UIScreenCallBack)
      .Action("PlaySoundOnButtonPress", &Self::PlaySoundOnButtonPress);
}

void CharacterCreator::Init(Ref<CharacterCreatorInteractiveSystem> system) {
  iSystem = system;
  recyclableWearableAssetData.characterCreator = this;
  recyclableColorAssetData.characterCreator = this;
  recyclableCharacterTypeDataSource.characterCreator = this;
  recyclableCharacterTypeDataSource.ccAssetManagerList = characterAssetManagerList;
  categoryDataSource->Init(this);
  // The scroll views keep working with the addresses of these members, so the sources get their
  // back pointer to the creator before they are handed over. The character type source joins
  // later, through `ShowInGrid`.
  itemScrollRect->Initialize(&recyclableWearableAssetData);
  colorScrollRect->Initialize(&recyclableColorAssetData);
}

void CharacterCreator::SetCharacter(Ref<IMannequin> mannequin) {
  constexpr float kSeconds = CharacterCreatorInteractiveSystem::kTransitionSeconds;
  character = mannequin;
  character->GetNode()->SetParent(selectedCharacter);
  character->GlideTo(iSystem->characterDisplayPos, iSystem->characterDisplayScale, kSeconds,
                     kSeconds);
}

// While `resetRoutine` is set, the mannequin is about to be replaced, so an edit would be lost and
// a second reset must not start.
bool CharacterCreator::IsEditing() const {
  return character && iSystem->IsCreatorOpen() && !resetRoutine;
}

// The first catalogue of that type wins if the list has several; the result is null if it has
// none.
Ref<CCAssetManagerBase> CharacterCreator::GetAssetManager(CharacterType type) const {
  const auto found = std::ranges::find_if(characterAssetManagerList, [type](const auto& catalogue) {
    return catalogue->characterType == type;
  });
  return found == characterAssetManagerList.end() ? nullptr : *found;
}

// A type without a catalogue leaves everything as it was. Otherwise the column is reloaded first,
// so that the first category selected is one of the new catalogue's.
void CharacterCreator::UpdateCategoryData(CharacterType type) {
  const Ref<CCAssetManagerBase> catalogue = GetAssetManager(type);
  if (!catalogue) return;
  UpdateCategoryData(catalogue);
  categoryDataSource->SelectFirstCategory();
}

// Selects no category, unlike the overload above. A click in the type chooser can thus change the
// catalogue while the grid goes on showing the types.
void CharacterCreator::UpdateCategoryData(Ref<CCAssetManagerBase> catalogue) {
  currentAssetManager = catalogue;
  categoryDataSource->ReloadCategory(catalogue->GetCCItemCategories());
}

void CharacterCreator::OnCharacterTypeCategorySelected() {
  constexpr GridShape kTypes{2, 3.5f, 0.25f};
  ShowColorPanel(false);
  // Recording the chooser as the current category also lets the category shown before it be opened
  // again, since `OnCategorySelected` ignores a repeat.
  currCcItemCategory = CCItemCategoryType::CharacterType;
  recyclableCharacterTypeDataSource.ResetData();
  Play(categoryClickAudio);
  ShowInGrid(kTypes, characterTypeItemTemplate, &recyclableCharacterTypeDataSource);
}

void CharacterCreator::OnCharacterTypeItemClick(CharacterType type) {
  const Ref<CCAssetManagerBase> catalogue = GetAssetManager(type);
  // Clicking the type that is already shown must not swap the mannequin, which would throw away
  // the edits made to it.
  if (!IsEditing() || !catalogue || currentAssetManager->characterType == type) return;
  UpdateCategoryData(catalogue);
  character = iSystem->GetNewMannequinFromCache();
  poofEffect->Play();
  Play(itemClickAudio);
}

void CharacterCreator::OnCategorySelected(const ItemCategory& category) {
  constexpr GridShape kSkinTones{4, 1.5f, 0.415f};
  constexpr GridShape kItems{3, 2.25f, 0.25f};
  const CCItemCategoryType type = category.categoryType;
  // Stores the new category and compares the old one in a single step. Choosing `Hair` twice in a
  // row returns here the second time, without reloading the grid or playing the sound.
  if (std::exchange(currCcItemCategory, type) == type) return;

  recyclableWearableAssetData.UpdateWearableAssetList(
      currentAssetManager->GetAllWearableAssetsList(type));
  ShowInGrid(type == CCItemCategoryType::SkinTone ? kSkinTones : kItems, category.cellTemplate,
             &recyclableWearableAssetData);
  Play(categoryClickAudio);
  // The colours are reloaded only when the panel is going to be shown; otherwise it slides out
  // with its old ones.
  if (category.canEditColor) {
    recyclableColorAssetData.UpdateWearableAssetList(
        currentAssetManager->GetAllColorAssetsList(type));
    colorScrollRect->ReloadData();
  }
  ShowColorPanel(category.canEditColor);
}

// The columns, cell measures and prototype are all set before `ReloadData`, which builds the cells
// from them. Passing the source there is what switches the one scroll view between items and
// character types. Content without a `GridLayoutData` keeps its own measures.
void CharacterCreator::ShowInGrid(const GridShape& shape, Ref<Node> cellTemplate,
                                  Ref<IRollivantDataSource> source) {
  itemScrollRect->SetSegments(shape.columns);
  if (const auto layout = itemScrollRect->Content()->GetComponent<GridLayoutData>()) {
    layout->cellSize = Vector2{shape.cellSize};
    layout->spacing = Vector2{shape.spacing};
  }
  itemScrollRect->UpdatePrototypeCell(cellTemplate->GetComponent<engine::RectTransform>());
  itemScrollRect->ReloadData(source);
}

void CharacterCreator::ShowColorPanel(bool isShown) {
  constexpr float kSeconds = 0.225f;
  engine::Tweens::AnchoredX(colorPanel, isShown ? colorPanelShowX : colorPanelHideX, kSeconds);
}

void CharacterCreator::OnCCItemClick(const WearableAsset& item) {
  if (!IsEditing()) return;
  character->ApplyWearableAsset(item, currCcItemCategory);
  // The item has the last word over its category's `canEditColor`: one that is not `IColorable`,
  // or that refuses, closes the panel even where the category had opened it.
  const auto* colorable = dynamic_cast<const IColorable*>(&item);
  ShowColorPanel(colorable && colorable->CanEditColor());
  Play(itemClickAudio);
}

void CharacterCreator::OnColorItemClick(const WearableAsset& color) {
  if (!IsEditing()) return;
  character->ApplyColorAsset(color, currCcItemCategory);
  Play(itemClickAudio);
  // Has to follow `ApplyColorAsset`, so that the item cells are refreshed after the character has
  // its new colour.
  recyclableWearableAssetData.UpdateCellColors();
}

void CharacterCreator::ApplyRandomAssets() {
  if (IsEditing()) {
    poofEffect->Play();
    character->ApplyRandomAssets(*currentAssetManager);
  }
  // Counts each press, even one that the guard above ignored; `Reset` reports only when it goes
  // ahead.
  ReportButton("RandomButton");
}

void CharacterCreator::OnReset() {
  if (!IsEditing()) return;
  const auto screen = ScreenManager::LoadScreen("CharacterReset").As<CharacterResetScreen>();
  if (!screen) return;
  // Set before the screen is shown, so that its answer finds a callback. Nothing is reset until
  // the callback runs.
  screen->callBack = [creator = Ref(this)] { creator->Reset(); };
  ScreenManager::SetScreen(screen);
}

void CharacterCreator::Reset() {
  // Asked again because the creator may have closed, or a reset begun, while the confirmation
  // screen was up.
  if (!IsEditing()) return;
  ReportButton("ResetButton");
  resetRoutine = Start(ResetRoutine());
}

// The swap waits 0.2 seconds so that the particles already cover the mannequin when it is
// replaced. Until then `character` is still the old one.
engine::Routine CharacterCreator::ResetRoutine() {
  constexpr float kUntilHiddenByThePoof = 0.2f;
  poofEffect->Play();
  co_await engine::Seconds(kUntilHiddenByThePoof);
  character = iSystem->ResetCustomCharacter(character);
}

void CharacterCreator::GreenButtonClicked() {
  if (!IsEditing()) return;
  SaveData();
  iSystem->ReverseTransition(character);
}

// Leaves without asking `IsEditing`, so the character is saved even in the middle of a reset. With
// no character, `SaveData` does nothing and the way back is still taken.
void CharacterCreator::UIScreenCallBack() {
  SaveData();
  GameManager::Instance()->OnBack();
}

// The cache is reset only after the design and the state have been saved from `character`.
void CharacterCreator::SaveData() {
  if (!character) return;
  Play(characterSaveAudio);
  CustomAssetManager::SaveCustomizable(character);
  iSystem->SaveCharacterState(character);
  iSystem->ResetCharacterCache();
  character->SendAnalyticsEvents();
}

void CharacterCreator::PlaySoundOnButtonPress(const std::string& clip) {
  constexpr float kVolume = 0.4f;
  iSystem->Audio()->PlayOneShot(iSystem->Audio()->GetAudioClip(clip), kVolume);
}

void CharacterCreator::Play(std::string_view sound) const { iSystem->Audio()->PlayOneShot(sound); }

void CharacterCreator::DrawCategory(Ref<engine::UiImage> background, bool isSelected) const {
  background->SetColor(isSelected ? selectCategoryColor : unselectCategoryColor);
  background->SetSprite(isSelected ? selectCategorySprite : unselectCategorySprite);
}

void CharacterCreator::DrawItem(Ref<engine::UiImage> background, bool isSelected) const {
  background->SetColor(isSelected ? selectItemColor : unselectItemColor);
}

// An unselected swatch gets a transparent sprite and its colour is left alone, whereas categories
// and items are marked by their background colour.
void CharacterCreator::DrawColor(Ref<engine::UiImage> background, bool isSelected) const {
  background->SetSprite(isSelected ? selectColorSprite : WearableAsset::TransparentSprite());
}

// The buttons share one event and are told apart by the value of `CategoryName`.
void CharacterCreator::ReportButton(std::string_view name) {
  AnalyticsManager::Builder(EventName::CharacterCreatorUI)
      .Add(ParameterName::CategoryName, name)
      .Send();
}

}  // namespace zorpa
