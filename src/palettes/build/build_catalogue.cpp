/*
 * Reads the build palette's catalogue from content and finds entries in it. The Describe methods
 * tie content keys to members, and the ReadContent overloads turn a link into a GUID and its path,
 * or a paper's "#" text into a colour. One table of item lists serves both the reading and the
 * merged list that OnLoaded builds for the theme view. Categories are then found by enum value and
 * themes by the text of their enum name.
 */
#include "palettes/build/build_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "app/asset_loader.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace zorpa {
namespace {

using Data = SceneCreatorPaletteData;

// Pairs a content key with a pointer to the member it fills. Describe and OnLoaded both walk the
// table, so a new item list needs a row to be read at all and to appear in the theme view. A row's
// position also sets where its items stand there.
struct ItemList {
  std::string_view name;
  Data::Items Data::*member;
};

/// In the order of the theme view: furniture first.
constexpr ItemList kItemLists[] = {
    {"bedContainers", &Data::bedContainers},
    {"cupboardContainers", &Data::cupboardContainers},
    {"shelfContainers", &Data::shelfContainers},
    {"chairContainers", &Data::chairContainers},
    {"tableContainers", &Data::tableContainers},
    {"fridgeContainers", &Data::fridgeContainers},
    {"stoveContainers", &Data::stoveContainers},
    {"bathTubContainers", &Data::bathTubContainers},
    {"basinContainers", &Data::basinContainers},
    {"toiletContainers", &Data::toiletContainers},
    {"outdoorItemContainers", &Data::outdoorItemContainers},
    {"lightContainers", &Data::lightContainers},
    {"wallDecorContainers", &Data::wallDecorContainers},
    {"floorDecorContainers", &Data::floorDecorContainers},
    {"interiorExtraContainers", &Data::interiorExtraContainers},
    {"toyContainers", &Data::toyContainers},
    {"clothContainers", &Data::clothContainers},
    {"bathroomExtraContainers", &Data::bathroomExtraContainers},
    {"kitchenExtraContainers", &Data::kitchenExtraContainers},
    {"crockeryContainers", &Data::crockeryContainers},
    {"foodContainers", &Data::foodContainers},
};

/// The packer has put a GUID in the place of a "guid:" link, and checked it.
std::string ReadGuid(const Json& json, const engine::Reader& reader) {
  std::string guid = json.AsString();
  // A slash means that a path is still in the place of the GUID: "Props/Bed" fails here, while a
  // string of hex digits passes. An empty string fails too, which matters for papers, where an
  // empty GUID stands for a plain colour.
  if (guid.empty() || guid.find('/') != std::string::npos) reader.Fail("expected a guid: link");
  return guid;
}

}  // namespace

std::span<const engine::EnumMember<subCategoryName>> ListMembers(subCategoryName) {
  // The bounds must enclose every enum value, from None at -1 to OutDoorItem at 80; a member added
  // above 80 would be missed until the limit is raised. The array is static because the returned
  // span only points into it. The function's argument has no name, as its type alone selects the
  // overload.
  static const auto members = engine::EnumMembersBetween<subCategoryName, -1, 80>();
  return members;
}

void ReadContent(IEntityContainer& item, const Json& json, const engine::Reader& reader) {
  item.guid = ReadGuid(json, reader);
  item.path = AssetLoader::GetPathByGuid(item.guid);
}

void ReadContent(BgContainer& paper, const Json& json, const engine::Reader& reader) {
  // A colour returns early and leaves spriteGuid and spritePath as they were, empty in a new
  // entry. Other text must be a link, and then the colour keeps its initial value.
  if (json.AsString().starts_with('#')) return engine::ReadValue(paper.color, json, reader);
  paper.spriteGuid = ReadGuid(json, reader);
  paper.spritePath = AssetLoader::GetPathByGuid(paper.spriteGuid);
}

void SceneCreatorPaletteData::Describe(engine::Schema<Data>& schema) {
  schema.Field("islandName", &Data::islandName)
      .Field("townName", &Data::townName)
      .Field("themeName", &Data::themeName)
      .Field("wallPaperTemplateGuid", &Data::wallPaperTemplateGuid)
      .Field("floorPaperTemplateGuid", &Data::floorPaperTemplateGuid)
      .Field("glitterPaperTemplateGuid", &Data::glitterPaperTemplateGuid)
      .Field("colorPaperTemplateGuid", &Data::colorPaperTemplateGuid)
      .Field("wallpaperContainers", &Data::wallpaperContainers)
      .Field("floorPaperContainers", &Data::floorPaperContainers)
      .Field("glitterPaperContainers", &Data::glitterPaperContainers)
      .Field("flatPaperConatiners", &Data::flatPaperConatiners)
      .Field("allItemContainers", &Data::allItemContainers);
  // Runs over the same table as OnLoaded, so the lists that can be read and the lists that are
  // merged can't drift apart.
  for (const ItemList& list : kItemLists) schema.Field(list.name, list.member);
}

