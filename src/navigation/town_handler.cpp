/*
 * Lays out the entrance to the town and sends the player on to the chosen scene. Init locks
 * sideways scrolling, then either spaces the buttons across the camera's width or sizes the
 * canvas, and fills in the labels. The Load methods are the buttons' actions, and a
 * CustomSelectionScreen signpost reaches LoadSceneSelection by a tap.
 */
#include "navigation/town_handler.h"

#include <algorithm>
#include <array>

#include "app/localization.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "navigation/selection.h"

namespace zorpa {

void TownHandler::Describe(engine::Schema<TownHandler>& schema) {
  schema.Field("setButtonTransform", &TownHandler::setButtonTransform)
      .Field("townButtons", &TownHandler::townButtons)
      .Field("spacing", &TownHandler::spacing)
      .Field("buttonSize", &TownHandler::buttonSize)
      .Field("playText", &TownHandler::playText)
      .Field("buildText", &TownHandler::buildText)
      .Field("ccText", &TownHandler::ccText)
      .Action("LoadTown", &TownHandler::LoadTown)
      .Action("LoadCc", &TownHandler::LoadCc)
      .Action("LoadSceneSelection", &TownHandler::LoadSceneSelection);
}

void TownHandler::Init() {
  ISystem()->ScrollingListner()->lockX = true;
  setButtonTransform ? LayOutButtons() : FitCanvas();
  // Each label is optional, and one that is not set is skipped.
  if (playText) playText->SetText(Localize("play", "Play"));
  if (buildText) buildText->SetText(Localize("build", "Build"));
  if (ccText) ccText->SetText(Localize("Character_creator", "Character Creator"));
}

void TownHandler::LayOutButtons() const {
  // The width is divided by the count below, so an empty list has to leave first.
  if (townButtons.empty()) return;
  const auto count = static_cast<float>(townButtons.size());
  // Three buttons of size 8 with spacing 1 on a width of 22 leave 22 - 4 = 18, or 6 each. The
  // scale is 0.75, the pitch 7, and the buttons stand at -7, 0 and 7. On a wide screen the scale
  // stops at 1, so buttons never grow.
  const float widthEach = (ISystem()->cameraSize.x - spacing * (count + 1)) / count;
  const float scale = std::min(widthEach / buttonSize, 1.f);
  const float pitch = spacing + buttonSize * scale;
  float x = -pitch;
  for (const Ref<Node>& button : townButtons) {
    button->SetLocalScale(Vector3{scale});
    button->SetLocalPosition({x, 0, -1});
    x += pitch;
  }
}

void TownHandler::FitCanvas() const {
  constexpr float kHeight = 1152;
  // The height is fixed and the width follows the screen: an aspect of 1.5 gives 1728 by 1152.
  GetComponent<engine::RectTransform>()->SetSize({engine::Screen::Aspect() * kHeight, kHeight});
}

void TownHandler::LoadTown(int index) {
  constexpr std::array slotIDs{TownType::CustomTown, TownType::PremadeTown};
  // Any index but 0 or 1 makes at() throw before anything is reported or opened.
  const std::string_view slot = slotIDs.at(index);
  Selection::ReportCategory(slot);
  Selection::OpenSelection("TownHandlerSelection", slot);
}

void TownHandler::LoadCc() { Selection::LoadCharacterCreatorScene("CharacterCreator"); }

void TownHandler::LoadSceneSelection(std::string name) {
  // The report joins the scene's name and the town mode with an underscore, while the scene itself
  // opens under its plain name.
  Selection::ReportCategory(name + "_" + ISystem()->townMode);
  Selection::OpenSelection(name, QX_JSONHelper::GetSlotID(ISystem()->_configData).value_or(""));
}

void CustomSelectionScreen::Describe(engine::Schema<CustomSelectionScreen>& schema) {
  schema.Field("townHandler", &CustomSelectionScreen::townHandler)
      .Field("openScene", &CustomSelectionScreen::openScene);
}

bool CustomSelectionScreen::OnTap(Vector2, int) {
  AnswerTap();
  townHandler->LoadSceneSelection(openScene);
  return true;
}

}  // namespace zorpa
