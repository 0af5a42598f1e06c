/*
 * Runs the scene that lists the themes, from fitting the camera to saving the rooms. OnCreated
 * sets up the view, and OnSceneLoaded then reads the room index into themeData and gives the list
 * a data source. That source hands each cell this system once and a theme whenever the cell is
 * bound, so the rows share one themeData. OnSceneUnload writes it back to the index.
 */
#include "navigation/theme_selection.h"

#include "app/game_manager.h"
#include "app/widgets/rollivant.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "navigation/theme_cell.h"
#include "services/ads_handler.h"

namespace zorpa {

int RecyclableThemeDataSource::GetItemCount() {
  return static_cast<int>(themeDataScriptable->themesData.size());
}

void RecyclableThemeDataSource::InitCell(Ref<ICell> cell) {
  cell.As<ThemeDataCell>()->iSystem = iSystem;
}

void RecyclableThemeDataSource::SetCell(Ref<ICell> cell, int index) {
  // The index must be below GetItemCount, as at() throws beyond the end.
  cell.As<ThemeDataCell>()->ConfigureCell(themeDataScriptable->themesData.at(index));
}

void SceneSelectionInteractiveSystem::Describe(
    engine::Schema<SceneSelectionInteractiveSystem>& schema) {
  using Self = SceneSelectionInteractiveSystem;
  schema.Field("themeDataScriptable", &Self::themeDataScriptable)
      .Field("canvasTransform", &Self::canvasTransform)
      .Field("themeScrollRect", &Self::themeScrollRect)
      .Field("minimumViewWidth", &Self::minimumViewWidth)
      .Action("LoadCharacterCreatorScene", &Self::LoadCharacterCreatorScene);
}

void SceneSelectionInteractiveSystem::OnCreated() {
  WidenNarrowView();
  SetUpCamera();
  SetUpAudio();
  isInitialized = true;
}

void SceneSelectionInteractiveSystem::WidenNarrowView() const {
  const auto view = GetComponentInChildren<engine::Camera>();
  // Width over aspect gives the height, and the camera's size is half of that. For a width of 24
  // at an aspect of 1.5 the height is 16 and the size at least 8; a larger size is kept.
  const float needed = minimumViewWidth / engine::Screen::Aspect() / 2;
  view->SetOrthographicSize(std::max(view->OrthographicSize(), needed));
}

void SceneSelectionInteractiveSystem::MakeRoomForBanner() const {
  const Ref<AdsHandler> ads = AdsHandler::Instance();
  if (!ads || GameManager::IsTutorialModeActive()) return;
  // This adds to the padding already there, so a second call in the same scene would leave the gap
  // twice.
  themeScrollRect->GetComponentInChildren<GridLayoutData>()->topPadding +=
      ads->GetBannerHeightInUnits(AdPlacements::Default);
}

engine::Routine SceneSelectionInteractiveSystem::OnSceneLoaded(Json configData) {
  canvasTransform->SetSize(cameraSize);
  MakeRoomForBanner();
  // Rows look up their rooms in themeData as they fill, so it is read before the list is
  // initialized.
  GetThemesData();
  ApplyConfig(configData);
  systemHandler = &gameplay;
  recyclableThemeDataSource =
      std::make_unique<RecyclableThemeDataSource>(this, themeDataScriptable);
  // The list gets a bare pointer; the member keeps the source alive after this routine ends.
  themeScrollRect->Initialize(recyclableThemeDataSource.get());
  co_return;
}

engine::Routine SceneSelectionInteractiveSystem::OnSceneUnload() {
  SetThemesData();
  co_return;
}

void SceneSelectionInteractiveSystem::GetThemesData() {
  const Json node = CustomRoomIndex::Read();
  for (const auto& theme : themeDataScriptable->themesData) {
    const std::string_view key = engine::EnumName(theme->themeName);
    // A theme that the index lacks gets no key here.
    if (node.Has(key)) themeData.Set(key, node[key]);
  }
}

void SceneSelectionInteractiveSystem::SetThemesData() const { CustomRoomIndex::Write(themeData); }

void SceneSelectionInteractiveSystem::LoadCharacterCreatorScene() {
  Selection::LoadCharacterCreatorScene();
}

}  // namespace zorpa
