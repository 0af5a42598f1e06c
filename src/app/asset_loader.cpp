/*
 * Mounts asset bundles and merges their catalogues into one table from GUID to path, which the
 * static lookups read through a single shared instance. Init starts the work as a routine, so a
 * lookup finds nothing from a catalogue until that has been merged.
 */
#include "app/asset_loader.h"

#include <algorithm>

#include "app/world_asset_manager.h"
#include "engine/scene/schema.h"
#include "props/kitchen/merger.h"

namespace zorpa {

void AssetLoader::Describe(engine::Schema<AssetLoader>& schema) {
  schema.Field("requiredAssetBundles", &AssetLoader::requiredAssetBundles)
      .Field("mergerScriptableObject", &AssetLoader::mergerScriptableObject);
}

void AssetLoader::OnCreated() {
  // The first loader created stays; a later one destroys its own node.
  if (!instance) instance = this;
  if (instance != this) engine::Destroy(GetNode());
}

void AssetLoader::Init() { Start(LoadAssetBundles(requiredAssetBundles)); }

bool AssetLoader::AllBundlesLoaded() { return instance && instance->allBundlesLoaded; }

std::string AssetLoader::GetPathByGuid(std::string_view guid) {
  if (!instance) return {};
  const auto& table = instance->guidToPathLookUpTable;
  const auto entry = table.find(std::string(guid));
  return entry == table.end() ? std::string() : entry->second;
}

engine::Routine AssetLoader::LoadAssetBundles(std::vector<std::string> assetBundles) {
  co_await engine::NextFrame();
  // Bundles that were mounted at launch rank after the required ones.
  for (const auto& bundle : engine::Assets::Mounted()) assetBundles.push_back(bundle->Name());
  for (auto name = assetBundles.begin(); name != assetBundles.end(); ++name) {
    // Skips a name already seen earlier in the list: in {a, b, a} the second a is found at the
    // front and passed over.
    if (name->empty() || std::find(assetBundles.begin(), name, *name) != name) continue;
    if (const Ref<engine::Bundle> bundle = engine::Assets::Mount(*name)) {
      engine::Guard(this, [&] { MergeCatalogue(*bundle); });
    } else {
      engine::LogError("Failed to load assetbundle");
    }
  }
  // Set even if a bundle failed to mount, so it tells that loading has ended and not that
  // everything was found.
  allBundlesLoaded = true;
}

void AssetLoader::MergeCatalogue(engine::Bundle& bundle) {
  engine::Log("trying to add manager");
  const auto catalogue = bundle.Load(bundle.Name()).As<WorldAssetManager>();
  if (!catalogue) return;
  engine::Log("manager added");
  catalogue->Init();
  // merge leaves keys that are already present untouched, which is why the order of the bundles
  // matters.
  guidToPathLookUpTable.merge(catalogue->GetGuidToPathLookDictionary());
}

}  // namespace zorpa
