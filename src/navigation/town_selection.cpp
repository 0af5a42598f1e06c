/*
 * Lets the player fill the town's plots with buildings and restores them from the room index. At
 * the start TownSelectionScreen looks up each plot's saved scene name in the catalogue and sets
 * its building. A tap on a blank plot opens a popup of the buildings not yet placed; the pick
 * comes back through OnBuildingSelected to the plot, which saves it, puffs and then changes its
 * picture. The screen's set of placed scene names links the two paths, since both add to it and
 * the popup leaves out what it holds.
 */
#include "navigation/town_selection.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/screen_manager.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"
#include "entities/interactive_system.h"

namespace zorpa {
namespace {

constexpr std::string_view kSceneKey = "scene";

}  // namespace

void BuildingData::Describe(engine::Schema<BuildingData>& schema) {
  schema.Field("sprite", &BuildingData::sprite)
      .Field("islandName", &BuildingData::islandName)
      .Field("townNames", &BuildingData::townNames)
      .Field("sceneName", &BuildingData::sceneName);
}

void TownSelectorScriptable::Describe(engine::Schema<TownSelectorScriptable>& schema) {
  schema.Field("buildingData", &TownSelectorScriptable::buildingData)
      .Field("tutorialBuildingData", &TownSelectorScriptable::tutorialBuildingData);
}

void TownSelectionScreen::Describe(engine::Schema<TownSelectionScreen>& schema) {
  schema.Field("data", &TownSelectionScreen::data).Field("vfxPoof", &TownSelectionScreen::vfxPoof);
}

void TownSelectionScreen::OnStarted() {
  const Json node = CustomRoomIndex::Read();
  for (const auto& slot : GetComponentsInChildren<TownBuildingSelector>()) {
    const std::string sceneName = node[slot->Name()][kSceneKey].AsString();
    const auto building =
        std::ranges::find(data->buildingData, sceneName, &BuildingData::sceneName);
    // A name that the catalogue does not hold leaves the plot as it was.
    if (building == data->buildingData.end()) continue;
    slot->SetTown(*building);
    // Restored buildings count as placed too, or the popup would offer them again.
    AddData(sceneName);
  }
}

void TownSelectionScreen::PuffAt(Vector2 position) const {
  constexpr float kInFront = -35;
  vfxPoof->GetNode()->SetPosition({position, kInFront});
  vfxPoof->GetNode()->SetActive(true);
  vfxPoof->Play();
}

void TownBuildingSelector::Describe(engine::Schema<TownBuildingSelector>& schema) {
  schema.Field("townSelectionScreen", &TownBuildingSelector::townSelectionScreen)
      .Field("isTopSlot", &TownBuildingSelector::isTopSlot);
}

// SetTown draws through this renderer, so it must be found before the screen restores the plots.
void TownBuildingSelector::OnCreated() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

bool TownBuildingSelector::OnTap(Vector2 worldPos, int pointerId) {
  // SetTown replaces the Blank value, and from then on taps go to the base class instead of the
  // popup.
  if (townNames != TownNames::Blank) return SceneSelectionItem::OnTap(worldPos, pointerId);
  AnswerTap();
  OfferBuildings();
  return true;
}

void TownBuildingSelector::OfferBuildings() {
  const auto popup = ScreenManager::LoadScreen("TownSelector").As<TownBuildingPopup>();
  popup->OnBuildingSelected.Subscribe(this, &TownBuildingSelector::SetBuilding);
  // This call makes the popup's buttons, so it comes before the popup is shown.
  if (townSelectionScreen) popup->SetPlacedBuildingData(townSelectionScreen->PlacedBuildings());
  ScreenManager::SetScreen(popup);
}

void TownBuildingSelector::SetBuilding(BuildingData building, bool saveJson) {
  // Two fingers may each pick one before the popup has gone.
  if (TouchCollider()->Enabled()) Start(SetBuildingSequence(std::move(building), saveJson));
}

// The building is taken by value because the routine still reads it after the wait, when the
// caller's may be gone.
engine::Routine TownBuildingSelector::SetBuildingSequence(BuildingData building, bool saveJson) {
  constexpr float kPuffSeconds = 0.225f;
  ScreenManager::SetScreen({});
  // SetBuilding ignores a pick while the touch collider is off, so no second sequence starts on
  // this plot before the last line turns it on again.
  ToggleAllColliders(false);
  if (saveJson) Remember(building);
  if (townSelectionScreen) {
    townSelectionScreen->AddData(building.sceneName);
    townSelectionScreen->PuffAt(Position());
  }
  // A selection scene starts with its effects switched off.
  ISystem()->Audio()->ToggleAudioSource(true);
  PlaySound("play mode toggle");
  // The picture changes only after the puff has had time to cover the plot.
  co_await engine::Seconds(kPuffSeconds);
  SetTown(building);
  ToggleAllColliders(true);
}

void TownBuildingSelector::Remember(const BuildingData& building) const {
  // Starts from the plot's saved member so that its other keys survive; if there is no object yet,
  // a new one is made.
  Json member = CustomRoomIndex::Read()[Name()];
  if (!member.IsObject()) member = Json::Object();
  member.Set(kSceneKey, building.sceneName);
  CustomRoomIndex::Write(Json::Object({{Name(), member}}));
}

void TownBuildingSelector::SetTown(const BuildingData& building) {
  constexpr float kTopHeight = 2;
  constexpr float kPlayPictureShare = 0.2375f;
  islandName = building.islandName;
  townNames = building.townNames;
  sceneName = building.sceneName;
  spriteRenderer->SetSprite(building.sprite);
  // The main collider is fitted to the new sprite first, because the touch collider then copies
  // it.
  ColliderExtension::ClampToSprite(MainCollider(), building.sprite);
  ColliderExtension::CopyFrom(TouchCollider(), MainCollider());
  playPicture->SetActive(true);
  if (!isTopSlot) return;
  const float height = building.sprite->Bounds().Height();
  // A squash that is still running would put the old scale back.
  engine::Tweens::Kill(GetNode());
  SetLocalScale(Vector3{kTopHeight / height});
  // The two scales cancel the sprite's height. At height 4 the plot is scaled by 0.5 and the play
  // picture by 0.95, at height 8 by 0.25 and 1.9; the product is 0.475 both times.
  playPicture->SetLocalScale(Vector3{height * kPlayPictureShare});
}

void TownBuildingPopup::Describe(engine::Schema<TownBuildingPopup>& schema) {
  schema.Field("data", &TownBuildingPopup::data)
      .Field("building", &TownBuildingPopup::building)
      .Field("grid", &TownBuildingPopup::grid)
      .Field("handTapRectTransform", &TownBuildingPopup::handTapRectTransform);
}

void TownBuildingPopup::SetPlacedBuildingData(const std::set<std::string>& placedBuildings) {
  // The tutorial offers its one building whatever has been placed.
  if (GameManager::IsTutorialModeActive()) return OfferTutorialBuilding();
  for (std::size_t index = 0; index < data->buildingData.size(); ++index) {
    const BuildingData& choice = data->buildingData[index];
    if (placedBuildings.contains(choice.sceneName)) continue;
    // The button keeps the index in the full catalogue, not its place in the grid, so skipped
    // buildings do not shift the choice.
    SceneSelectionBtn::Create(building, grid, choice.sprite, [this, index] { SetBuilding(index); });
  }
}

void TownBuildingPopup::OfferTutorialBuilding() {
  // Raised with false, so the plot shows the tutorial's building but does not write it to the
  // index.
  const auto pick = [this] { OnBuildingSelected.Raise(data->tutorialBuildingData, false); };
  SceneSelectionBtn::Create(building, grid, data->tutorialBuildingData.sprite, pick)
      ->PointAt(handTapRectTransform);
}

void TownBuildingPopup::SetBuilding(std::size_t index) {
  OnBuildingSelected.Raise(data->buildingData.at(index), true);
}

}  // namespace zorpa
