#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_asset.h"
#include "app/scene_config.h"
#include "palettes/palette_object.h"

namespace zorpa {

/// The ready-made characters of one town or island, as template GUIDs by category.
class CharacterPaletteData : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<CharacterPaletteData>& schema);

  IslandNames island = IslandNames::None;
  TownNames townName = TownNames::Dwelloro;
  std::vector<std::string> maleGUIDs;
  std::vector<std::string> femaleGUIDs;
  std::vector<std::string> toddlerGUIDs;
  std::vector<std::string> newBornGUIDs;
  std::vector<std::string> oldAgeGUIDs;
  /// The creator's category; read only when the island is `CharacterCreator`.
  std::vector<std::string> adultGUIDs;
};

/// Remembers every character's look and what it holds, across rooms and launches. Each room makes
/// its own from the files.
class CharacterDatabase {
 public:
  static constexpr std::string_view CHARACTER_DATA_FILE = "CharacterPalette.json";
  static constexpr std::string_view CUSTOM_CHARACTERS_TAB_FILE = "FavouritesTab.json";
  /// Stands in a tab for the tile that opens the creator.
  static constexpr std::string_view kSilhouette = "SILHOUETTE";

  enum Category { Male, Female, Toddler, NewBorn, OldAge, Creator = 50 };

  /// The entry of the config's town, or else of its island, comes third.
  CharacterDatabase(std::vector<Ref<CharacterPaletteData>> paletteData, const Json& configData);

  /// Reads the records, the placement lists and the names of the player's own characters.
  void Load();
  /// Writes them, with every living character as it is now.
  void SaveAll();
  void SaveCharacterState(Ref<PaletteObject> paletteObject);

  /// Empty for a number that is no `Category`.
  PaletteTab GetTab(int types) const;
  static std::vector<std::string> GetAllCustomCharacterGuids();

  /// The living character, or a new one with its saved record, inactive and outside every room.
  /// Empty when the GUID names none.
  Ref<PaletteObject> GetCharacterByGuid(const std::string& guid);
  Ref<PaletteObject> FetchCharacterFromCache(const std::string& guid) const;
  void PutCharacterInCache(const std::string& guid, Ref<PaletteObject> paletteObject);
  /// Parks it outside every room, or with `destroy` saves and ends it.
  void PutInBuffer(Ref<PaletteObject> character, bool destroy);

 private:
  using GuidList = std::vector<std::string> CharacterPaletteData::*;

  void Gather(PaletteTab& tab, GuidList list, bool ofCreator) const;

  std::vector<Ref<CharacterPaletteData>> data;
  std::map<std::string, Ref<PaletteObject>> allCharacters;
  std::vector<std::string> allCustomCharacters;
  Json characterStatesData = Json::Object();
};

}  // namespace zorpa
