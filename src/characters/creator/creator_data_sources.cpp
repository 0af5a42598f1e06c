/*
 * Fills the creator's lists with cells and keeps one highlighted cell in each. The category column
 * lays out its own pool of buttons below the type button, while the other sources supply cells to
 * a recycling grid through InitCell and SetCell. A tap comes back through buttonClickAction, which
 * redraws the previously chosen cell as plain and the new one as chosen. The lists of items and of
 * colours share one class, which picks the drawing by the kind of cell.
 */
#include "characters/creator/creator_data_sources.h"

#include "characters/creator/character_creator.h"
#include "characters/creator/creator_interactive_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace zorpa {

void RecyclableCCCategoryDataSource::Describe(
    engine::Schema<RecyclableCCCategoryDataSource>& schema) {
  using Self = RecyclableCCCategoryDataSource;
  schema.Field("categoryScrollRect", &Self::categoryScrollRect)
      .Field("categoryTemplate", &Self::categoryTemplate)
      .Field("toggleTypeButton", &Self::toggleTypeButton)
      .Field("characterToggleTypeBgImage", &Self::characterToggleTypeBgImage);
}

void RecyclableCCCategoryDataSource::Init(Ref<CharacterCreator> creator) {
  characterCreator = creator;
  // PlaceInRow reads layoutData, so this comes before the type button is placed in row 0.
  layoutData = categoryScrollRect->Content()->GetComponent<GridLayoutData>();
  PlaceInRow(*toggleTypeButton->GetRect(), 0);
  toggleTypeButton->OnClick.Subscribe(
      this, [this] { ToggleSelectUnselectCategoryUI(characterToggleTypeBgImage); });
}

// Goes through a real click, so the subscription made in Init also moves the highlight.
void RecyclableCCCategoryDataSource::SelectFirstCategory() { toggleTypeButton->Click(); }

// Cells are reused and never removed: the pool grows to the longest list so far, and surplus cells
// stay switched off.
void RecyclableCCCategoryDataSource::ReloadCategory(const std::vector<ItemCategory>& categories) {
  constexpr float kPopInterval = 0.03f;
  constexpr float kPopSeconds = 0.3f;
  for (const auto& cell : cachedCells) cell->GetNode()->SetActive(false);
  while (cachedCells.size() < categories.size()) AddCell();

  for (std::size_t i = 0; i < categories.size(); ++i) {
    cachedCells[i]->ConfigureCell(categories[i]);
    // The cells appear one after another, the first after 0.03 s, the second after 0.06 s.
    cachedCells[i]->PopIn(kPopInterval * static_cast<float>(i + 1), kPopSeconds);
  }

  const float count = static_cast<float>(categories.size());
  // The extra cell height is for the type button in row 0. Four categories need five cell heights
  // and four gaps, plus the padding.
  const float height = layoutData->topPadding + layoutData->bottomPadding +
                       layoutData->cellSize.y * (count + 1) + layoutData->spacing.y * count;
  const Ref<engine::RectTransform> content = categoryScrollRect->Content();
  // Scrolling is stopped before the content returns to the top, so that leftover movement does not
  // carry it away again.
  categoryScrollRect->StopMovement();
  content->SetAnchoredPosition({0, 0});
  content->SetSizeDelta({content->SizeDelta().x, height});
}

void RecyclableCCCategoryDataSource::AddCell() {
  const auto cell = engine::Instantiate(categoryTemplate, categoryScrollRect->Content()->GetNode());
  cell->characterCreator = characterCreator;
  cell->buttonClickAction.Subscribe(
      this, [this](Ref<CreatorCell> tapped) { ToggleSelectUnselectCategoryUI(tapped->bgImage); });
  cachedCells.push_back(cell);
  // Comes after push_back, so the first cell gets row 1 and leaves row 0 to the type button.
  PlaceInRow(*cell->GetComponent<engine::RectTransform>(), static_cast<int>(cachedCells.size()));
}

void RecyclableCCCategoryDataSource::PlaceInRow(engine::RectTransform& button, int row) const {
  const float pitch = layoutData->cellSize.y + layoutData->spacing.y;
  button.AnchorAt({1, 1});
  button.SetSizeDelta(layoutData->cellSize);
  // Rows run downwards, so y is negative. With top padding 10, cell height 100 and spacing 5, row
  // 2 lies at -10 - 105 * 2 = -220.
  button.SetAnchoredPosition({0, -layoutData->topPadding - pitch * static_cast<float>(row)});
}

