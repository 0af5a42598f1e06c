/*
 * Gathers the catalogue's items or papers for a subcategory or a theme and makes one unloaded card
 * for each. Two tables of member pointers say which lists a subcategory shows, and the
 * GenerateWrappers methods deal the cards out over the palette's columns. The order of the cards
 * matters, because CreatorContent works out a card's row from its index.
 */
#include "palettes/build/scene_creator_data_base.h"

#include <algorithm>
#include <stdexcept>

#include "app/asset_loader.h"
#include "palettes/build/creator_content.h"
#include "palettes/build/scene_creator_palette.h"
#include "palettes/papers/custom_bg_paper.h"

namespace zorpa {
namespace {

using Data = SceneCreatorPaletteData;
using enum subCategoryName;

// Ties a paper subcategory to its list and to the GUID of the template that shows it.
struct PaperSource {
  subCategoryName shownIn;
  Data::Papers Data::*list;
  std::string Data::*templateGuid;
};

constexpr PaperSource kPaperSources[] = {
    {WallPaper, &Data::wallpaperContainers, &Data::wallPaperTemplateGuid},
    {FloorPaper, &Data::floorPaperContainers, &Data::floorPaperTemplateGuid},
    {ColorPaper, &Data::flatPaperConatiners, &Data::colorPaperTemplateGuid},
    {GlitterPaper, &Data::glitterPaperContainers, &Data::glitterPaperTemplateGuid},
};

struct ItemSource {
  subCategoryName shownIn;
  Data::Items Data::*list;
};

/// Some subcategories show two lists, and some lists are shown twice.
constexpr ItemSource kItemSources[] = {
    {Bed, &Data::bedContainers},
    {Cupboard, &Data::shelfContainers},
    {Cupboard, &Data::cupboardContainers},
    {Light, &Data::lightContainers},
    {BedroomExtra, &Data::wallDecorContainers},
    {BedroomExtra, &Data::floorDecorContainers},
    {Table, &Data::tableContainers},
    {Chair, &Data::chairContainers},
    {Shelf, &Data::shelfContainers},
    {InteriorExtra, &Data::interiorExtraContainers},
    {Fridge, &Data::fridgeContainers},
    {Stove, &Data::stoveContainers},
    {Utensils, &Data::crockeryContainers},
    {Utensils, &Data::kitchenExtraContainers},
    {KitchenExtra, &Data::kitchenExtraContainers},
    {BathTub, &Data::bathTubContainers},
    {Basin, &Data::basinContainers},
    {Toilet, &Data::toiletContainers},
    {BathroomExtra, &Data::bathroomExtraContainers},
    {FloorDecor, &Data::floorDecorContainers},
    {FloorDecor, &Data::interiorExtraContainers},
    {WallDecor, &Data::wallDecorContainers},
    {Toy, &Data::toyContainers},
    {Cloth, &Data::clothContainers},
    {Food, &Data::foodContainers},
    {OutDoorItem, &Data::outdoorItemContainers},
};

// Keeps order and duplicates. The two vectors must be different ones, as inserting a vector's own
// range into itself is undefined.
template <class T>
void Append(std::vector<T>& all, const std::vector<T>& more) {
  all.insert(all.end(), more.begin(), more.end());
}

// Deals cards out left to right: with three columns, card 7 goes to column 1. CreatorContent puts
// it in row 7 / 3 = 2, so the number of column nodes must equal the layout's `columns`, or cards
// would overlap or leave gaps.
Ref<Node> NextColumn(const std::vector<Ref<Node>>& columns, const PaletteWrappers& cards) {
  if (columns.empty()) throw std::logic_error("the build palette has no columns");
  return columns[cards.size() % columns.size()];
}

}  // namespace

PaletteWrappers SceneCreatorDataBase::GetWrappers(subCategoryName category) const {
  const std::vector<Ref<Data>>& entries = sceneCreatorPalette->PaletteData();
  const auto* paperSource = std::ranges::find(kPaperSources, category, &PaperSource::shownIn);
  if (paperSource != std::end(kPaperSources)) {
    Data::Papers papers;
    for (const Ref<Data>& entry : entries) Append(papers, *entry.*paperSource->list);
    // The papers come from all entries, but the template comes from the first, which SetWorld
    // makes the island's own entry if there is one. Without entries, at(0) throws.
    return GenerateWrappers(papers, *entries.at(0).*paperSource->templateGuid);
  }

  Data::Items items;
  // Entries are the outer loop, so one entry's lists stay together: for Cupboard, the first
  // entry's shelves and cupboards come before the second's shelves. A subcategory that neither
  // table holds gives no cards.
  for (const Ref<Data>& entry : entries) {
    for (const ItemSource& source : kItemSources) {
      if (source.shownIn == category) Append(items, *entry.*source.list);
    }
  }
  return GenerateWrappers(items);
}

PaletteWrappers SceneCreatorDataBase::GetThemedWrappers(
    const CreatorCategory::Themes& theme) const {
  Data::Items items;
  // Reads the theme's own entries, not the palette's ordered list, and takes items only, no
  // papers.
  for (const Ref<Data>& entry : theme.paletteData) Append(items, entry->allItemContainers);
  return GenerateWrappers(items);
}

PaletteWrappers SceneCreatorDataBase::GenerateWrappers(const Data::Items& items) const {
  PaletteWrappers cards;
  for (const IEntityContainer& item : items) {
    const Ref<Node> column = NextColumn(sceneCreatorPalette->ChildContents, cards);
    cards.push_back(
        std::make_unique<EntityPaletteWrapper>(sceneCreatorPalette->content, column, item));
  }
  return cards;
}

PaletteWrappers SceneCreatorDataBase::GenerateWrappers(const Data::Papers& papers,
                                                       const std::string& templateGuid) const {
  const auto paperTemplate = AssetLoader::LoadAssetByGUID<IOCustomBgPaper>(templateGuid);
  const bool isColor =
      paperTemplate->BackgroundPaperType() == IOCustomBgPaper::BgPaperType::ColorPaper;
  // The template's type picks the columns here, while CreatorContent picks its layout by the
  // subcategory. The two must agree, as colour papers are laid out in six columns and the rest in
  // three.
  const auto& columns =
      isColor ? sceneCreatorPalette->colorChildContents : sceneCreatorPalette->ChildContents;
  PaletteWrappers cards;
  for (const BgContainer& paper : papers) {
    cards.push_back(std::make_unique<BgPaletteWrapper>(
        sceneCreatorPalette->content, NextColumn(columns, cards), paper, paperTemplate));
  }
  return cards;
}

}  // namespace zorpa
