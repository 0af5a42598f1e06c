/*
 * Gathers the asset entries of five sections into one list and builds a table from guid to path
 * out of it. Both are made anew on each call, so a caller with many lookups does better to keep
 * the result.
 */
#include "app/world_asset_manager.h"

#include "engine/scene/schema.h"

namespace zorpa {

void AssetContainer::Describe(engine::Schema<AssetContainer>& schema) {
  schema.Field("name", &AssetContainer::name)
      .Field("guid", &AssetContainer::guid)
      .Field("path", &AssetContainer::path);
}

void AssetHandler::Describe(engine::Schema<AssetHandler>& schema) {
  schema.Field("type", &AssetHandler::type)
      .Field("assetContainers", &AssetHandler::assetContainers);
}

void WorldAssetManager::Describe(engine::Schema<WorldAssetManager>& schema) {
  schema.Field("sceneHandler", &WorldAssetManager::sceneHandler)
      .Field("prefabHandler", &WorldAssetManager::prefabHandler)
      .Field("spriteHandler", &WorldAssetManager::spriteHandler)
      .Field("soundHandler", &WorldAssetManager::soundHandler)
      .Field("miscHandler", &WorldAssetManager::miscHandler);
}

// Gives copies, so changing them leaves the sections alone. The order of the sections matters to
// the table, where the first entry wins.
std::vector<AssetContainer> WorldAssetManager::AllAssetContainers() const {
  std::vector<AssetContainer> all;
  for (const AssetHandler* section :
       {&prefabHandler, &sceneHandler, &spriteHandler, &soundHandler, &miscHandler}) {
    all.insert(all.end(), section->assetContainers.begin(), section->assetContainers.end());
  }
  return all;
}

std::unordered_map<std::string, std::string> WorldAssetManager::GetGuidToPathLookDictionary()
    const {
  std::unordered_map<std::string, std::string> paths;
  for (const AssetContainer& entry : AllAssetContainers()) {
    // `emplace` leaves an existing entry untouched: a guid found in both prefabs and sprites keeps
    // the prefab's path.
    if (!paths.emplace(entry.guid, entry.path).second)
      engine::Log("Duplicate key : {}", entry.guid);
  }
  return paths;
}

}  // namespace zorpa
