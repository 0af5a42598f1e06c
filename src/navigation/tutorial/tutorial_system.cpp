/*
 * Guides the first launch as one long routine that waits on a chain of steps. Every loaded scene
 * outside a premade town refreshes the references that steps may need, and a selection scene
 * starts the routine if it isn't there yet. The routine makes its steps one by one through Play,
 * which enters each through SetNextEvent and waits until the step marks itself performed, while
 * OnUpdate keeps the current step ticking. After the last step the completed state is stored and
 * the system destroys its own node.
 */
#include "navigation/tutorial/tutorial_system.h"

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/screen_shot_camera.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "entities/interactive_system.h"
#include "navigation/island_selection.h"
#include "navigation/tutorial/drag_actions.h"
#include "navigation/tutorial/scene_actions.h"
#include "navigation/tutorial/tap_actions.h"
#include "navigation/tutorial/tutorial_creator_palette.h"
#include "navigation/tutorial/tutorial_variants.h"

namespace zorpa {
namespace {

// Off at the start of the sequence and on again after its last step, so the back and camera
// buttons stay locked in between.
void SetOverlayButtonsUsable(bool usable) {
  const Ref<GameManager> game = GameManager::Instance();
  game->ToggleBackButtonInteraction(usable);
  game->screenShotCamera->ToggleCameraButtonInteraction(usable);
}

}  // namespace

void TutorialSystem::Describe(engine::Schema<TutorialSystem>& schema) {
  schema.Field("handTemplate", &TutorialSystem::handTemplate)
      .Field("tutorialCompleteTemplate", &TutorialSystem::tutorialCompleteTemplate)
      .Field("highLightMaskTemplate", &TutorialSystem::highLightMaskTemplate)
      .Field("alphaSpriteTemplate", &TutorialSystem::alphaSpriteTemplate)
      .Field("alphaColor", &TutorialSystem::alphaColor);
}

void TutorialSystem::OnCreated() {
  // A second copy gives up its own node and leaves Instance pointing at the first, whose progress
  // would otherwise be lost to the steps.
  if (Instance) return engine::Destroy(GetNode());
  Instance = this;
  engine::MakePersistent(GetNode());
}

void TutorialSystem::OnStarted() {
  // Keeps a copy that OnCreated turned away from subscribing, or two systems could answer the same
  // scene load.
  if (Instance != this) return;
  SceneBuilder::OnNextSceneLoaded->Subscribe(this, &TutorialSystem::CheckForTutorialEvent);
}

void TutorialSystem::OnUpdate() {
  if (CurrentTutorialAction) CurrentTutorialAction->UpdateEvent();
}

void TutorialSystem::SetNextEvent(Ref<TutorialAction> next) {
  Ref<TutorialAction>& current = Instance->CurrentTutorialAction;
  // Entering the current step again would run its exit and set-up twice, so that does nothing.
  if (next == current) return;
  // The old step leaves before the new one enters, so its clean-up can't undo the other's set-up.
  // `current` changes last: whatever runs inside InitEvent still finds the old step in
  // CurrentTutorialAction.
  if (current) current->ExitEvent();
  if (next) next->InitEvent();
  current = next;
}

void TutorialSystem::CheckForTutorialEvent(const std::string&) {
  const Ref<SceneBuilder> builder = SceneBuilder::Instance();
  if (QX_JSONHelper::GetSlotID(builder->currentConfigData) == TownType::PremadeTown) return;
  iSystem = builder->sceneDelegate.iSystem;
  const SceneType type = GameManager::CurrentSceneType();
  // `sequence` is set once Begin has run, so coming back to a selection scene midway doesn't start
  // a second run.
  if (type == SceneType::SCENE_SELECTION && !sequence) Begin();
  if (type == SceneType::GAME_SCENE) {
    // Taken anew with each room, since the palettes belong to the scene that has just loaded. A
    // palette of another class leaves the reference empty.
    creatorPalette = iSystem->creator.palette.As<TutorialCreatorPalette>();
    characterPalette = iSystem->gameplay.palette.As<TutorialCharacterPalette>();
  }
}

void TutorialSystem::Begin() {
  handTransform = engine::Instantiate(handTemplate, GetNode());
  // The hand starts hidden, the mask at zero scale and the panel undimmed, so nothing shows until
  // a step wants it. All three hang under this persistent node, so they survive scene changes and
  // go when it goes. They are made before Start, so that the routine finds them whenever it begins
  // to run.
  handTransform->SetActive(false);
  highLightMaskTransform = engine::Instantiate(highLightMaskTemplate, GetNode());
  highLightMaskTransform->SetLocalScale(Vector3{0});
  alphaSpriteRenderer = engine::Instantiate(alphaSpriteTemplate, GetNode());
  alphaSpriteRenderer->SetColor(TutorialAction::kUndimmed);
  isGameTutorialActive = true;
  sequence = Start(RunTutorialSequence());
  if (const auto islands = engine::FindComponent<IslandSelectionScreen>()) {
    islands->ccButton->GetNode()->SetActive(false);
  }
}

template <class Step, class... Args>
engine::Wait TutorialSystem::Play(std::string name, Args... args) {
  // `steps` owns the step and keeps it after it is done, so the reference held by the wait below
  // stays good. Growing the vector moves the pointers, not the steps themselves.
  const Ref<TutorialAction> step = steps.emplace_back(std::make_unique<Step>(args...)).get();
  // Named before SetNextEvent, so the name is already there when InitEvent runs.
  step->eventName = std::move(name);
  SetNextEvent(step);
  return engine::Until([step] { return step->IsPerformed; });
}

engine::Routine TutorialSystem::RunTutorialSequence() {
  SetOverlayButtonsUsable(false);
  TutorialAction::HideCameraButton();
  co_await OpenTheRoom();
  co_await BuildTheRoom();
  co_await BringInACharacter();
  co_await Play<TutorialCompleteAction>("TutorialComplete", tutorialCompleteTemplate);
  // Leaves the completion step while the system still exists, so its ExitEvent can still reach
  // Instance and the shared nodes.
  SetNextEvent({});
  SetTutorialStateToCompleted();
  DeleteTutorialSystem();
  // Runs after the node has been given up, and so uses GameManager only and none of this object's
  // members.
  SetOverlayButtonsUsable(true);
}

engine::Routine TutorialSystem::OpenTheRoom() {
  constexpr float kPause = 0.2f;
  co_await Play<ThemeButtonTapAction>("SlotTapEvent");
  // Play builds its step from the scene as it stands, so the pause comes before the next call and
  // not inside it.
  co_await engine::Seconds(kPause);
  co_await Play<ThemeBGSelectAction>("SceneOpen");
  co_await engine::Seconds(kPause);
}

engine::Routine TutorialSystem::BuildTheRoom() {
  // Where the hand takes each thing, as the camera sees it.
  constexpr Vector3 kTablePlace{-5, -2, 10};
  constexpr Vector3 kChairPlace{-3, -3, 10};
  constexpr Vector3 kOnTheWall{-5, 2.2f, 10};
  constexpr Vector3 kOnTheFloor{-4, -3, 10};
  co_await Play<CreatorPaletteTapAction>("CreatorPaletteTap", true);
  co_await Play<LivingRoomCategorTapAction>("LivingRoomCategoryTap");
  co_await Play<DragEntityTutorialAction>("TableEntityDrag", kTablePlace);
  // Has to follow the living room tap, because the chair button exists only while that category is
  // open. The floor paper tap depends on the background tap in the same way.
  co_await Play<ChairCategoryTapAction>("ChairCategoryOpen");
  co_await Play<DragEntityTutorialAction>("ChairEntityDrag", kChairPlace);
  co_await Play<BackGroundCategoryTapAction>("BGCategoryOpen");
  co_await Play<DragEntityTutorialAction>("WallPaperEntityDrag", kOnTheWall);
  co_await Play<FloorPaperTapAction>("FloorPaperCategoryOpen");
  co_await Play<DragEntityTutorialAction>("FloorPaperEntityDrag", kOnTheFloor);
  co_await Play<BuildModeTapAction>("BuildModeToggle");
  // This step and the next come after the drags out of the palette, since `table` and `chair` are
  // empty until the player has pulled one out.
  co_await Play<TableEntityDraggedInBuildModeAction>("TableEntityDrag");
  co_await Play<ChairDragToTrashAction>("HandleWithTrash");
  co_await Play<CreatorPaletteTapAction>("CreatorPaletteTap", false);
}

engine::Routine TutorialSystem::BringInACharacter() {
  constexpr float kDrawerSeconds = 0.25f;
  co_await Play<CharacterPaletteToggleAction>("CharacterPaletteOpen");
  // Gives the drawer a quarter of a second to open before the drag step is made.
  co_await engine::Seconds(kDrawerSeconds);
  co_await Play<CharacterDragAction>("CharacterEntityDrag");
  co_await Play<CharacterPaletteToggleAction>("CharacterPaletteOpen");
}

void TutorialSystem::SetTutorialStateToCompleted() {
  engine::Preferences::SetString(GameManager::TutorialStateKey, "Completed");
}

void TutorialSystem::DeleteTutorialSystem() {
  // The event is static and outlives this object, so the subscription has to go first. Destroying
  // the node then takes the steps with it.
  SceneBuilder::OnNextSceneLoaded->Unsubscribe(this);
  engine::Destroy(GetNode());
}

}  // namespace zorpa
