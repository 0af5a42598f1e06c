#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "common/vocabulary.h"
#include "engine/scene/assets.h"

namespace zorpa {

struct AssetContainer {
  static void Describe(engine::Schema<AssetContainer>& schema);

  std::string name;
  std::string guid;
  std::string path;
};

/// One section of a catalogue.
struct AssetHandler {
  static void Describe(engine::Schema<AssetHandler>& schema);

  std::string type;
  std::vector<AssetContainer> assetContainers;
};
using PrefabAssetHandler = AssetHandler;

/// A bundle's catalogue, which the packer stores under the bundle's own name.
class WorldAssetManager : public engine::Asset {
 public:
  static void Describe(engine::Schema<WorldAssetManager>& schema);

  /// A catalogue is ready as it is loaded.
  void Init() {}
  std::vector<AssetContainer> AllAssetContainers() const;
  /// Of two entries with one GUID, the first stays.
  std::unordered_map<std::string, std::string> GetGuidToPathLookDictionary() const;

 private:
  AssetHandler sceneHandler;
  PrefabAssetHandler prefabHandler;
  AssetHandler spriteHandler;
  AssetHandler soundHandler;
  AssetHandler miscHandler;
};

}  // namespace zorpa
