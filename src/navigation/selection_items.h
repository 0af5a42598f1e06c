#pragma once

#include <string>
#include <vector>

#include "app/scene_config.h"
#include "navigation/tap_target.h"

namespace engine {
class Button;
}

namespace zorpa {

class ZorpaGlobeUrl;

/// A house that opens its room in the current save slot. That room's id is the slot and the scene's
/// name, so it is saved apart from the theme list's room of the same scene.
class SceneSelectionItem : public TapTarget {
 public:
  static void Describe(engine::Schema<SceneSelectionItem>& schema);

  bool OnTap(Vector2 worldPos, int pointerId) override;
  void SetSceneName(std::string text) { sceneName = std::move(text); }
  IslandNames IslandName() const { return islandName; }

 protected:
  /// Hides an item whose scene the game lacks.
  void OnCreated() override;
  /// The slot that `createMode` stands for.
  std::string_view OwnSlot() const;

  std::string sceneName;
  IslandNames islandName = IslandNames::None;
  TownNames townNames = TownNames::Dwelloro;
  Ref<Node> playPicture;

 private:
  Json ConfigFor(const std::string& slot) const;

  std::string bundleName = "Bundle_1";
  /// Without a slot in the scene's config, the player's own rooms rather than the ready-made ones.
  bool createMode = true;
};

/// Leads to another selection scene, in its own save slot.
class LevelSelectionItem : public SceneSelectionItem {
 public:
  bool OnTap(Vector2 worldPos, int pointerId) override;
};

/// A drawn scene of `SceneSelectionItem`s, with the character creator's button.
class SceneSelectionScreen : public IObject {
 public:
  static void Describe(engine::Schema<SceneSelectionScreen>& schema);

  void Init() override;
  void LoadCharacterCreatorScene();
  /// Asks no grown-up.
  void LoadFeedback();
  void ChangeScene(Ref<SceneSelectionItem> item);

  /// The first that opens this island; empty when none does.
  Ref<SceneSelectionItem> GetSelectionItem(IslandNames islandName) const;
  /// Leaves only the tutorial's room to be tapped.
  void SetApartmentActiveForTutorial() const;
  /// Leaves only `tutorialItem` to be tapped.
  void SetPlusModeActiveForTutorial() const;

 private:
  std::vector<Ref<ZorpaGlobeUrl>> moreAppsBuilding;
  Ref<SceneSelectionItem> tutorialItem;  ///< A town's plot.
  Ref<engine::Button> ccButton;

  std::vector<Ref<SceneSelectionItem>> sceneSelectionItems;
};

}  // namespace zorpa
