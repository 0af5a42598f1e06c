/*
 * Keypads that let a grown-up through, and a button that opens a screen behind one. A subclass
 * collects digits and, once there are enough, starts its Check routine, which ends in Pass or
 * Refuse. Pass and Exit both lead to Close, which destroys the overlay, calls the handler and
 * reports the outcome; Refuse leaves the gate open for another try. While checkRoutine is set,
 * further digits are ignored. The labels and keys of a ParentalGate find it through their parents
 * when they start.
 */
#include "services/parental_gates.h"

#include <numbers>

#include "app/localization.h"
#include "app/screen_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

constexpr int kYoungestAdult = 18;
constexpr int kOldestAdult = 110;
constexpr int kFirstFourDigitYear = 1000;

engine::Routine Shake(Ref<engine::RectTransform> field) {
  constexpr float kReach = 10;
  constexpr float kStep = 0.5f;
  constexpr float kTwoSwings = 4 * std::numbers::pi_v<float>;
  const Vector2 start = field->AnchoredPosition();
  // Two full sine waves at half a radian a frame: 4 pi is about 12.57, so step runs from 0 to 25,
  // which makes 26 frames. The length therefore depends on the frame rate.
  for (int step = 0; float(step) * kStep <= kTwoSwings; ++step) {
    field->SetAnchoredX(start.x + kReach * std::sin(float(step) * kStep));
    co_await engine::NextFrame();
  }
  // The last step is at 12.5 radians, just short of a full wave, which would leave the field about
  // 0.7 units off its place.
  field->SetAnchoredPosition(start);
}

void Punch(Ref<Node> key) {
  constexpr Vector3 kSquash{0.15f, -0.17f, 0};
  constexpr int kVibrato = 4;
  // Finishing the running punch first puts the key back to its resting scale; otherwise quick
  // presses would start from a squashed one.
  engine::Tweens::Kill(key, /*complete=*/true);
  engine::Tweens::PunchScale(key, kSquash, 1, kVibrato, 1);
}

}  // namespace

void Gate::Describe(engine::Schema<Gate>& schema) {
  schema.Field("answerText", &Gate::answerText)
      .Field("questionText", &Gate::questionText)
      .Action("Exit", &Gate::Exit);
}

bool Gate::ExitOpenGate() {
  const std::vector<Ref<Gate>> gates = engine::FindComponents<Gate>();
  // Each open gate's handler hears false, just as if the player had closed it.
  for (const Ref<Gate>& gate : gates) gate->Exit();
  return !gates.empty();
}

void Gate::Exit() { Close(false); }

void Gate::Report(std::string_view outcome) {
  AnalyticsManager::Builder(EventName::ParentalGate).Add(ParameterName::Feedback, outcome).Send();
}

engine::Routine Gate::Pass(Color color) {
  answerText->SetColor(color);
  co_await engine::Seconds(kPauseSeconds);
  Close(true);
}

engine::Routine Gate::Refuse(Color color) {
  // Saved before the change, so that the next try is shown in the normal colour again.
  const Color usual = answerText->GetColor();
  answerText->SetColor(color);
  co_await Shake(answerText->GetRect());
  co_await engine::Seconds(kPauseSeconds);
  answerText->SetColor(usual);
}

void Gate::Close(bool passed) {
  // Only the first close counts. If the player exits during the pause in Pass, the handler has
  // already heard false, and the later Close(true) must not call it again.
  if (IsBeingDestroyed()) return;
  // Destroying comes before the handler, so a handler that closes open gates finds this one
  // already on its way out and does not run twice.
  engine::Destroy(GetNode());
  if (handler) handler(passed);
  Report(passed ? "Pass" : "Canceled");
}

void ParentalGate::Describe(engine::Schema<ParentalGate>& schema) {
  schema.Field("answer", &ParentalGate::answer)
      .Field("question", &ParentalGate::question)
      .Field("message", &ParentalGate::message)
      .Action("ButtonPressed", &ParentalGate::ButtonPressed)
      .Action("SetMessageText", &ParentalGate::SetMessageText);
}

void ParentalGate::ButtonPressed(std::string num) {
  if (checkRoutine) return;
  typed += num;
  UpdateText();
  // The check starts by length alone, without a confirm key: for the answer "12", the first digit
  // only updates the label and the second starts Check.
  if (typed.size() >= answer.size()) checkRoutine = Start(Check());
}

engine::Routine ParentalGate::Check() {
  constexpr Color kGreen{0, 1, 0, 1};
  constexpr Color kRed{1, 0, 0, 1};
  // Leaves the last digit visible for a moment before the verdict colours it.
  co_await engine::Seconds(kPauseSeconds);
  if (typed == answer) {
    co_await Pass(kGreen);
  } else {
    co_await Refuse(kRed);
    typed.clear();
    UpdateText();
  }
}

void ParentalGate::SetAnswerText(Ref<engine::Text> text) {
  answerText = text;
  UpdateText();
}

