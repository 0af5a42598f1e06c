/*
 * Runs a room's play and build modes: loading and saving their share of the room file, steering
 * the camera and switching between them. A switch prepares the entities for the next mode, waits
 * for the old mode to leave and then lets the new one enter. Leaving takes a fixed time, so that
 * controls can slide away before they are turned off. Palettes are created from templates at load
 * and may be missing, so later steps test for them.
 */
#include "entities/system_handlers.h"

#include "app/asset_loader.h"
#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/screen_shot_camera.h"
#include "characters/mannequin.h"
#include "common/extensions.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "entities/scrolling_object.h"
#include "palettes/build/scene_creator_palette.h"
#include "palettes/build/trash.h"
#include "palettes/characters/character_database.h"
#include "palettes/characters/character_palette.h"
#include "palettes/expressions/animation_palette.h"
#include "palettes/palette_object.h"
#include "palettes/papers/skinned_bg.h"
#include "palettes/system_tab.h"

namespace zorpa {
namespace {

constexpr std::string_view kCharacterPalette =
    "Assets/_Project/Common/Others/CharacterPalette/CharacterPalette";
constexpr std::string_view kTutorialCharacterPalette =
    "Assets/_Project/Dwelloro Folder/Tutorial Data/Prefabs/Tutorial CharacterPalette";
constexpr std::string_view kAnimationPalette =
    "Assets/_Project/Common/Others/ExpressionPalette/Prefabs/AnimationPalette";
constexpr std::string_view kCreatorPalette =
    "Assets/_Project/Common/Others/CreatorPalette/CreatorPalette";
constexpr std::string_view kTutorialCreatorPalette =
    "Assets/_Project/Dwelloro Folder/Tutorial Data/Prefabs/TutorialCreatorPalette";

/// Seconds that a mode's controls get to slide away.
constexpr float kExitTime = 0.5f;

/// Empty when there is no such template.
template <class T>
Ref<T> Make(std::string_view path, Ref<Node> parent = {}) {
  const Ref<T> original = AssetLoader::LoadAssetByPath<T>(path);
  return original ? engine::Instantiate(original, parent) : nullptr;
}

void ShowOverlayButtons(State state) {
  const Ref<GameManager> game = GameManager::Instance();
  game->ToggleBackButtonVisibility(state);
  // The screenshot camera is optional, the back button is not.
  if (game->screenShotCamera) game->screenShotCamera->ToggleButtonVisibility(state);
}

template <class Palette>
void MakeWay(Ref<Palette> palette) {
  if (!palette) return;
  // The palette is closed in both directions, so one that comes back does so closed. The flip
  // reads the node's own flag, and a second call undoes the first.
  palette->TogglePalette(State::Hidden);
  palette->GetNode()->SetActive(!palette->GetNode()->ActiveSelf());
}

}  // namespace

engine::Routine ISystemHandler::SwitchTo(Ref<ISystemHandler> next) {
  std::vector<Ref<IEntity>> entities;
  // The camera's subtree is left out, and with it the build palette, which hangs from the camera's
  // node.
  TransformExtension::CollectComponentsBelow(iSystem->GetNode(), {iSystem->Camera()->GetNode()},
                                             entities);
  for (const Ref<IEntity>& entity : entities) {
    // Preparation comes before OnExit, so the entities are already set for the next mode while the
    // old controls slide away.
    engine::Guard(entity, [&] { next->InitIEntity(entity); });
  }
  co_await OnExit(next);
  co_await next->OnEnter(this);
}

void GameSystemHandler::Describe(engine::Schema<GameSystemHandler>& schema) {
  schema.Field("sceneItems", &GameSystemHandler::sceneItems);
}

engine::Routine GameSystemHandler::OnSceneLoaded(Json configData, Json sceneData) {
  mannequin = Mannequin::Template();
  // The fixtures are restored only after both palettes have finished loading. Each reads the entry
  // under its own name, as SaveSceneItems wrote it.
  co_await LoadPalettes(configData);
  for (const Ref<IEntity>& item : sceneItems) {
    if (item) engine::Guard(item, [&] { item->FromJSON(sceneData["SceneItems"][item->Name()]); });
  }
}

engine::Routine GameSystemHandler::LoadPalettes(Json configData) {
  const bool isTutorial = GameManager::IsTutorialModeActive();
  palette = Make<CharacterPalette>(isTutorial ? kTutorialCharacterPalette : kCharacterPalette);
  if (palette) {
    // Registered before the wait, so the builder already knows the palette while it loads. Its
    // node is then switched off until OnEnter turns it on.
    SceneBuilder::Instance()->characterPalette = palette;
    co_await palette->OnSceneLoaded(iSystem, configData);
    palette->GetNode()->SetActive(false);
  }
  // The tutorial has a character palette of its own but shares this one.
  animationPalette = Make<AnimationPalette>(kAnimationPalette);
  if (animationPalette) {
    SceneBuilder::Instance()->animationPalette = animationPalette;
    co_await animationPalette->OnSceneLoaded(iSystem, configData);
    animationPalette->GetNode()->SetActive(false);
  }
}

void GameSystemHandler::SetCharacterPalette(Ref<ISystemTab> tab,
                                            Ref<CharacterPalette> characterPalette) {
  Tab = tab;
  palette = characterPalette;
  // Cleared first, so that without a tab the list ends up empty and SaveCharacterData has no
  // character to hand to a missing `Tab`.
  paletteObjects.clear();
  if (tab) paletteObjects = tab->ApplyPlacement();
}

void GameSystemHandler::OnSceneUnload(Json& data) {
  // Characters are saved through the palette's database, so this comes before the palette unloads
  // and the builder forgets it.
  SaveCharacterData();
  if (palette) palette->OnSceneUnload();
  SceneBuilder::Instance()->characterPalette = nullptr;
  SceneBuilder::Instance()->animationPalette = nullptr;
  SaveSceneItems(data);
}

void GameSystemHandler::SaveSceneItems(Json& data) const {
  Json entries = Json::Object();
  for (const Ref<IEntity>& item : sceneItems) {
    if (!item) continue;
    const Json rotation = Records::FromRotation(item->GetNode()->LocalRotation());
    // The name is the key for loading as well, so fixtures need distinct names. The rotation
    // stored is the local one.
    entries.Set(item->Name(),
                item->ToJSON(Json::Object({{"pos", item->Position()}, {"rot", rotation}})));
  }
  data.Set("SceneItems", std::move(entries));
}

void GameSystemHandler::SaveCharacterData() {
  if (!palette || !palette->database) return;
  for (const Ref<PaletteObject>& character : paletteObjects) {
    if (!character) continue;
    engine::Guard(character, [&] {
      // The database takes the character's state and the tab its place; one guard covers both,
      // character by character.
      palette->database->SaveCharacterState(character);
      Tab->SaveObjectData(character);
    });
  }
}

void GameSystemHandler::WriteCharacterData() {
  SaveCharacterData();
  if (palette && palette->database) palette->database->SaveAll();
}

Vector3 GameSystemHandler::UpdateCamera(Vector3 cameraPosition) {
  const Vector3 proposed = iSystem->scrollingListner->camPosition;
  float y = cameraPosition.y;
  if (palette) {
    // The palette updates before its offset is read, so the camera follows this frame's value.
    // With a proposed y of 2 and an offset of 0.5, y becomes 2.5. Without a palette the camera
    // keeps its height and only x follows the scrolling.
    palette->UpdatePositions();
    y = proposed.y + palette->camOffsetY;
  }
  if (animationPalette) animationPalette->UpdatePositions();
  return {proposed.x, y, InteractiveSystem::kCameraZ};
}

engine::Routine GameSystemHandler::OnEnter(Ref<ISystemHandler>) {
  // The palettes are put in their closed state before their nodes go live.
  if (palette) palette->TogglePalette(State::Hidden);
  if (animationPalette) animationPalette->TogglePalette(State::Hidden);
  SetPalettesActive(true);
  ShowOverlayButtons(State::Visible);
  co_return;
}

engine::Routine GameSystemHandler::OnExit(Ref<ISystemHandler>) {
  if (palette) palette->TogglePalette(State::NA);
  if (animationPalette) animationPalette->TogglePalette(State::NA);
  ShowOverlayButtons(State::Hidden);
  // The nodes stay active for this half second; switched off at once, the palettes would vanish
  // instead of sliding out. SwitchTo waits for it before the next mode enters.
  co_await engine::Seconds(kExitTime);
  SetPalettesActive(false);
}

void GameSystemHandler::SetPalettesActive(bool active) const {
  if (palette) palette->GetNode()->SetActive(active);
  if (animationPalette) animationPalette->GetNode()->SetActive(active);
}

void GameSystemHandler::ToggleAnimationPalette() { MakeWay(animationPalette); }

void GameSystemHandler::ToggleCharacterPalette() { MakeWay(palette); }

void GameSystemHandler::InitIEntity(Ref<IEntity> entity) { entity->InitInPlayMode(); }

void CreatorSystemHandler::Describe(engine::Schema<CreatorSystemHandler>& schema) {
  schema.Field("skinnedBgs", &CreatorSystemHandler::skinnedBgs)
      .Field("trash", &CreatorSystemHandler::trash);
}

engine::Routine CreatorSystemHandler::OnSceneLoaded(Json configData, Json sceneData) {
  LoadPalette(configData);
  for (const Ref<IESkinnedBG>& surface : skinnedBgs) {
    // Each surface gets the whole "SkinnedBG" object, which SaveSkinnedBGData keys by name, and
    // not just its own entry as the fixtures do.
    engine::Guard(surface, [&] { surface->FromJSON(sceneData["SkinnedBG"]); });
  }
  IsActive = true;
  // A room starts with the dustbin out of use; OnEnter brings it back when building begins.
  PutTrashAway();
  co_return;
}

void CreatorSystemHandler::LoadPalette(const Json& configData) {
  const bool isTutorial = GameManager::IsTutorialModeActive();
  // As a child of the camera's node the palette moves with the view.
  palette = Make<SceneCreatorPalette>(isTutorial ? kTutorialCreatorPalette : kCreatorPalette,
                                      iSystem->Camera()->GetNode());
  if (!palette) return;
  palette->SetWorld(QX_JSONHelper::GetWorldName(configData), QX_JSONHelper::GetTownName(configData),
                    ThemeOfRoom(configData));
  palette->SetISystem(iSystem);
}

void CreatorSystemHandler::SaveSkinnedBGData(Json& data) const {
  Json entries = Json::Object();
  for (const Ref<IESkinnedBG>& surface : skinnedBgs) {
    entries.Set(surface->Name(), surface->ToJSON({}));
  }
  data.Set("SkinnedBG", std::move(entries));
}

Vector3 CreatorSystemHandler::UpdateCamera(Vector3 cameraPosition) {
  const Vector3 proposed = iSystem->scrollingListner->camPosition;
  // The dustbin is updated from here, once for each camera update in this mode.
  if (trash) trash->IEUpdate();
  // The height follows the scrolling only when there is a palette; otherwise the camera keeps its
  // own.
  return {proposed.x, palette ? proposed.y : cameraPosition.y, InteractiveSystem::kCameraZ};
}

engine::Routine CreatorSystemHandler::OnEnter(Ref<ISystemHandler>) {
  // Undoes the null system that PutTrashAway set, so the dustbin can take drops again.
  if (trash) trash->SetISystem(iSystem);
  co_return;
}

engine::Routine CreatorSystemHandler::OnExit(Ref<ISystemHandler>) {
  // Put away before the wait, so that no drop lands in the dustbin while the controls slide out.
  PutTrashAway();
  co_await engine::Seconds(kExitTime);
}

/// Out of the registry, the dustbin takes no drops.
void CreatorSystemHandler::PutTrashAway() const {
  if (!trash) return;
  trash->ToggleVisibility(State::Hidden);
  trash->SetISystem(nullptr);
}

void CreatorSystemHandler::InitIEntity(Ref<IEntity> entity) { entity->InitInCreateMode(); }

bool CreatorSystemHandler::OnBack() {
  IsActive = false;
  return true;
}

}  // namespace zorpa
