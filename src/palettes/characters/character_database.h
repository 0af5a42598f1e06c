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

  using Guids = std::vector<std::string>;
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
  Guids GetAllMaleGuids() const { return Gather(&CharacterPaletteData::maleGUIDs); }
  Guids GetAllFemaleGuids() const { return Gather(&CharacterPaletteData::femaleGUIDs); }
  Guids GetAllToddlerGuids() const { return Gather(&CharacterPaletteData::toddlerGUIDs); }
  Guids GetAllNewBornGuids() const { return Gather(&CharacterPaletteData::newBornGUIDs); }
  Guids GetAllOldAgeGuids() const { return Gather(&CharacterPaletteData::oldAgeGUIDs); }
  /// The creator's tile and the player's own characters, after any that content lists for it.
  Guids GetCreatorMaleGuids() const;
  static Guids GetAllCustomCharacterGuids();

  /// The living character, or a new one with its saved record, inactive and outside every room.
  /// Empty when the GUID names none.
  Ref<PaletteObject> GetCharacterByGuid(const std::string& guid);
  Ref<PaletteObject> FetchCharacterFromCache(const std::string& guid) const;
  void PutCharacterInCache(const std::string& guid, Ref<PaletteObject> paletteObject);
  /// Parks it outside every room, or with `destroy` saves and ends it.
  void PutInBuffer(Ref<PaletteObject> character, bool destroy);

 private:
  Guids Gather(Guids CharacterPaletteData::*list, bool ofCreator = false) const;

  std::vector<Ref<CharacterPaletteData>> data;
  std::map<std::string, Ref<PaletteObject>> allCharacters;
  Guids allCustomCharacters;
  Json characterStatesData = Json::Object();
};

}  // namespace zorpa
