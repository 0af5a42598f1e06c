/*
 * Leads from one room straight into another. A door (LoadSceneOnTap) and a poster
 * (NewContentButton) first replace the way back with a selection scene, then load a room whose id
 * LinkedRoomConfig puts together from slot and island. A Portal instead opens a room with a fixed
 * id, after moving the characters that stand on it into the portal's list. The three ignore a tap
 * while a scene switch is running, so one visit is neither reported nor saved twice.
 */
#include "navigation/room_links.h"

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "common/text.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"
#include "entities/interactive_system.h"
#include "palettes/characters/character_palette.h"
#include "palettes/system_tab.h"
#include "services/analytics_manager.h"
#include "services/more_apps.h"
#include "services/plugin_manager.h"

namespace zorpa {
namespace {

using namespace QX_JSONHelper;

constexpr Vector2 kPosterSize{400, 340};
// Both sides grow by the same factor, 400 to 500 and 340 to 425, or 1.25, so the poster keeps its
// shape.
constexpr Vector2 kPressedPosterSize{500, 425};

/// The room's id is its slot, its island and `suffix`.
Json LinkedRoomConfig(IslandNames island, TownNames town, std::string_view slot,
                      std::string_view suffix = {}) {
  Json config = Json::Object({{"playMode", true}});
  SetSceneIDName(config, fmt::format("{}{}{}", slot, engine::EnumName(island), suffix));
  SetWorldName(config, island);
  SetTownName(config, town);
  SetSlotID(config, slot);
  SetNextSceneType(config, SceneType::GAME_SCENE);
  return config;
}

// The config carries no slot, so a SceneSelectionItem in that scene falls back on the slot its
// `createMode` stands for.
void SetWayBack(const std::string& selectionScene) {
  Json config;
  SetNextSceneType(config, SceneType::SCENE_SELECTION);
  GameManager::ChangeStack(selectionScene, config);
}

}  // namespace

void LoadSceneOnTap::Describe(engine::Schema<LoadSceneOnTap>& schema) {
  schema.Field("islandName", &LoadSceneOnTap::islandName)
      .Field("townName", &LoadSceneOnTap::townName)
      .Field("sceneId", &LoadSceneOnTap::sceneId)
      .Field("levelSelectionName", &LoadSceneOnTap::levelSelectionName);
}

bool LoadSceneOnTap::OnTap(Vector2, int) {
  // The tap still counts as taken, but gets no answer and sends no event.
  if (SceneBuilder::IsSwitching()) return true;
  AnswerTap();
  const std::string sceneName(engine::EnumName(islandName));
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add("scene_id", sceneName + "_" + sceneId)
      .Send();

  const Json& here = ISystem()->_configData;
  const std::string slot = GetSlotID(here).value_or("");
  // What is left of the current id once slot and island name are cut out is carried over to the
  // next room. In slot "A" on Larkwick_Tutorial, the id "ALarkwick_Tutorial_7" leaves "_7", and
  // the door then opens "A", its own island's name and "_7". A config without slot or id counts as
  // holding empty strings.
  const std::string suffix = Without(GetSceneIDName(here).value_or(""),
                                     slot + std::string(engine::EnumName(GetWorldName(here))));
  SetWayBack(levelSelectionName);
  GameManager::LoadScene(sceneName, LinkedRoomConfig(islandName, townName, slot, suffix));
  return true;
}

void NewContentButton::Describe(engine::Schema<NewContentButton>& schema) {
  schema.Field("rectTransform", &NewContentButton::rectTransform)
      .Field("sceneName", &NewContentButton::sceneName)
      .Field("levelSelectionName", &NewContentButton::levelSelectionName)
      .Field("islandName", &NewContentButton::islandName)
      .Field("townNames", &NewContentButton::townNames)
      .Action("OnTap", &NewContentButton::OnTap);
}

void NewContentButton::OnTap() {
  if (SceneBuilder::IsSwitching()) return;
  PluginManager::Instance()->MoreAppsThumb().moreAppsRoutine.Stop();
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::SceneName, "Content_" + sceneName)
      .Send();
  SetWayBack(levelSelectionName);
  // The room's id comes from `islandName` while the scene to load comes from `sceneName`, so the
  // two fields must be set to match. The slot is the ready-made one, whatever slot the current
  // room uses.
  GameManager::LoadScene(sceneName, LinkedRoomConfig(islandName, townNames, TownType::PremadeTown));
}

void NewContentButton::OnPointerDown(const engine::PointerEvent&) { Resize(kPressedPosterSize); }

void NewContentButton::OnPointerUp(const engine::PointerEvent&) { Resize(kPosterSize); }

void NewContentButton::Resize(Vector2 size) const {
  constexpr float kSeconds = 0.4f;
  // A release can come before the 0.4 seconds of growing are over. Without this, two tweens would
  // pull at the same size; now the new one starts from the size reached so far.
  engine::Tweens::Kill(rectTransform->GetNode());
  engine::Tweens::SizeDelta(rectTransform, size, kSeconds).SetEase(engine::Ease::InOutSine);
}

void Portal::Describe(engine::Schema<Portal>& schema) {
  schema.Field("sceneName", &Portal::sceneName)
      .Field("sceneID", &Portal::sceneID)
      .Field("islanName", &Portal::islanName)
      .Field("bundleName", &Portal::bundleName)
      .Action("OpenRandomScene", &Portal::OpenRandomScene);
}

void Portal::OpenRandomScene() {
  if (SceneBuilder::IsSwitching()) return;
  // The travellers must be moved and saved while this room still exists, hence before the load.
  SaveTeleporter();
  Json config = Json::Object({{"playMode", true}});
  // The id goes in as it stands, without slot or island, so the portal leads to the same saved
  // room from any slot.
  SetSceneIDName(config, sceneID);
  SetBundleName(config, bundleName);
  SetWorldName(config, islanName);
  SetNextSceneType(config, SceneType::GAME_SCENE);
  GameManager::LoadScene(sceneName, config);
}

void Portal::SaveTeleporter() const {
  GameSystemHandler& room = ISystem()->gameplay;
  for (const Ref<PaletteObject>& traveller : GetComponentsInChildren<PaletteObject>()) {
    const Ref<ISystemTab> tab = ISystemTab::GetSystemTab(ISystemTab::kPortal);
    // Taken out of the room's list before it joins the portal's tab, so that the character isn't
    // held by both.
    std::erase(room.paletteObjects, traveller);
    ISystemTab::AddObjectTo(traveller, tab);
    tab->SaveObjectData(traveller);
    room.palette->database->SaveCharacterState(traveller);
  }
}

}  // namespace zorpa
