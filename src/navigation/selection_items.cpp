/*
 * Runs the selection scenes in which houses are tapped directly. A SceneSelectionItem settles on a
 * save slot, builds the room's config and loads the island's scene; a LevelSelectionItem leads to
 * another selection scene instead and hands its slot on in the config, where the items there pick
 * it up. SceneSelectionScreen collects the items in Init, and its lookup and tutorial methods work
 * on that list, so they need Init to have run.
 */
#include "navigation/selection_items.h"

#include <algorithm>

#include "app/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "entities/interactive_system.h"
#include "navigation/selection.h"
#include "services/feedback_form.h"
#include "services/globe_link.h"

namespace zorpa {

void SceneSelectionItem::Describe(engine::Schema<SceneSelectionItem>& schema) {
  using Self = SceneSelectionItem;
  schema.Field("sceneName", &Self::sceneName)
      .Field("islandName", &Self::islandName)
      .Field("townNames", &Self::townNames)
      .Field("bundleName", &Self::bundleName)
      .Field("createMode", &Self::createMode)
      .Field("playPicture", &Self::playPicture)
      .Action("SetSceneName", &Self::SetSceneName);
}

void SceneSelectionItem::OnCreated() {
  TapTarget::OnCreated();
  // Looks at the name as it is on creation; a later SetSceneName is not checked again.
  if (engine::Scenes::Exists(sceneName)) return;
  engine::Log("{} Not Added", sceneName);
  GetNode()->SetActive(false);
}

std::string_view SceneSelectionItem::OwnSlot() const {
  return createMode ? TownType::CustomTown : TownType::PremadeTown;
}

bool SceneSelectionItem::OnTap(Vector2, int) {
  AnswerTap();
  // The slot the scene was opened with wins over the item's own: an item with `createMode` off
  // still opens the player's room when the scene's config names the custom slot.
  std::string slot = QX_JSONHelper::GetSlotID(ISystem()->_configData).value_or("");
  if (slot.empty()) slot = OwnSlot();
  Selection::ReportRoom(sceneName, slot);
  // The scene to load is named after the island, while `sceneName` goes into the report and the
  // id.
  GameManager::LoadScene(std::string(engine::EnumName(islandName)), ConfigFor(slot));
  return true;
}

Json SceneSelectionItem::ConfigFor(const std::string& slot) const {
  using namespace QX_JSONHelper;
  Json config;
  SetSlotID(config, slot);
  config.Set("playMode", true);
  // Slot "A" and scene "Cafe" give the id "ACafe", so one house has a separate room per slot.
  // During the tutorial the id is fixed, whichever house was tapped.
  SetSceneIDName(config,
                 GameManager::IsTutorialModeActive() ? "Apartment_Tutorial" : slot + sceneName);
  SetBundleName(config, bundleName);
  SetWorldName(config, islandName);
  SetTownName(config, townNames);
  SetNextSceneType(config, SceneType::GAME_SCENE);
  if (islandName == IslandNames::CharacterCreator) config.Set("CharacterCreator", true);
  return config;
}

bool LevelSelectionItem::OnTap(Vector2, int) {
  AnswerTap();
  Selection::ReportCategory(sceneName + "_" + ISystem()->townMode);
  // `sceneName` is the selection scene to load here. The slot is the item's own, even if the
  // current scene's config holds another.
  Selection::OpenSelection(sceneName, OwnSlot());
  return true;
}

void SceneSelectionScreen::Describe(engine::Schema<SceneSelectionScreen>& schema) {
  using Self = SceneSelectionScreen;
  schema.Field("moreAppsBuilding", &Self::moreAppsBuilding)
      .Field("tutorialItem", &Self::tutorialItem)
      .Field("ccButton", &Self::ccButton)
      .Action("LoadFeedback", &Self::LoadFeedback)
      .Action("ChangeScene", &Self::ChangeScene);
}

void SceneSelectionScreen::Init() {
  isStatic = true;
  sceneSelectionItems = GetComponentsInChildren<SceneSelectionItem>();
  ccButton->OnClick.Subscribe(this, &SceneSelectionScreen::LoadCharacterCreatorScene);
}

void SceneSelectionScreen::LoadCharacterCreatorScene() { Selection::LoadCharacterCreatorScene(); }

void SceneSelectionScreen::LoadFeedback() { FeedbackForm::Open(); }

void SceneSelectionScreen::ChangeScene(Ref<SceneSelectionItem> item) {
  // OnTap is virtual, so a LevelSelectionItem passed here opens its selection scene. Neither
  // version uses the position or the pointer id.
  item->OnTap(item->Position(), 0);
}

Ref<SceneSelectionItem> SceneSelectionScreen::GetSelectionItem(IslandNames islandName) const {
  // When several items share an island, the first in the list wins. Before Init the list is empty
  // and the result is null.
  const auto found = std::ranges::find_if(
      sceneSelectionItems, [=](const auto& item) { return item->IslandName() == islandName; });
  return found == sceneSelectionItems.end() ? nullptr : *found;
}

void SceneSelectionScreen::SetApartmentActiveForTutorial() const {
  for (const Ref<SceneSelectionItem>& item : sceneSelectionItems) {
    if (item->IslandName() != IslandNames::Larkwick_Tutorial) item->ToggleAllColliders(false);
  }
  // The links are not SceneSelectionItems, so the loop above doesn't reach them.
  for (const Ref<ZorpaGlobeUrl>& link : moreAppsBuilding) link->ToggleAllColliders(false);
}

void SceneSelectionScreen::SetPlusModeActiveForTutorial() const {
  for (const Ref<SceneSelectionItem>& item : sceneSelectionItems) {
    // Compares the object and not its island, so other items of the same island are switched off
    // as well. With `tutorialItem` unset, no item stays active.
    if (item != tutorialItem) item->ToggleAllColliders(false);
  }
}

}  // namespace zorpa
