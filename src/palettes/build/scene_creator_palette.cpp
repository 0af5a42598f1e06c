/*
 * Runs the build palette: its slide in and out, the switch between build and play mode, and the
 * strips of category and subcategory buttons. SetWorld orders the catalogue, and Init then wires
 * up the grid and clicks the first category. Choosing a category rebuilds the strip, and choosing
 * a subcategory has SceneCreatorDataBase make the cards that CreatorContent shows. Pointer events
 * go straight to the content. The current category and subcategory are remembered, so that
 * choosing the same one again does no work.
 */
#include "palettes/build/scene_creator_palette.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/screen_shot_camera.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "entities/interactive_system.h"
#include "palettes/build/build_analytics.h"
#include "palettes/build/creator_content.h"
#include "services/ads_handler.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

using engine::UiImage;
using Vector3Extension::SetX;
using Vector3Extension::SetY;
using Vector3Extension::SetZ;

constexpr float kMusicFadeSeconds = 0.325f;

// Relies on the icon being the button's first child.
Ref<UiImage> IconOf(Ref<Node> button) { return button->Child(0)->GetComponent<UiImage>(); }

void Dress(Ref<UiImage> image, Color color, Ref<engine::Sprite> sprite) {
  image->SetColor(color);
  image->SetSprite(sprite);
}

// Unlike Dress, this tints the icon and leaves the button's own colour alone.
void DressSubCategory(Ref<UiImage> image, Color iconColor, Ref<engine::Sprite> sprite) {
  IconOf(image->GetNode())->SetColor(iconColor);
  image->SetSprite(sprite);
}

}  // namespace

void SceneCreatorPalette::Describe(engine::Schema<SceneCreatorPalette>& schema) {
  using Self = SceneCreatorPalette;
  schema.Field("sceneCreatorPaletteData", &Self::sceneCreatorPaletteData)
      .Field("content", &Self::content)
      .Field("defaultContent", &Self::defaultContent)
      .Field("colorContent", &Self::colorContent)
      .Field("paletteWidth", &Self::paletteWidth)
      .Field("paletteFlipButton", &Self::paletteFlipButton)
      .Field("arrowTransform", &Self::arrowTransform)
      .Field("categoryTransformNew", &Self::categoryTransformNew)
      .Field("mainToggleButton", &Self::mainToggleButton)
      .Field("playModeToggleButton", &Self::playModeToggleButton)
      .Field("firstCategoryNew", &Self::firstCategoryNew)
      .Field("toggleImageOnShow", &Self::toggleImageOnShow)
      .Field("toggleImageOnHide", &Self::toggleImageOnHide)
      .Field("tapObstruct", &Self::tapObstruct)
      .Field("wallBrush", &Self::wallBrush)
      .Field("floorTile", &Self::floorTile)
      .Field("colorBrush", &Self::colorBrush)
      .Field("warning", &Self::warning)
      .Field("creatorCategory", &Self::creatorCategory)
      .Field("scrollContent", &Self::scrollContent)
      .Field("createModeAudio", &Self::createModeAudio, ReadSoundKey)
      .Field("creatorModeToggleAudio", &Self::creatorModeToggleAudio, ReadSoundKey)
      .Field("playModeToggleAudio", &Self::playModeToggleAudio, ReadSoundKey)
      .Field("paletteShowAudio", &Self::paletteShowAudio, ReadSoundKey)
      .Field("paletteHideAudio", &Self::paletteHideAudio, ReadSoundKey)
      .Field("categoryClickAudio", &Self::categoryClickAudio, ReadSoundKey)
      .Field("subCategoryClickAudio", &Self::subCategoryClickAudio, ReadSoundKey)
      .Action("LoadSubCategory", &Self::LoadSubCategory)
      .Action("LoadThemes", &Self::LoadThemes)
      .Action("TogglePaletteButton", &Self::TogglePaletteButton)
      .Action("FlipCreatorPaletteState", &Self::FlipCreatorPaletteState)
      .Action("UpdateToggleButtonUI", &Self::UpdateToggleButtonUI);
}

