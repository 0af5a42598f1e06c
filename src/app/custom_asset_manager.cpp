#include "app/custom_asset_manager.h"

#include "app/asset_loader.h"
#include "app/storage.h"

namespace zorpa {
namespace {

constexpr std::string_view kPrefabKey = "PrefabGuid";
constexpr std::string_view kMannequinKey = "MannequinGuid";

/// Only through the catalogue: a file that named itself as its base would never finish loading.
Ref<Node> ShippedTemplate(const Json& guid) {
  return AssetLoader::LoadAssetByPath<Node>(AssetLoader::GetPathByGuid(guid.AsString()));
}

}  // namespace

void CustomAssetManager::OnCreated() {
  if (!instance) instance = this;
  if (instance != this) engine::Destroy(GetNode());
}

bool CustomAssetManager::SaveCustomizable(Ref<ICustomizable> customizable) {
  if (!customizable) return false;
  auto [prefabGuid, customizedGuid, data] = customizable->GetCustomizableData();
  data.Set(kPrefabKey, prefabGuid);
  return StorageManager::TryWrite(customizedGuid, data.Dump());
}

void CustomAssetManager::DestroyCustomizable(std::string_view customizedGuid) {
  StorageManager::Delete(customizedGuid);
}

Ref<Node> CustomAssetManager::Rebuild(std::string_view guid, bool loadMannequin,
                                      bool (*fits)(Ref<Node>)) {
  // Not `ReadJson`: a wrong GUID may name a good file of another kind, which must stay where it is.
  const std::string text = StorageManager::ReadNow(guid, "");
  if (text.empty()) return {};
  const std::optional<Json> record = Json::Parse(text);
  if (!record) {
    engine::LogError("{} is corrupt", guid);
    return {};
  }
  const Ref<Node> base = ShippedTemplate((*record)[loadMannequin ? kMannequinKey : kPrefabKey]);
  if (!base || !fits(base) || !base->GetComponent<ICustomizable>()) return {};

  const Ref<Node> copy = engine::Instantiate(base);
  copy->GetComponent<ICustomizable>()->SetCustomizableData(std::string(guid), *record);
  return copy;
}

}  // namespace zorpa