void SceneCreatorPaletteData::OnLoaded() {
  // A list given by content is kept whole and nothing is added to it. The test also makes a second
  // call harmless once items have been merged.
  if (!allItemContainers.empty()) return;
  for (const ItemList& list : kItemLists) {
    // Joins the lists in table order: two beds, a chair and a food item come out as bed, bed,
    // chair, food. Nothing is filtered, so an item that stands in two lists appears twice.
    std::ranges::copy(this->*list.member, std::back_inserter(allItemContainers));
  }
}

void CreatorCategory::SubCategory::Describe(engine::Schema<SubCategory>& schema) {
  schema.Field("name", &SubCategory::name).Field("categoryIcon", &SubCategory::categoryIcon);
}

void CreatorCategory::Category::Describe(engine::Schema<Category>& schema) {
  schema.Field("name", &Category::name)
      .Field("lastLoadedSubcategory", &Category::lastLoadedSubcategory)
      .Field("subCategory", &Category::subCategory);
}

void CreatorCategory::Themes::Describe(engine::Schema<Themes>& schema) {
  schema.Field("name", &Themes::name)
      .Field("categoryIcon", &Themes::categoryIcon)
      .Field("paletteData", &Themes::paletteData);
}

void CreatorCategory::Describe(engine::Schema<CreatorCategory>& schema) {
  // The strings are the keys that content uses, capitals included. A member can be renamed freely,
  // but changing its string means changing the content too.
  schema.Field("templateObject", &CreatorCategory::templateObject)
      .Field("themeTemplate", &CreatorCategory::themeTemplate)
      .Field("selectedCategoryIconColor", &CreatorCategory::selectedCategoryIconColor)
      .Field("defaultCategoryIconColor", &CreatorCategory::defaultCategoryIconColor)
      .Field("selectedCategoryColor", &CreatorCategory::selectedCategoryColor)
      .Field("defaultCategoryColor", &CreatorCategory::defaultCategoryColor)
      .Field("selectedCategoryImage", &CreatorCategory::selectedCategoryImage)
      .Field("defaultCategoryImage", &CreatorCategory::defaultCategoryImage)
      .Field("selectedSubCategoryColor", &CreatorCategory::selectedSubCategoryColor)
      .Field("defaultSubCategoryColor", &CreatorCategory::defaultSubCategoryColor)
      .Field("selectedSubCategoryImage", &CreatorCategory::selectedSubCategoryImage)
      .Field("defaultSubCategoryImage", &CreatorCategory::defaultSubCategoryImage)
      .Field("Categories", &CreatorCategory::Categories)
      .Field("themes", &CreatorCategory::themes);
}

CreatorCategory::Category& CreatorCategory::GetCategory(CategoryName name) {
  // The first match wins if a name occurs twice. The result refers into Categories and can be
  // changed, so a new lastLoadedSubcategory written through it stays in the asset; adding or
  // removing categories may leave the reference dangling.
  const auto found = std::ranges::find(Categories, name, &Category::name);
  if (found != Categories.end()) return *found;
  throw std::out_of_range(fmt::format("{} has no category {}", Path(), engine::EnumName(name)));
}

const CreatorCategory::Themes& CreatorCategory::GetTheme(std::string_view themeName) const {
  for (const Themes& theme : themes) {
    // Compares text, so the caller's string must equal the enum member's name exactly; a
    // difference in case alone ends in the throw below.
    if (engine::EnumName(theme.name) == themeName) return theme;
  }
  throw std::out_of_range(fmt::format("{} has no theme {}", Path(), themeName));
}

void EntityCategory::Describe(engine::Schema<EntityCategory>& schema) {
  schema.Field("category", &EntityCategory::category)
      .Field("buttonImage", &EntityCategory::buttonImage)
      .Field("iconImage", &EntityCategory::iconImage);
}

void EntitySubCategory::Describe(engine::Schema<EntitySubCategory>& schema) {
  // There is no icon field here, unlike in EntityCategory, because a subcategory's icon is found
  // as the first child of its button.
  schema.Field("subCategory", &EntitySubCategory::subCategory)
      .Field("buttonImage", &EntitySubCategory::buttonImage);
}

}  // namespace zorpa
