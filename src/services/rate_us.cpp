/*
 * Turns a tap on one of the faces into an answer, and the answer into a way out of the screen.
 * Star keeps the choice in selectedRatingIndex and starsGiven and unlocks the button; Submit then
 * reads starsGiven and, past the parental check, goes to the store or to the feedback form. Rate,
 * Feedback and NotNow report through handler, so a caller has to subscribe before the player can
 * answer.
 */
#include "services/rate_us.h"

#include "app/localization.h"
#include "app/screen_manager.h"
#include "engine/platform/opener.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/addresses.h"
#include "services/feedback_form.h"
#include "services/ui_manager.h"

namespace zorpa {
namespace {

constexpr int kMostStars = 3;
constexpr float kFaceSize = 120;
constexpr float kChosenFaceSize = 160;
constexpr float kResizeSeconds = 0.25f;

}  // namespace

void RateUs::Describe(engine::Schema<RateUs>& schema) {
  schema.Field("ratingImages", &RateUs::ratingImages)
      .Field("unSelectedSprites", &RateUs::unSelectedSprites)
      .Field("selectedSprites", &RateUs::selectedSprites)
      .Field("answerFeedbacks", &RateUs::answerFeedbacks)
      .Field("feedbackText", &RateUs::feedbackText)
      .Field("submit", &RateUs::submit)
      .Field("title", &RateUs::title)
      .Field("submitButton", &RateUs::submitButton)
      .Action("Star", &RateUs::Star)
      .Action("Submit", &RateUs::Submit)
      .Action("NotNow", &RateUs::NotNow)
      .Action("Background", &RateUs::Background);
}

void RateUs::Init() {
  // Each language punctuates its own question: French spaces its mark, Spanish opens with one.
  title->SetText(Localize("love_playing_cozmeli", "Love Playing Cozmeli?"));
  submit->SetText(Localize("submit", "Submit"));
  submitButton->SetInteractable(false);
}

// The index goes unchecked into ratingImages, both sprite lists and answerFeedbacks, so all four
// need an entry for each face; `at` throws on one that is lacking.
void RateUs::Star(int index) {
  if (index == selectedRatingIndex) return;
  // Before the first tap the index is -1, which the clamp makes 0: face 0 is reset needlessly but
  // harmlessly. The reset has to come before the chosen face is shown, or a first tap on face 0
  // would end with its unselected sprite.
  const int previous = std::clamp(selectedRatingIndex, 0, kMostStars - 1);
  ShowFace(previous, unSelectedSprites.at(previous), kFaceSize);
  ShowFace(index, selectedSprites.at(index), kChosenFaceSize);
  const std::string& answer = answerFeedbacks.at(index);
  feedbackText->SetText(Localize(answer, answer));
  starsGiven = index + 1;
  selectedRatingIndex = index;
  EnableButton();
}

void RateUs::EnableButton() const { submitButton->SetInteractable(true); }

void RateUs::ShowFace(int index, Ref<engine::Sprite> sprite, float size) const {
  const Ref<engine::UiImage> face = ratingImages.at(index);
  face->SetSprite(sprite);
  engine::Tweens::SizeDelta(face->GetRect(), Vector2{size}, kResizeSeconds);
}

void RateUs::Submit() {
  const bool lovesIt = starsGiven >= kMostStars;
  if (!IsSet(lovesIt ? Address::StorePage : Address::WebHost)) return NotNow();
  // The answer is captured by value, so the branch stays the one decided before the check opened.
  AskGrownUp(this, [this, lovesIt] { lovesIt ? Rate() : Feedback(); });
}

void RateUs::Rate() {
  engine::Opener::Current().OpenUrl(AddressOf(Address::StorePage));
  handler.Raise(true);
  ScreenManager::SetScreen(nullptr);
}

void RateUs::Feedback() {
  handler.Raise(false);
  FeedbackForm::Open();
}

void RateUs::NotNow() {
  handler.Raise(false);
  ScreenManager::SetScreen(nullptr);
}

void RateUs::Background() {
  engine::Log("background called");
  ScreenManager::SetScreen(nullptr);
}

}  // namespace zorpa
