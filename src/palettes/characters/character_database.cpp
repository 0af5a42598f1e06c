/*
 * Supplies the palette's tabs with GUIDs and turns a GUID into a character with its saved state.
 * The tabs are gathered from the content entries in their order, which the constructor adjusts to
 * the current place. Load has to run before characters are asked for, because GetCharacterByGuid
 * applies the records it reads. Living characters are kept by GUID, and SaveAll takes their state
 * into the records before it writes the files.
 */
#include "palettes/characters/character_database.h"

#include <algorithm>

#include "app/asset_loader.h"
#include "app/storage.h"
#include "engine/scene/schema.h"
#include "entities/records.h"
#include "palettes/system_tab.h"

namespace zorpa {

void CharacterPaletteData::Describe(engine::Schema<CharacterPaletteData>& schema) {
  schema.Field("island", &CharacterPaletteData::island)
      .Field("townName", &CharacterPaletteData::townName)
      .Field("maleGUIDs", &CharacterPaletteData::maleGUIDs)
      .Field("femaleGUIDs", &CharacterPaletteData::femaleGUIDs)
      .Field("toddlerGUIDs", &CharacterPaletteData::toddlerGUIDs)
      .Field("newBornGUIDs", &CharacterPaletteData::newBornGUIDs)
      .Field("oldAgeGUIDs", &CharacterPaletteData::oldAgeGUIDs)
      .Field("adultGUIDs", &CharacterPaletteData::adultGUIDs);
}

// The first two entries keep their places, and Gather follows this order in every tab. The match
// is swapped with the third and not inserted: from A, B, C, D, E with E matching comes A, B, E, D,
// C. Without a match by town or island the order stays as given.
CharacterDatabase::CharacterDatabase(std::vector<Ref<CharacterPaletteData>> paletteData,
                                     const Json& configData)
    : data(std::move(paletteData)) {
  constexpr std::size_t kLocalsPlace = 2;
  if (data.size() <= kLocalsPlace) return;
  const auto place = data.begin() + kLocalsPlace;
  auto locals = std::find_if(place, data.end(), [&](const auto& entry) {
    return entry->townName == QX_JSONHelper::GetTownName(configData);
  });
  if (locals == data.end()) {
    locals = std::find_if(place, data.end(), [&](const auto& entry) {
      return entry->island == QX_JSONHelper::GetWorldName(configData);
    });
  }
  if (locals != data.end()) std::iter_swap(place, locals);
}

void CharacterDatabase::Load() {
  characterStatesData = Records::OrNew(StorageManager::ReadJson(CHARACTER_DATA_FILE));
  ISystemTab::Init();
  allCustomCharacters = GetAllCustomCharacterGuids();
  // Put first, so that the tile comes before the player's own characters in the creator's tab.
  allCustomCharacters.emplace(allCustomCharacters.begin(), kSilhouette);
}

void CharacterDatabase::SaveAll() {
  for (const auto& [guid, character] : allCharacters) {
    // A character that is gone or on its way out is skipped, and its last record stays as it was.
    if (character && !character->IsBeingDestroyed()) SaveCharacterState(character);
  }
  StorageManager::TryWrite(CHARACTER_DATA_FILE, characterStatesData.Dump());
  ISystemTab::SaveAll();
  Json custom = Json::Array();
  for (const std::string& guid : allCustomCharacters) custom.Push(guid);
  StorageManager::TryWrite(CUSTOM_CHARACTERS_TAB_FILE, custom.Dump());
}

// Changes the record in memory only; it reaches the file with the next SaveAll.
void CharacterDatabase::SaveCharacterState(Ref<PaletteObject> paletteObject) {
  characterStatesData.Set(paletteObject->PreferredGuid(), paletteObject->ToJSON({}));
}

PaletteTab CharacterDatabase::GetTab(int types) const {
  PaletteTab tab;
  switch (types) {
    case Male:
      tab.AddAll(GetAllMaleGuids());
      break;
    case Female:
      tab.AddAll(GetAllFemaleGuids());
      break;
    case Toddler:
      tab.AddAll(GetAllToddlerGuids());
      break;
    case NewBorn:
      tab.AddAll(GetAllNewBornGuids());
      break;
    case OldAge:
      tab.AddAll(GetAllOldAgeGuids());
      break;
    case Creator:
      tab.AddAll(GetCreatorMaleGuids());
      break;
    default:
      break;
  }
  return tab;
}

CharacterDatabase::Guids CharacterDatabase::GetCreatorMaleGuids() const {
  Guids guids = Gather(&CharacterPaletteData::adultGUIDs, true);
  std::ranges::copy(allCustomCharacters, std::back_inserter(guids));
  return guids;
}

// `list` names the category to read from each entry. `ofCreator` takes either the creator's
// entries alone or all the others, so the two kinds do not mix in one call. Duplicates are kept.
CharacterDatabase::Guids CharacterDatabase::Gather(Guids CharacterPaletteData::*list,
                                                   bool ofCreator) const {
  Guids guids;
  for (const auto& entry : data) {
    if ((entry->island == IslandNames::CharacterCreator) != ofCreator) continue;
    std::ranges::copy((*entry).*list, std::back_inserter(guids));
  }
  return guids;
}

CharacterDatabase::Guids CharacterDatabase::GetAllCustomCharacterGuids() {
  return StorageManager::ListFiles(CustomAssetManager::CustomCharacterPath);
}

Ref<PaletteObject> CharacterDatabase::GetCharacterByGuid(const std::string& guid) {
  if (const Ref<PaletteObject> cached = FetchCharacterFromCache(guid)) return cached;
  Ref<PaletteObject> character = AssetLoader::LoadAssetByGUID<PaletteObject>(guid);
  if (!character) {
    engine::Log("{} Not found", guid);
    return {};
  }
  if (character->GetNode()->IsTemplate()) character = engine::Instantiate(character);
  character->GetNode()->SetName(IEntity::ChangeObjectName(character->Name()));
  PutCharacterInCache(guid, character);
  // Parked before its record is applied, so the character is inactive and has no parent while its
  // state is restored.
  PutInBuffer(character, false);
  character->FromJSON(characterStatesData[guid]);
  return character;
}

// One that is being destroyed counts as missing, so GetCharacterByGuid makes a new one, which then
// takes over the old entry.
Ref<PaletteObject> CharacterDatabase::FetchCharacterFromCache(const std::string& guid) const {
  const auto found = allCharacters.find(guid);
  if (found == allCharacters.end() || !found->second) return {};
  return found->second->IsBeingDestroyed() ? nullptr : found->second;
}

void CharacterDatabase::PutCharacterInCache(const std::string& guid,
                                            Ref<PaletteObject> paletteObject) {
  allCharacters[guid] = paletteObject;
}

void CharacterDatabase::PutInBuffer(Ref<PaletteObject> character, bool destroy) {
  character->GetNode()->SetActive(false);
  character->GetNode()->SetParent({});
  if (destroy) character->UnloadObject();
}

}  // namespace zorpa