// Puts the island's entries first, then those of the same theme, then the rest: [other, theme,
// island] becomes [island, theme, other]. It must run before cards are made, since the grid
// follows this order and the first entry supplies the paper templates.
void SceneCreatorPalette::SetWorld(IslandNames islandName, TownNames, ThemeNames themeNames) {
  std::vector<Ref<SceneCreatorPaletteData>> ordered;
  std::vector<Ref<SceneCreatorPaletteData>> otherThemes;
  for (const Ref<SceneCreatorPaletteData>& entry : sceneCreatorPaletteData) {
    if (entry->IslandName() == islandName) {
      // Checked before the theme, so an entry that matches both is listed once, at the front.
      // Several entries for one island end up in reverse order.
      ordered.insert(ordered.begin(), entry);
    } else {
      (entry->ThemeNames() == themeNames ? ordered : otherThemes).push_back(entry);
    }
  }
  ordered.insert(ordered.end(), otherThemes.begin(), otherThemes.end());
  sceneCreatorPaletteData = std::move(ordered);
  currThemeName = themeNames;
}

void SceneCreatorPalette::Init() {
  isStatic = true;
  id = ID::CREATOR_PALETTE;
  content->Init(iSystem);
  content->palette = this;
  for (const Ref<IObject>& area : tapObstruct) {
    area->SetISystem(iSystem);
    // Off until TogglePalette shows the palette. StartInBuildMode must therefore come after this
    // loop, or its areas would be switched off again.
    area->GetNode()->SetActive(false);
  }
  ChildContents = defaultContent->Children();
  colorChildContents = colorContent->Children();
  GetComponentInChildren<engine::Canvas>()->SetWorldCamera(iSystem->Camera());
  PlaceAtScreenEdge();
  createModeClip = iSystem->Audio()->GetAudioClip(createModeAudio);
  if (iSystem->IsCreateMode()) StartInBuildMode();
  // Comes last, because loading a category needs the columns, the content's palette and the room
  // that are set above.
  firstCategoryNew->Click();
}

void SceneCreatorPalette::PlaceAtScreenEdge() {
  constexpr float kDepth = 10;
  constexpr float kModeButtonDrop = 1;
  const Vector2 halfView = iSystem->cameraSize / 2.f;
  // Half the view's width from the centre is the screen's edge. With a view 20 wide and a palette
  // 5 wide, the palette rests at x = 10 when hidden and at x = 5 when fully out. UpdatePositions
  // reads this value, so it is set first.
  paletteHidePosition = halfView.x;
  SetLocalPosition(SetZ(LocalPosition(), kDepth));
  UpdatePositions();

  const Ref<Node> button = mainToggleButton->GetNode();
  const float viewTop = iSystem->Camera()->GetNode()->Position().y + halfView.y;
  button->SetPosition(SetY(button->Position(), viewTop - kModeButtonDrop));
}

void SceneCreatorPalette::StartInBuildMode() {
  ShowModeControls(true);
  // The end of the scene switch starts the room's own music and brings its buttons.
  SceneBuilder::OnNextSceneLoaded->Subscribe(this, [this](const std::string&) {
    // The mode is read when the event comes, not when subscribing, so a player who has left build
    // mode by then keeps the room's music and buttons.
    if (iSystem->GetSystemHandlerMode() != SystemHandlerMode::Creator) return;
    iSystem->Audio()->ChangeBgAudio(createModeClip, kMusicFadeSeconds);
    GameManager::Instance()->ToggleBackButtonVisibility(State::Hidden);
    GameManager::Instance()->screenShotCamera->ToggleButtonVisibility(State::Hidden);
  });
}

void SceneCreatorPalette::IUpdate() {
  UpdatePositions();
  content->IUpdate();
}

void SceneCreatorPalette::UpdatePositions() {
  constexpr float kSlideRate = 8;
  constexpr float kColumnHiddenX = 1.6f;
  constexpr float kColumnShownX = 0.1f;
  // Covers a share of the remaining way on each update, so the slide slows toward its end. The
  // goal is State's numeric value, so renumbering State would move the palette. At a visibility of
  // 0.25 a quarter of the width is out, the arrow is at -45 degrees and the column is at 1.6 - 1.5
  // * 0.25 = 1.225.
  paletteVisibility = engine::Lerp(paletteVisibility, static_cast<float>(IsShowing),
                                   kSlideRate * engine::Time::kDelta);
  SetLocalPosition(SetX(LocalPosition(), paletteHidePosition - paletteWidth * paletteVisibility));
  arrowTransform->SetLocalEulerAngles({0, 0, -180 * engine::Clamp01(paletteVisibility)});
  const float columnX = engine::Lerp(kColumnHiddenX, kColumnShownX, paletteVisibility);
  categoryTransformNew->SetLocalPosition(SetX(categoryTransformNew->LocalPosition(), columnX));
}

