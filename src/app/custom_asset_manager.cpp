/*
 * Saves, deletes and rebuilds the things a player has made, each stored as JSON under a GUID that
 * is also its storage path. A record names the shipped template it was made from, and rebuilding
 * instantiates that template and applies the record to the copy. Saving, deleting and rebuilding
 * all check the form of the GUID first.
 */
#include "app/custom_asset_manager.h"

#include <algorithm>
#include <cctype>

#include "app/asset_loader.h"
#include "app/storage.h"
#include "engine/core/random.h"

namespace zorpa {
namespace {

constexpr std::string_view kPrefabKey = "PrefabGuid";
constexpr std::string_view kMannequinKey = "MannequinGuid";

/// Only through the catalogue: a file that named itself as its base would never finish loading.
Ref<Node> ShippedTemplate(const Json& guid) {
  return AssetLoader::LoadShipped<Node>(guid.AsString());
}

}  // namespace

void CustomAssetManager::OnCreated() {
  if (!instance) instance = this;
  if (instance != this) engine::Destroy(GetNode());
}

std::string CustomAssetManager::NewGuid(std::string_view folder) {
  return std::string(folder) + engine::Random::NewGuid();
}

bool CustomAssetManager::IsCustomGuid(std::string_view guid) {
  constexpr std::string_view kFolders[] = {CustomCharacterPath, SavedLookPath, CustomBodyWearPath};
  // Without a slash, find gives npos and adding 1 wraps to 0, so the folder part is empty. With
  // one, the part includes the slash, and the names in kFolders must end in it to match.
  const std::size_t nameAt = guid.find('/') + 1;
  const std::string_view name = guid.substr(nameAt);
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
  // A further slash or a dot in the name is refused, so a GUID cannot lead out of its folder.
  return std::ranges::count(kFolders, guid.substr(0, nameAt)) > 0 && !name.empty() &&
         std::ranges::all_of(name, isPlain);
}

bool CustomAssetManager::SaveCustomizable(Ref<ICustomizable> customizable) {
  if (!customizable) return false;
  auto [prefabGuid, customizedGuid, data] = customizable->GetCustomizableData();
  // Added to the customizable's own data, because Rebuild needs it to find the template again.
  data.Set(kPrefabKey, prefabGuid);
  return IsCustomGuid(customizedGuid) && StorageManager::TryWrite(customizedGuid, data.Dump());
}

void CustomAssetManager::DestroyCustomizable(std::string_view customizedGuid) {
  if (IsCustomGuid(customizedGuid)) StorageManager::Delete(customizedGuid);
}

Ref<Node> CustomAssetManager::Rebuild(std::string_view guid, bool loadMannequin,
                                      bool (*fits)(Ref<Node>)) {
  if (!IsCustomGuid(guid)) return {};
  // Not `ReadJson`: a wrong GUID may name a good file of another kind, which must stay where it is.
  const std::string text = StorageManager::ReadNow(guid, "");
  if (text.empty()) return {};
  const std::optional<Json> record = Json::Parse(text);
  if (!record) {
    engine::LogError("{} is corrupt", guid);
    return {};
  }
  const Ref<Node> base = ShippedTemplate((*record)[loadMannequin ? kMannequinKey : kPrefabKey]);
  // Tested on the template before anything is instantiated, so a misfit leaves no stray copy in
  // the scene.
  if (!base || !fits(base) || !base->GetComponent<ICustomizable>()) return {};

  const Ref<Node> copy = engine::Instantiate(base);
  copy->GetComponent<ICustomizable>()->SetCustomizableData(std::string(guid), *record);
  return copy;
}

}  // namespace zorpa
