#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_asset.h"
#include "app/scene_config.h"

namespace engine {
class Reader;
class Sprite;
class UiImage;
}  // namespace engine

namespace zorpa {

enum class CategoryName {
  None = -1,
  BGPaper = 1,
  Decorative,
  Kitchen,
  LivingRoom,
  BathRoom,
  Bedroom,
  OutDoor,
  Theme,
};

enum class subCategoryName {
  // clang-format off
  None = -1,
  WallPaper = 1, FloorPaper, ColorPaper, GlitterPaper,
  Bed = 10, Cupboard, Light, BedroomExtra,
  Table = 20, Chair, Shelf, InteriorExtra,
  Fridge = 30, Stove, Utensils, KitchenExtra,
  BathTub = 40, Basin, Toilet, BathroomExtra,
  FloorDecor = 50, WallDecor,
  Toy = 60, Cloth,
  Food = 70,
  OutDoorItem = 80,
  // clang-format on
};
std::span<const engine::EnumMember<subCategoryName>> ListMembers(subCategoryName);

/// One item of the catalogue. Content writes "guid:" and its template's path.
struct IEntityContainer {
  std::string path;  ///< For the log: cards load by GUID.
  std::string guid;
};
void ReadContent(IEntityContainer& item, const Json& json, const engine::Reader& reader);

/// One paper of the catalogue. Content writes "guid:" and its sprite's path, or a "#" colour.
struct BgContainer {
  std::string spritePath;  ///< For the log.
  std::string spriteGuid;  ///< Empty for a plain colour.
  Color color;
};
void ReadContent(BgContainer& paper, const Json& json, const engine::Reader& reader);

/// What one island adds to the build palette.
class SceneCreatorPaletteData : public DataAssetWithPreBuild {
 public:
  using Items = std::vector<IEntityContainer>;
  using Papers = std::vector<BgContainer>;

  /// What a wall or floor shows until it is papered.
  static constexpr std::string_view whiteSpriteGuid = "92a23066e6eaf8e4fa4ecfb508e57456";

  static void Describe(engine::Schema<SceneCreatorPaletteData>& schema);

  IslandNames IslandName() const { return islandName; }
  zorpa::TownNames TownNames() const { return townName; }
  zorpa::ThemeNames ThemeNames() const { return themeName; }

  /// The palette takes these from its first entry only.
  std::string wallPaperTemplateGuid;
  std::string floorPaperTemplateGuid;
  std::string glitterPaperTemplateGuid;
  std::string colorPaperTemplateGuid;

  Papers wallpaperContainers;
  Papers floorPaperContainers;
  Papers glitterPaperContainers;
  Papers flatPaperConatiners;

  Items bedContainers;
  Items cupboardContainers;
  Items shelfContainers;
  Items chairContainers;
  Items tableContainers;
  Items fridgeContainers;
  Items stoveContainers;
  Items crockeryContainers;
  Items foodContainers;
  Items bathTubContainers;
  Items basinContainers;
  Items toiletContainers;
  Items bathroomExtraContainers;
  Items wallDecorContainers;
  Items floorDecorContainers;
  Items lightContainers;
  Items clothContainers;
  Items interiorExtraContainers;
  Items kitchenExtraContainers;
  Items toyContainers;
  Items outdoorItemContainers;
  /// What the theme view shows. Content that leaves it out gets all the lists above.
  Items allItemContainers;

 private:
  void OnLoaded() override;

  IslandNames islandName = IslandNames::None;
  zorpa::TownNames townName = TownNames::Dwelloro;
  zorpa::ThemeNames themeName = ThemeNames::None;
};

/// The build palette's buttons: which there are, and how they look.
class CreatorCategory : public engine::Asset {
 public:
  struct SubCategory {
    static void Describe(engine::Schema<SubCategory>& schema);

    subCategoryName name = subCategoryName::None;
    Ref<engine::Sprite> categoryIcon;
  };

  struct Category {
    static void Describe(engine::Schema<Category>& schema);

    CategoryName name = CategoryName::None;
    /// Shown when the category opens. The player's choice lasts for the run.
    subCategoryName lastLoadedSubcategory = subCategoryName::None;
    std::vector<SubCategory> subCategory;
  };

  struct Themes {
    static void Describe(engine::Schema<Themes>& schema);

    ThemeNames name = ThemeNames::None;
    Ref<engine::Sprite> categoryIcon;
    std::vector<Ref<SceneCreatorPaletteData>> paletteData;
  };

  static void Describe(engine::Schema<CreatorCategory>& schema);

  /// Both throw when there is none.
  Category& GetCategory(CategoryName name);
  const Themes& GetTheme(std::string_view themeName) const;

  /// A subcategory's button and the theme view's badge. The icon is the first child of each.
  Ref<Node> templateObject;
  Ref<Node> themeTemplate;

  Color selectedCategoryIconColor;
  Color defaultCategoryIconColor;
  Color selectedCategoryColor;
  Color defaultCategoryColor;
  Ref<engine::Sprite> selectedCategoryImage;
  Ref<engine::Sprite> defaultCategoryImage;
  Color selectedSubCategoryColor;
  Color defaultSubCategoryColor;
  Ref<engine::Sprite> selectedSubCategoryImage;
  Ref<engine::Sprite> defaultSubCategoryImage;

  std::vector<Category> Categories;
  std::vector<Themes> themes;
};

/// Sits on a category button, whose click hands it to the palette.
class EntityCategory : public engine::Component {
 public:
  static void Describe(engine::Schema<EntityCategory>& schema);

  CategoryName category = CategoryName::None;
  Ref<engine::UiImage> buttonImage;
  Ref<engine::UiImage> iconImage;
};

/// Sits on a subcategory button, and says which one it is.
class EntitySubCategory : public engine::Component {
 public:
  static void Describe(engine::Schema<EntitySubCategory>& schema);

  subCategoryName subCategory = subCategoryName::None;
  Ref<engine::UiImage> buttonImage;
};

}  // namespace zorpa
