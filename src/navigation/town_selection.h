#pragma once

#include <set>
#include <string>
#include <vector>

#include "navigation/selection_items.h"
#include "navigation/selection_popups.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

/// A building that the player can put in the town.
struct BuildingData {
  static void Describe(engine::Schema<BuildingData>& schema);

  Ref<engine::Sprite> sprite;
  IslandNames islandName = IslandNames::None;
  TownNames townNames = TownNames::Dwelloro;
  std::string sceneName;  ///< What the index knows it by.
};

/// The town's catalogue.
class TownSelectorScriptable : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<TownSelectorScriptable>& schema);

  std::vector<BuildingData> buildingData;
  BuildingData tutorialBuildingData;
};

/// The town. It puts the buildings that the index remembers back on their plots.
class TownSelectionScreen : public engine::Component {
 public:
  static void Describe(engine::Schema<TownSelectionScreen>& schema);

  void AddData(const std::string& sceneName) { placedBuildings.insert(sceneName); }
  const std::set<std::string>& PlacedBuildings() const { return placedBuildings; }
  void PuffAt(Vector2 position) const;

 protected:
  void OnStarted() override;

 private:
  Ref<TownSelectorScriptable> data;
  Ref<engine::ParticleSystem> vfxPoof;

  std::set<std::string> placedBuildings;
};

/// One plot of the town: blank until the player picks its building, and that building for good.
/// The name of its node is its key in the index.
class TownBuildingSelector : public SceneSelectionItem {
 public:
  static void Describe(engine::Schema<TownBuildingSelector>& schema);

  bool OnTap(Vector2 worldPos, int pointerId) override;
  void SetTown(const BuildingData& building);

 protected:
  /// A blank plot names no scene, and must not be hidden for that.
  void OnCreated() override;

 private:
  void OfferBuildings();
  void SetBuilding(BuildingData building, bool saveJson);
  engine::Routine SetBuildingSequence(BuildingData building, bool saveJson);
  void Remember(const BuildingData& building) const;

  Ref<TownSelectionScreen> townSelectionScreen;
  bool isTopSlot = false;  ///< On the hill, where buildings are drawn smaller.

  Ref<engine::SpriteRenderer> spriteRenderer;
};

/// The buildings that are not in the town yet.
class TownBuildingPopup : public SelectionPopUp {
 public:
  static void Describe(engine::Schema<TownBuildingPopup>& schema);

  void SetPlacedBuildingData(const std::set<std::string>& placedBuildings);

  /// With whether the choice goes into the index.
  engine::Event<BuildingData, bool> OnBuildingSelected;

 private:
  void OfferTutorialBuilding();
  void SetBuilding(std::size_t index);

  Ref<TownSelectorScriptable> data;
  Ref<SceneSelectionBtn> building;
  Ref<Node> grid;
  Ref<engine::RectTransform> handTapRectTransform;
};

}  // namespace zorpa
