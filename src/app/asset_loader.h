#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/custom_asset_manager.h"

namespace zorpa {

class MergerScriptable;

/// Turns the GUIDs in saved data back into assets. `T` is an asset class, `Node` for a template, or
/// a component on a template's root; every load is empty when there is nothing of that kind.
class AssetLoader : public engine::Component {
 public:
  static void Describe(engine::Schema<AssetLoader>& schema);

  /// Mounts the bundles and merges their catalogues in the next frame.
  void Init();
  static bool AllBundlesLoaded();

  /// Empty for a GUID that no catalogue lists.
  static std::string GetPathByGuid(std::string_view guid);

  template <class T>
  static Ref<T> LoadAssetByPath(std::string_view path) {
    return engine::LoadAsset<T>(path);
  }

  /// Never one of the player's creations, whatever a saved file names.
  template <class T>
  static Ref<T> LoadShipped(std::string_view guid) {
    return LoadAssetByPath<T>(GetPathByGuid(guid));
  }

  /// The GUID of something the player made gives a live copy, not a template, and the caller must
  /// place or destroy it. `Node::IsTemplate` tells the two apart.
  template <class T>
  static Ref<T> LoadAssetByGUID(std::string_view guid) {
    const std::string path = GetPathByGuid(guid);
    if (!path.empty()) return LoadAssetByPath<T>(path);
    return CustomAssetManager::LoadCustomAsset<T>(guid, false);
  }

  /// "none" is the GUID of an empty slot.
  template <class T>
  static Ref<T> LoadAssetByGUID(std::string_view guid, Ref<T> defaultAsset) {
    if (guid.empty() || guid == "none") return defaultAsset;
    const Ref<T> found = LoadAssetByGUID<T>(guid);
    return found ? found : defaultAsset;
  }

  /// A character of the player's, rebuilt on the creator's mannequin.
  template <class T>
  static Ref<T> LoadMannequinByGuid(std::string_view guid) {
    return CustomAssetManager::LoadCustomAsset<T>(guid, true);
  }

  inline static Ref<AssetLoader> instance;

  /// The merge rules, which each room takes from here.
  Ref<MergerScriptable> mergerScriptableObject;

 protected:
  void OnCreated() override;

 private:
  engine::Routine LoadAssetBundles(std::vector<std::string> assetBundles);
  void MergeCatalogue(engine::Bundle& bundle);

  /// The first catalogue that lists a GUID wins.
  std::vector<std::string> requiredAssetBundles;
  std::unordered_map<std::string, std::string> guidToPathLookUpTable;
  bool allBundlesLoaded = false;
};

}  // namespace zorpa