void RecyclableCCCategoryDataSource::ToggleSelectUnselectCategoryUI(Ref<engine::UiImage> image) {
  // The old one is cleared before the new one is drawn, so tapping the same button twice leaves it
  // chosen.
  if (lastSelectedCell) characterCreator->DrawCategory(lastSelectedCell, false);
  lastSelectedCell = image;
  characterCreator->DrawCategory(image, true);
}

void CreatorListSource::InitCell(Ref<ICell> cell) {
  constexpr float kPopInterval = 0.023f;
  constexpr float kPopSeconds = 0.225f;
  const Ref<CreatorCell> button = cell.As<CreatorCell>();
  button->characterCreator = characterCreator;
  // The delay adds up from cell to cell: 0.023, 0.046, 0.069 seconds, until ResetData sets it back
  // to zero.
  cellAnimationDelayTimer += kPopInterval;
  button->PopIn(cellAnimationDelayTimer, kPopSeconds);
  button->buttonClickAction.Subscribe(this, &CreatorListSource::ToggleSelectUnselectItemUI);
}

void CreatorListSource::ResetData() {
  // Forgotten so that the first tap in a new list does not redraw a cell of the old one.
  lastSelectedCell = nullptr;
  cellAnimationDelayTimer = 0;
}

void CreatorListSource::DrawCell(Ref<CreatorCell> cell, bool isSelected) const {
  characterCreator->DrawItem(cell->bgImage, isSelected);
}

void CreatorListSource::ToggleSelectUnselectItemUI(Ref<CreatorCell> cell) {
  if (lastSelectedCell) DrawCell(lastSelectedCell, false);
  lastSelectedCell = cell;
  DrawCell(cell, true);
}

void RecyclableCharacterTypeDataSource::SetCell(Ref<ICell> cell, int index) {
  cell.As<CharacterTypeItemCell>()->ConfigureCell(*ccAssetManagerList.at(index));
}

void RecyclableWearableAssetDataSource::InitCell(Ref<ICell> cell) {
  CreatorListSource::InitCell(cell);
  cellList.push_back(cell.As<CCItemCell>());
}

void RecyclableWearableAssetDataSource::SetCell(Ref<ICell> cell, int index) {
  const Ref<CCItemCell> itemCell = cell.As<CCItemCell>();
  itemCell->ConfigureCell(*wearableAssetsList.at(index), index);
  // The cell may have shown another item before, so it starts as not chosen.
  DrawCell(itemCell, false);
}

// Call this before the grid makes its cells. InitCell refills cellList, and clearing it later
// would leave those cells out of UpdateCellColors.
void RecyclableWearableAssetDataSource::UpdateWearableAssetList(WearableList list) {
  wearableAssetsList = std::move(list);
  cellList.clear();
  ResetData();
}

void RecyclableWearableAssetDataSource::UpdateCellColors() const {
  for (const auto& cell : cellList) {
    if (cell) cell->UpdateDisplayColor();
  }
}

// ToggleSelectUnselectItemUI in the base class calls this too, so taps on colours and on items
// each get their own look.
void RecyclableWearableAssetDataSource::DrawCell(Ref<CreatorCell> cell, bool isSelected) const {
  if (!cell.As<CCItemCell>()->IsColorCell()) return CreatorListSource::DrawCell(cell, isSelected);
  characterCreator->DrawColor(cell->bgImage, isSelected);
}

int RecyclableCharacterSlotDataSource::GetItemCount() {
  // Empty places count as well: a null mannequin still gets a cell, which shows the plus.
  return static_cast<int>(iSystem->Mannequins().size());
}

void RecyclableCharacterSlotDataSource::InitCell(Ref<ICell> cell) {
  // ConfigureCell reads the plus sprite and the slot position from iSystem, so it must be set
  // before SetCell runs.
  cell.As<CharacterSlotCell>()->iSystem = iSystem;
}

void RecyclableCharacterSlotDataSource::SetCell(Ref<ICell> cell, int index) {
  cell.As<CharacterSlotCell>()->ConfigureCell(iSystem->Mannequins().at(index), index);
}

}  // namespace zorpa
