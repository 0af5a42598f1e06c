/*
 * Holds what the selection layouts share: building picture buttons, reporting visits and starting
 * scene switches. OpenPremadeRoom and OpenCustomRoom turn their data into a config and pass it to
 * OpenScene, which reports, loads and closes the open screen. OpenSelection and
 * LoadCharacterCreatorScene call the game manager directly and leave the screen alone. The
 * functions keep no state; what the next scene needs to know travels in its config.
 */
#include "navigation/selection.h"

#include "app/asset_loader.h"
#include "app/game_manager.h"
#include "app/screen_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "services/analytics_manager.h"

namespace zorpa {

void SceneSelectionBtn::Describe(engine::Schema<SceneSelectionBtn>& schema) {
  schema.Field("iconImage", &SceneSelectionBtn::iconImage);
}

Ref<SceneSelectionBtn> SceneSelectionBtn::Create(Ref<SceneSelectionBtn> original, Ref<Node> parent,
                                                 Ref<engine::Sprite> icon,
                                                 std::function<void()> onClick) {
  const Ref<SceneSelectionBtn> slot = engine::Instantiate(original, parent);
  slot->iconImage->SetSprite(icon);
  // The button is looked up below the copy, so a template needs both an `iconImage` and a Button
  // among its children.
  slot->GetComponentInChildren<engine::Button>()->OnClick.Subscribe(slot, std::move(onClick));
  return slot;
}

// There is one hand, moved rather than copied: pointing at a second button takes it away from the
// first. As the button's child at offset zero, it follows the button through the layout.
void SceneSelectionBtn::PointAt(Ref<engine::RectTransform> hand) const {
  hand->GetNode()->SetParent(GetComponentInChildren<engine::Button>()->GetNode());
  hand->SetAnchoredPosition({0, 0});
  hand->GetNode()->SetActive(true);
}

void Selection::ReportRoom(const std::string& sceneName, std::string_view slot) {
  // Any slot but the ready-made one counts as the player's own, and so does an empty slot: scene
  // "X" is reported as "X_PR" or "X_CR".
  const bool isPremade = slot == TownType::PremadeTown;
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::SceneName, sceneName + (isPremade ? "_PR" : "_CR"))
      .Send();
}

void Selection::ReportCategory(std::string_view category) {
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::CategoryName, category)
      .Send();
}

void Selection::OpenScene(const std::string& sceneName, const Json& config) {
  ReportRoom(sceneName, QX_JSONHelper::GetSlotID(config).value_or(""));
  GameManager::LoadScene(sceneName, config);
  ScreenManager::SetScreen({});
}

void Selection::OpenPremadeRoom(const SceneData& room, ThemeNames theme) {
  OpenScene(room.SceneName(), PremadeRoomConfig(room.islandName, theme));
}

void Selection::OpenCustomRoom(const ThemeCellData& room, const SceneSelectionScriptable& theme) {
  // Island and theme come from `theme`; of `room`, just the scene's name and id are used, so a
  // caller may leave its other fields at their defaults.
  OpenScene(room.sceneName,
            RoomConfig(theme.islandName, theme.themeName, TownType::CustomTown, room.sceneId));
}

void Selection::OpenSelection(const std::string& sceneName, std::string_view slot) {
  Json config;
  QX_JSONHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
  // SceneSelectionItem::OnTap reads this slot back from the config and prefers it to its own.
  QX_JSONHelper::SetSlotID(config, slot);
  GameManager::LoadScene(sceneName, config);
}

void Selection::LoadCharacterCreatorScene(std::string_view category) {
  constexpr const char* kCreator = "CharacterCreator";
  ReportCategory(category);
  Json config;
  QX_JSONHelper::SetSceneIDName(config, kCreator);
  QX_JSONHelper::SetNextSceneType(config, SceneType::CHARACTER_CREATOR);
  // The same flag that SceneSelectionItem sets for the character creator's island, though the
  // scene type differs there.
  config.Set(kCreator, true);
  GameManager::LoadScene(kCreator, config);
}

Ref<engine::Sprite> Selection::PictureOf(std::string_view guid) {
  return AssetLoader::LoadShipped<engine::Sprite>(guid);
}

void Selection::RemoveChildren(Ref<Node> parent) {
  for (const Ref<Node>& child : parent->Children()) {
    // It lasts until the end of the step, and must not take a place in the layout meanwhile.
    child->SetActive(false);
    engine::Destroy(child);
  }
}

}  // namespace zorpa
