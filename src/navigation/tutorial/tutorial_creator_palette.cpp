/*
 * Adapts the build palette to the tutorial, where a button works only while a step unlocks it.
 * Choosing a category runs through ToggleCategory and Announce, whose events complete the tap
 * steps. Dragging a card out runs through the content's OnPointerDrag, which hands the new object
 * to ReportToTutorial, so that the current drag step hears of its drop. The palette also keeps the
 * buttons and nodes that the steps point at, some of them created only when their strip is built.
 */
#include "navigation/tutorial/tutorial_creator_palette.h"

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "entities/interactive_system.h"
#include "navigation/tutorial/drag_actions.h"
#include "navigation/tutorial/tutorial_system.h"
#include "navigation/tutorial/tutorial_variants.h"

namespace zorpa {
namespace {

using engine::UiImage;

// Records the table or chair for later steps and subscribes the current step to the object's drop.
// If the current step is not a DragEntityTutorialAction, the cast gives null and only the
// recording happens. The latest table or chair pulled out replaces the one before it.
void ReportToTutorial(Ref<IObject> object) {
  const Ref<TutorialSystem> tutorial = TutorialSystem::Instance;
  const auto step = tutorial->CurrentTutorialAction.As<DragEntityTutorialAction>();
  const auto endsStep = [step](engine::Event<Ref<IObject>>& event) {
    if (step) event.Subscribe(step.Get(), &DragEntityTutorialAction::OnEntityDragged);
  };
  if (const auto table = object.As<IOTutorialTableWrapper>()) {
    tutorial->table = table;
    endsStep(table->tutorialTablePointerUpCallback);
  } else if (const auto chair = object.As<IOTutorialChairWrapper>()) {
    tutorial->chair = chair;
    endsStep(chair->tutorialChairPointerUpCallback);
  } else if (const auto paper = object.As<IOTutorialBgPaper>()) {
    // The paper may land on a wall or on the floor, so either event can end the step.
    endsStep(paper->OnHandledByWallCallback);
    endsStep(paper->OnHandledByFloorCallback);
  }
}

}  // namespace

void TutorialCreatorPalette::Describe(engine::Schema<TutorialCreatorPalette>& schema) {
  using Self = TutorialCreatorPalette;
  // The chair and floor paper buttons are missing here on purpose: AddSubCategoryButton sets them
  // at run time.
  schema.Field("bgCategoryButton", &Self::bgCategoryButton)
      .Field("livingRoomCategoryButton", &Self::livingRoomCategoryButton)
      .Field("buildModeCategoryButton", &Self::buildModeCategoryButton)
      .Field("creatorBtnTransform", &Self::creatorBtnTransform)
      .Field("playBtnTransform", &Self::playBtnTransform)
      .Field("livingRoomBtnTransform", &Self::livingRoomBtnTransform)
      .Field("bgPaperBtnTransform", &Self::bgPaperBtnTransform)
      .Field("buildModeBtnTransform", &Self::buildModeBtnTransform);
}

void TutorialCreatorPalette::Init() {
  SceneCreatorPalette::Init();
  // Only now, because the set-up opens the first category through its button.
  for (const auto& button : GetComponentsInChildren<engine::Button>(engine::Search::All)) {
    button->SetInteractable(false);
  }
}

void TutorialCreatorPalette::IUpdate() {
  // Not everything that pushes the panel aside brings it back, and here the player has no way to.
  const bool isLeftAlone = iSystem->iInputSystem->noOFTouches() == 0;
  // PreviousToggleState is the state the panel should be in. Waiting until no finger is down keeps
  // it from coming back in the middle of a drag.
  if (isLeftAlone && IsShowing != PreviousToggleState) TogglePalette(PreviousToggleState);
  SceneCreatorPalette::IUpdate();
}

void TutorialCreatorPalette::LoadSubCategory(Ref<EntityCategory> type) {
  // The open category is not built again, so tapping it adds no second set of buttons and raises
  // no event.
  if (currentCategory == type->category) return;
  const auto& subCategories = creatorCategory->GetCategory(type->category).subCategory;
  SelectCategoryButton(type);
  std::vector<Ref<UiImage>> images;
  images.reserve(subCategories.size());
  for (const auto& sub : subCategories) images.push_back(AddSubCategoryButton(type->category, sub));
  // Comes after the loop because it raises the events that complete a step, and the next step may
  // need the chair or floor paper button just made. A category must have at least one subcategory,
  // since at(0) throws on an empty list.
  ToggleCategory(images.at(0), type->category, subCategories.at(0).name);
  currentCategory = type->category;
}

Ref<UiImage> TutorialCreatorPalette::AddSubCategoryButton(CategoryName category,
                                                          const CreatorCategory::SubCategory& sub) {
  const Ref<Node> node = AddToStrip(creatorCategory->templateObject, sub.categoryIcon);
  const auto image = node->GetComponent<UiImage>();
  const auto button = node->GetComponent<engine::Button>();
  node->SetName(std::string(engine::EnumName(sub.name)));
  // Init's sweep can't reach buttons made after it, so each new one starts locked and waits for
  // its step.
  button->SetInteractable(false);
  button->OnClick.Subscribe(
      this, [this, image, category, name = sub.name] { ToggleCategory(image, category, name); });
  if (sub.name == subCategoryName::Chair) {
    chairCategoryButton = button;
    chairBtnTransform = node;
  } else if (sub.name == subCategoryName::FloorPaper) {
    floorPaperCategoryButton = button;
    floorPaperBtnTransform = node;
  }
  engine::Log("{}", node->Name());
  return image;
}

void TutorialCreatorPalette::ToggleCategory(Ref<UiImage> image, CategoryName category,
                                            subCategoryName sub) {
  // Choosing the current subcategory again raises nothing, so it can't complete a step.
  if (sub == currentSubCategory) return;
  CreatorCategory& look = *creatorCategory;
  look.GetCategory(category).lastLoadedSubcategory = sub;
  // Gives back the image highlighted last, to be reset to the default look; it is null on the
  // first choice.
  if (const Ref<UiImage> previous = std::exchange(previousSubCategoryImage, image)) {
    previous->SetColor(look.defaultSubCategoryColor);
    previous->SetSprite(look.defaultSubCategoryImage);
  }
  image->SetColor(look.selectedSubCategoryColor);
  image->SetSprite(look.selectedSubCategoryImage);
  Announce(category, sub);
  ShowSubCategory(sub);
}

// One choice can raise several events: the living room opened at its chairs raises both the living
// room and the chair event. The category's event is raised again for each other subcategory chosen
// within it, so listeners must bear repeats.
void TutorialCreatorPalette::Announce(CategoryName category, subCategoryName sub) const {
  if (category == CategoryName::LivingRoom) OnLivingRoomCategorySelected.Raise();
  if (category == CategoryName::BGPaper) OnBgPaperCategorySelected.Raise();
  if (sub == subCategoryName::FloorPaper) OnFloorPaperCategorySelected.Raise();
  if (sub == subCategoryName::InteriorExtra) OnDraggableObjCategorySelected.Raise();
  if (sub == subCategoryName::Chair) OnChairSubCategorySelected.Raise();
}

void TutorialCreatorPalette::TogglePaletteButton() {
  SceneCreatorPalette::TogglePaletteButton();
  // Raised after the base has toggled, so listeners meet the palette in its new state. The event
  // doesn't say which way it went.
  OnCreatorModeEnetered.Raise();
}

void TutorialCreatorPalette::FlipCreatorPaletteState() {
  // From what the player chose last: another finger may have pushed the panel aside just now.
  TogglePalette(PreviousToggleState == State::Visible ? State::Hidden : State::Visible);
  // Must follow the toggle, or IUpdate would take the new state for a disturbance and undo it. If
  // the player had it visible and a finger pushed it aside, a tap gives Hidden, and Hidden is then
  // what IUpdate keeps.
  PreviousToggleState = IsShowing;
  OnBuildModeTapped.Raise(IsShowing);
}

void TutorialCreatorPalette::ToggleCreatorButtonInput(bool usable) const {
  mainToggleButton->SetInteractable(usable);
}

void TutorialCreatorPalette::TogglePlayButtonInput(bool usable) const {
  playModeToggleButton->SetInteractable(usable);
}

void TutorialCreatorPalette::ToggleLivingRoomCategoryInput(bool usable) const {
  livingRoomCategoryButton->SetInteractable(usable);
}

void TutorialCreatorPalette::ToggleBgCategoryInput(bool usable) const {
  bgCategoryButton->SetInteractable(usable);
}

void TutorialCreatorPalette::ToggleBuildModeInput(bool usable) const {
  buildModeCategoryButton->SetInteractable(usable);
}

void TutorialCreatorPalette::ToggleFloorPaperCategoryInput(bool usable) const {
  // Set only once a strip with the floor paper button has been built, so the background category
  // must be opened before this is called.
  floorPaperCategoryButton->SetInteractable(usable);
}

Ref<IObject> TutorialCreatorContent::OnTap(Vector2 worldPoint, int) {
  const Ref<PaletteWrapper> tapped = CardAt(worldPoint);
  return tapped ? tapped->loadedObject : nullptr;
}

Ref<IObject> TutorialCreatorContent::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  // Only the finger that began the drag counts. Until it has pulled the card out, its height is
  // sampled and the palette keeps the touch.
  if (pointerId != dragPointerId) return {};
  if (!IsPulledOut(worldPoint)) {
    SampleTouch(worldPoint.y);
    return palette;
  }
  const Ref<IObject> object = PullOut(worldPoint);
  // The step is subscribed before the object gets its first pointer event, so it can't miss
  // anything the object raises from then on. The object's own answer to that event is passed on to
  // the caller.
  ReportToTutorial(object);
  return object->OnPointerDown(worldPoint, pointerId);
}

}  // namespace zorpa
