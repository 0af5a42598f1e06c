/*
 * Shows one page of picture and text at a time, and fades in a neighbouring page after a swipe.
 * Pointer events keep the latest movement in swipeDir, and the release starts ChangePanel, which
 * moves currentIndex and has ShowPage fill in the content. The size of bgColors is the page count,
 * so displayData and unselectedPageTransforms need an entry for each of its indices.
 */
#include "app/widgets/fade_in_out_scroll.h"

#include "app/localization.h"
#include "common/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"

namespace zorpa {

void FadeInOutScroll::DisplayData::Describe(engine::Schema<DisplayData>& schema) {
  schema.Field("bgImage", &DisplayData::bgImage)
      .Field("displayImage", &DisplayData::displayImage)
      .Field("textLocalizationKey", &DisplayData::textLocalizationKey);
}

std::string FadeInOutScroll::DisplayData::GetDisplayText() const {
  std::string text;
  for (const std::string_view id : Split(textLocalizationKey, " ~ "))
    text += Localize(id, id) + ' ';
  return text;
}

void FadeInOutScroll::Describe(engine::Schema<FadeInOutScroll>& schema) {
  schema.Field("scrollBg", &FadeInOutScroll::scrollBg)
      .Field("displayImage", &FadeInOutScroll::displayImage)
      .Field("displayText", &FadeInOutScroll::displayText)
      .Field("selectedPage", &FadeInOutScroll::selectedPage)
      .Field("lerpSpeed", &FadeInOutScroll::lerpSpeed)
      .Field("unselectedPageTransforms", &FadeInOutScroll::unselectedPageTransforms)
      .Field("displayData", &FadeInOutScroll::displayData)
      .Field("bgColors", &FadeInOutScroll::bgColors);
}

void FadeInOutScroll::OnPointerDown(const engine::PointerEvent& event) {
  startPos = event.position;
  swipeDir = {0, 0};
}

void FadeInOutScroll::OnDrag(const engine::PointerEvent& event) {
  // Holds only the latest step: x going 100, 130, 120 leaves -10, so a swipe that turns back
  // counts by its end.
  swipeDir = event.position - std::exchange(startPos, event.position);
}

void FadeInOutScroll::OnPointerUp(const engine::PointerEvent& event) {
  // A release arrives where the last drag ended, so that drag is what tells the swipe's way.
  if (event.position != startPos) OnDrag(event);
  // An empty bgColors would make ChangePanel divide by zero.
  if (pageChangeRoutine || bgColors.empty()) return;
  pageChangeRoutine = Start(ChangePanel(swipeDir.x > 0 ? SwipeDir::Left : SwipeDir::Right));
}

void FadeInOutScroll::ShowPage() {
  const DisplayData& page = displayData.at(currentIndex);
  displayImage->SetSprite(page.displayImage);
  displayText->SetText(page.GetDisplayText());
  selectedPage->SetParent(unselectedPageTransforms.at(currentIndex), false);
  selectedPage->SetLocalPosition(Vector3{0});
}

engine::Routine FadeInOutScroll::ChangePanel(SwipeDir dir) {
  const int pages = static_cast<int>(bgColors.size());
  // Adding the page count keeps the remainder from going negative: with 3 pages, a step of -1 from
  // 0 gives 2.
  currentIndex = (currentIndex + pages + static_cast<int>(dir)) % pages;
  ShowPage();
  scrollBg->SetSprite(displayData.at(currentIndex).bgImage);

  // Read once before the loop, since scaling the already faded alpha each frame would compound. A
  // text alpha of 0.8 passes 0.4 halfway and ends at 0.8.
  const Color textColor = displayText->GetColor();
  for (float shown = 0; shown < 1;) {
    // The clamp makes the last step land on exactly 1, which ends the loop. That needs a lerpSpeed
    // above 0.
    shown = engine::Clamp01(shown + engine::Time::kDelta * lerpSpeed);
    displayImage->SetColor(engine::kWhite.WithAlpha(shown));
    selectedPage->GetComponent<engine::UiImage>()->SetColor(engine::kWhite.WithAlpha(shown));
    displayText->SetColor(textColor.WithAlpha(textColor.a * shown));
    co_await engine::NextFrame();
  }
}

void LandingPage_Scriptable::Describe(engine::Schema<LandingPage_Scriptable>& schema) {
  schema.Field("images", &LandingPage_Scriptable::images)
      .Field("descriptionKey", &LandingPage_Scriptable::descriptionKey);
}

}  // namespace zorpa
