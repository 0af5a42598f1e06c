/*
 * Runs the character drawer that hangs from the room's camera: its sliding in and out, its
 * category buttons, and the passage of characters between tab and room. OnSceneLoaded ties it to a
 * room and Unload undoes that, with CurrentGameSystem set only in between. Touches and the strip
 * of pages are left to `content`, which calls back into the two transfer methods when a character
 * is pulled out or dropped in. IsShowing holds the state aimed for, and paletteVisibility follows
 * it gradually.
 */
#include "palettes/characters/character_palette.h"

#include <algorithm>

#include "app/scene_builder.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "common/layers.h"
#include "engine/core/guard.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "entities/interactive_system.h"
#include "palettes/characters/batch_palette_content.h"
#include "palettes/system_tab.h"
#include "services/ads_handler.h"

namespace zorpa {

// TogglePalette has two overloads, so the cast is needed to pick the one without arguments for the
// button.
void CharacterPalette::Describe(engine::Schema<CharacterPalette>& schema) {
  using Self = CharacterPalette;
  schema.Field("toggleButton", &Self::toggleButton)
      .Field("canvas", &Self::canvas)
      .Field("toggleButtonImage", &Self::toggleButtonImage)
      .Field("paletteVisibleSprite", &Self::paletteVisibleSprite)
      .Field("paletteCancelSprite", &Self::paletteCancelSprite)
      .Field("toggleCharactersTransform", &Self::toggleCharactersTransform)
      .Field("selectedCategoryColor", &Self::selectedCategoryColor)
      .Field("startAngle", &Self::startAngle)
      .Field("angleOffset", &Self::angleOffset)
      .Field("radius", &Self::radius)
      .Field("paletteHidePosition", &Self::paletteHidePosition)
      .Field("paletteShowPosition", &Self::paletteShowPosition)
      .Field("cameraHidePosition", &Self::cameraHidePosition)
      .Field("cameraShowPosition", &Self::cameraShowPosition)
      .Field("content", &Self::content)
      .Field("data", &Self::data)
      .Field("bodyWearSwitchVfx", &Self::bodyWearSwitchVfx)
      .Field("paletteShowAudio", &Self::paletteShowAudio, ReadSoundKey)
      .Field("paletteHideAudio", &Self::paletteHideAudio, ReadSoundKey)
      .Field("categoryClickAudio", &Self::categoryClickAudio, ReadSoundKey)
      .Action("TogglePalette", static_cast<void (Self::*)()>(&Self::TogglePalette))
      .Action("ToggleCharacters", &Self::ToggleCharacters);
}

void CharacterPalette::Init() { id = ID::CHARACTER_PALETTE; }

engine::Routine CharacterPalette::OnSceneLoaded(Ref<InteractiveSystem> room, Json configData) {
  // The touch area lies in front of the characters' hats and of what they hold.
  constexpr Vector3 kTouchPosition{0, 0, -2};
  constexpr float kDepthFromCamera = 10;
  isLoading = true;
  content->Init(this);
  canvas->SetWorldCamera(room->Camera());
  TouchCollider()->GetNode()->SetLocalPosition(kTouchPosition);
  // As a child of the camera, the drawer keeps its place in the view when the camera moves.
  GetNode()->SetParent(room->Camera()->GetNode());
  SetLocalPosition({0, paletteHidePosition, kDepthFromCamera});
  SetISystem(room);
  database = std::make_unique<CharacterDatabase>(data, configData);
  database->Load();
  co_await engine::NextFrame();

  // Set before the first tab is built: without it IsObjectInCurrentScene answers false, and
  // characters already in the room would be offered in the drawer too.
  CurrentGameSystem = &room->gameplay;
  const Ref<ISystemTab> tab = ISystemTab::GetSystemTab(room);
  tab->TakeInTravellers();
  CurrentGameSystem->SetCharacterPalette(tab, this);
  SetCurrentTab(database->GetTab(CharacterDatabase::Male));
  SetButtonPositions();
  isLoading = false;
}

void CharacterPalette::SetButtonPositions() {
  const float viewWidth = ISystem()->cameraSize.x;
  const Ref<engine::RectTransform> area = canvas->GetComponent<engine::RectTransform>();
  area->SetSize({viewWidth, area->Size().y});
  content->PlaceArrows(viewWidth);
}

void CharacterPalette::OnSceneUnload() {
  engine::Guard(this, [this] { Unload(); });
}

// The order matters. Closing needs CurrentGameSystem, and saving has to come before the pages and
// the room's characters are ended, since SaveAll skips those being destroyed. The room itself is
// let go last.
void CharacterPalette::Unload() {
  if (IsShowing == State::Visible) TogglePalette();
  SaveState();
  content->SetObjects(nullptr);
  if (CurrentGameSystem) {
    for (const Ref<PaletteObject>& character : CurrentGameSystem->paletteObjects) {
      if (character) database->PutInBuffer(character, true);
    }
    CurrentGameSystem = nullptr;
  }
  GetNode()->SetActive(false);
  SetISystem(nullptr);
}

// The page is unloaded first so that what its characters save is in the records when SaveAll
// writes them.
void CharacterPalette::SaveState() {
  content->UnloadCurrentBatch();
  database->SaveAll();
}

void CharacterPalette::UpdatePositions() {
  constexpr float kSlideRate = 8;
  constexpr Vector2 kToggleBtnOffPos{-1.25f, 1.1f};
  constexpr Vector2 kToggleBtnOnPos{-2, 1.1f};
  if (isLoading) return;
  // Each call closes a share of the remaining distance, so the slide starts fast and ends softly.
  // At 0.5 the drawer is halfway between its two heights and the toggle button stands at x -1.625.
  paletteVisibility = engine::Lerp(paletteVisibility, static_cast<float>(IsShowing),
                                   kSlideRate * engine::Time::kDelta);
  const float shown = engine::Clamp01(paletteVisibility);
  const float y =
      engine::LerpUnclamped(paletteHidePosition, paletteShowPosition, paletteVisibility);
  SetLocalPosition(Vector3Extension::SetY(LocalPosition(), y));
  camOffsetY = engine::Lerp(cameraHidePosition, cameraShowPosition, shown);
  toggleButton->SetAnchoredPosition(engine::Lerp(kToggleBtnOffPos, kToggleBtnOnPos, shown));

  float degrees = startAngle;
  for (const Ref<Node>& button : toggleCharactersTransform) {
    // The buttons fan out on a circle that grows with the drawer, and all sit at its centre while
    // `shown` is 0. A start of 90 with an offset of 30 puts them at 90, 60, 30 degrees and so on.
    button->SetLocalPosition(engine::Euler(0, 0, degrees) * Vector3{radius * shown, 0, 0});
    degrees -= angleOffset;
  }
}

void CharacterPalette::TogglePalette() {
  // Worked out first, because the call below overwrites IsShowing and the sound and banner still
  // depend on it.
  const bool opens = IsShowing != State::Visible;
  TogglePalette(opens ? State::Visible : State::Hidden);
  CurrentGameSystem->ToggleAnimationPalette();
  PlaySound(opens ? paletteShowAudio : paletteHideAudio);
  if (opens) {
    // Before its characters slide into view; the slide takes long enough for a couple a frame.
    constexpr int kPagesOfArtAFrame = 2;
    content->PrepareToShow(kPagesOfArtAFrame);
    SceneBuilder::HideBannerAd(AdPlacements::Default);
  } else {
    SceneBuilder::ShowBannerAd(AdPlacements::Default);
  }
}

// Sets only the goal and the button's picture; UpdatePositions does the moving.
void CharacterPalette::TogglePalette(State newState) {
  IsShowing = newState;
  toggleButtonImage->SetSprite(newState == State::Visible ? paletteCancelSprite
                                                          : paletteVisibleSprite);
}

void CharacterPalette::ToggleCharacters(int types) {
  // Pressing the current category again is ignored, which spares its pages from being ended and
  // built anew.
  if (types == currentCharacterCategoryIndex || !CurrentGameSystem) return;
  MarkPressedCategory();
  PlaySound(categoryClickAudio);
  currentCharacterCategoryIndex = types;
  SetCurrentTab(database->GetTab(types));
}

// The old button turns white even if no new one is found. A pressed node without an image leaves
// nothing remembered to reset next time.
void CharacterPalette::MarkPressedCategory() {
  if (lastSelectedObject) lastSelectedObject->SetColor(engine::kWhite);
  const Ref<Node> pressed = engine::Pointers::Selected();
  if (!pressed) return engine::Log("No category button is selected");
  lastSelectedObject = pressed->GetComponent<engine::UiImage>();
  if (lastSelectedObject) lastSelectedObject->SetColor(selectedCategoryColor);
  engine::Log("Clicked on : {}", pressed->Name());
}

// The content is given the member and not the parameter. Later transfers edit currentTab without
// rebuilding the pages, so the page's row has to be changed separately.
void CharacterPalette::SetCurrentTab(PaletteTab tab) {
  currentTab = std::move(tab);
  content->SetObjects(&currentTab);
}

bool CharacterPalette::IsObjectInCurrentScene(Ref<PaletteObject> paletteObject) const {
  return CurrentGameSystem &&
         std::ranges::count(CurrentGameSystem->paletteObjects, paletteObject) > 0;
}

bool CharacterPalette::IsObjectInCurrentScene(std::string_view guid) const {
  return CurrentGameSystem &&
         std::ranges::any_of(CurrentGameSystem->paletteObjects, [&](const auto& character) {
           return character && character->PreferredGuid() == guid;
         });
}

// Moves the GUID out of the tab and the character into the room's list, so that it is not counted
// in both. CurrentGameSystem must be set. Taking it off the page is left to the caller, as PullOut
// does.
void CharacterPalette::TransferObjectToCurrentScene(Ref<PaletteObject> paletteObject) {
  paletteObject->SortingGroup->SetSortingLayer(SortingLayer::Lighting);
  currentTab.Remove(paletteObject->PreferredGuid());
  CurrentGameSystem->paletteObjects.push_back(paletteObject);
  ISystemTab::AddObjectTo(paletteObject, CurrentGameSystem->Tab);
}

// The reverse of TransferObjectToCurrentScene, except that OnLeavingRoom runs first, while the
// character is still listed in the room.
void CharacterPalette::TransferObjectFromCurrentScene(Ref<PaletteObject> paletteObject) {
  paletteObject->OnLeavingRoom();
  paletteObject->SortingGroup->SetSortingLayer(SortingLayer::NoLighting);
  currentTab.Add(paletteObject->PreferredGuid());
  std::erase(CurrentGameSystem->paletteObjects, paletteObject);
  ISystemTab::RemoveObjectFrom(paletteObject, CurrentGameSystem->Tab);
}

// A hidden drawer takes nothing, and the content turns down an empty reference, so whatever is not
// a PaletteObject stays where it is.
bool CharacterPalette::OnHandleInteractee(Ref<IObject> interactee) {
  return IsShowing == State::Visible && content->OnCharacterDropped(interactee.As<PaletteObject>());
}

// Moves the strip of pages inside the drawer; the drawer's own slide is in UpdatePositions.
void CharacterPalette::IUpdate() { content->UpdatePositions(true); }

Ref<IObject> CharacterPalette::OnPointerDown(Vector2 worldPoint, int pointerId) {
  return content->OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> CharacterPalette::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  return content->OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> CharacterPalette::OnPointerUp(Vector2 worldPoint, int pointerId) {
  return content->OnPointerUp(worldPoint, pointerId);
}

bool CharacterPalette::OnTap(Vector2 worldPos, int pointerId) {
  return static_cast<bool>(content->OnTap(worldPos, pointerId));
}

}  // namespace zorpa