void ParentalGate::SetQuestionText(Ref<engine::Text> text) {
  questionText = text;
  // The question serves as both the lookup key and the fallback text.
  questionText->SetText(Localize(question, question));
}

void ParentalGate::SetMessageText(std::string msg) { message->SetText(std::move(msg)); }

void ParentalGate::UpdateText() {
  // The label arrives only when AnswerText starts; SetAnswerText then shows whatever has been
  // typed by that time.
  if (answerText) answerText->SetText(typed);
}

void AnswerText::OnStarted() {
  GetComponentInParent<ParentalGate>()->SetAnswerText(GetComponent<engine::Text>());
}

void QuestionText::OnStarted() {
  GetComponentInParent<ParentalGate>()->SetQuestionText(GetComponent<engine::Text>());
}

void PGButton::Describe(engine::Schema<PGButton>& schema) {
  schema.Action("Pressed", &PGButton::Pressed);
}

void PGButton::OnStarted() { parentalGate = GetComponentInParent<ParentalGate>(); }

void PGButton::Pressed() { parentalGate->ButtonPressed(Name()); }

void ParentalGateAge::Describe(engine::Schema<ParentalGateAge>& schema) {
  using Self = ParentalGateAge;
  schema.Field("wrongAnswerColor", &Self::wrongAnswerColor)
      .Field("rightAnswerColor", &Self::rightAnswerColor)
      .Field("subtitleText", &Self::subtitleText)
      .Field("closeTransform", &Self::closeTransform)
      .Field("buttonTransforms", &Self::buttonTransforms)
      .Action("ButtonPressed", &Self::ButtonPressed);
}

void ParentalGateAge::Init(std::function<void(bool)> onAnswer, bool delayExitPopup) {
  SetInput(0);
  questionText->SetText(Localize("parental_gate_text", "Please enter your year of birth"));
  subtitleText->SetText(Localize("info_not_stored", "(This information is not stored)"));
  handler = std::move(onAnswer);
  if (delayExitPopup) DelayCloseButton();
}

void ParentalGateAge::DelayCloseButton() const {
  constexpr float kDelay = 4;
  constexpr float kGrowSeconds = 0.4f;
  constexpr Vector2 kSize{150, 150};
  const Ref<Node> button = closeTransform->GetNode();
  // Hidden as well as shrunk to nothing, the button can't be tapped during the four-second delay;
  // it is switched on when the growth begins.
  button->SetActive(false);
  closeTransform->SetSizeDelta(Vector2{0});
  engine::Tweens::SizeDelta(closeTransform, kSize, kGrowSeconds).SetDelay(kDelay).OnStart([button] {
    button->SetActive(true);
  });
}

void ParentalGateAge::ButtonPressed(int num) {
  // Digit n uses entry n and the delete key the last entry, so buttonTransforms must keep that
  // order. An index beyond the list throws.
  Punch(buttonTransforms.at(num == kDeleteKey ? buttonTransforms.size() - 1 : num));
  // The fourth digit is final: from then on even the delete key only animates.
  if (checkRoutine || input >= kFirstFourDigitYear) return;
  // Digits shift in from the right: 1, 19, 198, 1985. Deleting from 198 gives 19. A leading zero
  // leaves the input at 0, which shows as an empty label.
  SetInput(num == kDeleteKey ? input / 10 : input * 10 + num);
  if (input >= kFirstFourDigitYear) checkRoutine = Start(Check());
}

void ParentalGateAge::SetInput(int value) {
  input = value;
  answerText->SetText(input == 0 ? "" : std::to_string(input));
}

engine::Routine ParentalGateAge::Check() {
  co_await engine::Seconds(kPauseSeconds);
  const int age = engine::Time::LocalNow().year - input;
  // Only the calendar year counts, and both limits are included: in 2024 the years 1914 to 2006
  // pass.
  if (age >= kYoungestAdult && age <= kOldestAdult) {
    co_await Pass(rightAnswerColor);
  } else {
    co_await Refuse(wrongAnswerColor);
    SetInput(0);
    // A failed try is reported without closing the gate, so one gate can send several of these
    // before its final outcome.
    Report("Fail");
  }
}

void GatedScreenButton::Describe(engine::Schema<GatedScreenButton>& schema) {
  schema.Requires<engine::Button>()
      .Field("gate", &GatedScreenButton::gate)
      .Field("screen", &GatedScreenButton::screen);
}

void GatedScreenButton::OnCreated() {
  GetComponent<engine::Button>()->OnClick.Subscribe(this, &GatedScreenButton::Ask);
}

void GatedScreenButton::Ask() {
  // Closes a gate left open earlier, so that two overlays don't stack up.
  Gate::ExitOpenGate();
  // The handler holds its own copy of the screen's name, so it doesn't depend on this button still
  // existing when the answer comes.
  engine::Instantiate(gate)->handler = [name = screen](bool passed) {
    if (passed) ScreenManager::SetScreen(ScreenManager::LoadScreen(name));
  };
}

}  // namespace zorpa