Ref<IObject> SceneCreatorPalette::OnPointerDown(Vector2 worldPoint, int pointerId) {
  return content->OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> SceneCreatorPalette::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  return content->OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> SceneCreatorPalette::OnPointerUp(Vector2 worldPoint, int pointerId) {
  return content->OnPointerUp(worldPoint, pointerId);
}

bool SceneCreatorPalette::OnTap(Vector2 worldPos, int pointerId) {
  // A tapped paper is reported too, although only its preview comes back. Items that are dragged
  // out are reported by CreatorContent::OnPointerDrag instead.
  if (const auto object = content->OnTap(worldPos, pointerId)) SendAnalyticsEvents(object->Name());
  // True even when the tap met no card, so the answer doesn't tell whether anything was made.
  return true;
}

void SceneCreatorPalette::SendAnalyticsEvents(const std::string& eventName) const {
  // Files the item under the subcategory on show, which is None while a theme is open.
  BuildAnalytics::ItemSpawned(*ISystem(), currentSubCategory, ChangeObjectName(eventName));
}

// Sets only the goal; UpdatePositions does the sliding over the next updates. The banner ad gives
// way while the palette is out. PreviousToggleState is left to the callers.
void SceneCreatorPalette::TogglePalette(State newState) {
  IsShowing = newState;
  const bool isVisible = newState == State::Visible;
  for (const Ref<IObject>& area : tapObstruct) area->GetNode()->SetActive(isVisible);
  if (isVisible) {
    SceneBuilder::HideBannerAd(AdPlacements::Default);
  } else {
    SceneBuilder::ShowBannerAd(AdPlacements::Default);
  }
}

void SceneCreatorPalette::TogglePalette() {
  TogglePalette(IsShowing == State::Visible ? State::Hidden : State::Visible);
}

void SceneCreatorPalette::FlipCreatorPaletteState() {
  TogglePalette();
  PreviousToggleState = IsShowing;
  // IsShowing already holds the new state here, so the sound fits the way the palette is now
  // going.
  PlaySound(IsShowing == State::Visible ? paletteShowAudio : paletteHideAudio);
}

// Shows the state at the time of the call, so it has to run after a toggle, not before.
void SceneCreatorPalette::UpdateToggleButtonUI() {
  IconOf(mainToggleButton->GetNode())
      ->SetSprite(IsShowing == State::Visible ? toggleImageOnShow : toggleImageOnHide);
}

void SceneCreatorPalette::TogglePaletteButton() {
  // The mode changes first, as the controls, the music and the sound below all follow the new one.
  iSystem->ToggleSystemHandler();
  const bool isBuilding = iSystem->GetSystemHandlerMode() == SystemHandlerMode::Creator;
  ShowModeControls(isBuilding);
  if (isBuilding) {
    iSystem->Audio()->ChangeBgAudio(createModeClip, kMusicFadeSeconds);
  } else {
    iSystem->Audio()->ResetSceneAudioToDefault(kMusicFadeSeconds);
  }
  PlaySound(isBuilding ? creatorModeToggleAudio : playModeToggleAudio);
}

void SceneCreatorPalette::ShowModeControls(bool isBuilding) {
  constexpr float kFlipShownX = 0.15f;
  constexpr float kFlipHiddenX = 1.8f;
  constexpr float kFlipSlideSeconds = 0.5f;
  TogglePalette(isBuilding ? State::Visible : State::Hidden);
  PreviousToggleState = IsShowing;
  // A quick second switch may come while the button still slides. Without this the old tween would
  // pull it against the new one.
  engine::Tweens::Kill(paletteFlipButton->GetNode());
  engine::Tweens::AnchoredX(paletteFlipButton, isBuilding ? kFlipShownX : kFlipHiddenX,
                            kFlipSlideSeconds);
  // Just one of the two mode buttons is active at a time.
  mainToggleButton->GetNode()->SetActive(!isBuilding);
  playModeToggleButton->GetNode()->SetActive(isBuilding);
}

// Rebuilds the strip for the chosen category and reopens the subcategory last shown there: a
// player who left it at Chair comes back to Chair.
void SceneCreatorPalette::LoadSubCategory(Ref<EntityCategory> type) {
  if (currentCategory == type->category) return;
  CreatorCategory::Category& category = creatorCategory->GetCategory(type->category);
  PlaySound(categoryClickAudio);
  SelectCategoryButton(type);

  Ref<UiImage> remembered;
  for (const CreatorCategory::SubCategory& sub : category.subCategory) {
    const Ref<Node> button = AddToStrip(creatorCategory->templateObject, sub.categoryIcon);
    const Ref<EntitySubCategory> label = button->GetComponent<EntitySubCategory>();
    label->subCategory = sub.name;
    button->SetName(std::string(engine::EnumName(sub.name)));
    button->GetComponent<engine::Button>()->OnClick.Subscribe(
        this, [this, label, parent = category.name] {
          ToggleCategory(label->buttonImage, creatorCategory->GetCategory(parent),
                         label->subCategory, true);
        });
    if (sub.name == category.lastLoadedSubcategory) remembered = label->buttonImage;
    engine::Log("{}", button->Name());
  }
  // Silent, since the category's own sound has just played.
  ToggleCategory(remembered, category, category.lastLoadedSubcategory, false);
  currentCategory = type->category;
}

void SceneCreatorPalette::LoadThemes(Ref<EntityCategory> type) {
  if (currentCategory == type->category) return;
  SelectCategoryButton(type);
  currentCategory = type->category;
  // Clearing this lets ToggleCategory work on the way back. If Bed stayed current, returning to
  // Bed's category would stop at its first check and leave the theme's cards in the grid.
  currentSubCategory = subCategoryName::None;
  const CreatorCategory::Themes& theme = creatorCategory->GetTheme(engine::EnumName(currThemeName));
  // A theme has a single button in the strip, and no click handler is attached to it here.
  AddToStrip(creatorCategory->themeTemplate, theme.categoryIcon);
  content->SetWrappers(sceneCreatorDataBase.GetThemedWrappers(theme), subCategoryName::None);
}

// Gives the last button its default look back, dresses the new one and empties the strip, which
// the caller then fills. On the first call there is no previous button to restore.
void SceneCreatorPalette::SelectCategoryButton(Ref<EntityCategory> type) {
  const CreatorCategory& look = *creatorCategory;
  if (previousCategoryImage) {
    Dress(previousCategoryImage, look.defaultCategoryColor, look.defaultCategoryImage);
  }
  if (previousCategoryIconImage) previousCategoryIconImage->SetColor(look.defaultCategoryIconColor);

  previousCategoryImage = type->buttonImage;
  Dress(previousCategoryImage, look.selectedCategoryColor, look.selectedCategoryImage);
  // The theme's icon keeps its own colours.
  previousCategoryIconImage = type->category == CategoryName::Theme ? nullptr : type->iconImage;
  if (previousCategoryIconImage) {
    previousCategoryIconImage->SetColor(look.selectedCategoryIconColor);
  }
  for (const Ref<Node>& button : scrollContent->Children()) {
    // Out of the layout at once, or the new buttons would start beside the old.
    button->SetActive(false);
    engine::Destroy(button);
  }
}

Ref<Node> SceneCreatorPalette::AddToStrip(Ref<Node> original, Ref<engine::Sprite> icon) const {
  const Ref<Node> copy = engine::Instantiate(original, scrollContent);
  IconOf(copy)->SetSprite(icon);
  return copy;
}

void SceneCreatorPalette::ToggleCategory(Ref<UiImage> image, CreatorCategory::Category& category,
                                         subCategoryName subCategory, bool playAudioOnTap) {
  // Both a click on the open subcategory and a reopened category pass through here; repeating the
  // current one would reload the whole grid for nothing.
  if (subCategory == currentSubCategory) return;
  if (playAudioOnTap) PlaySound(subCategoryClickAudio);
  // Written through the reference into creatorCategory, which is where LoadSubCategory finds it
  // next time.
  category.lastLoadedSubcategory = subCategory;

  const CreatorCategory& look = *creatorCategory;
  if (previousSubCategoryImage) {
    DressSubCategory(previousSubCategoryImage, look.defaultSubCategoryColor,
                     look.defaultSubCategoryImage);
  }
  DressSubCategory(image, look.selectedSubCategoryColor, look.selectedSubCategoryImage);
  previousSubCategoryImage = image;

  ShowSubCategory(subCategory);
  // Sent for the subcategory that a category opens by itself as well as for one that the player
  // clicks.
  AnalyticsManager::Builder(EventName::SceneCreatorUI)
      .Add(ParameterName::CategoryName, engine::EnumName(subCategory))
      .Send();
}

void SceneCreatorPalette::ShowSubCategory(subCategoryName subCategory) {
  // GetWrappers may throw. As currentSubCategory changes only afterwards, it still names the cards
  // on show in that case.
  content->SetWrappers(sceneCreatorDataBase.GetWrappers(subCategory), subCategory);
  currentSubCategory = subCategory;
}

}  // namespace zorpa
