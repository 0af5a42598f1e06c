/*
 * Scales a popup up and down over several frames. The object that opens it and the backdrop that
 * closes it are separate components with a routine handle each, so both start their work through
 * TakeOver, which first stops whichever of them is still moving the shared popup.
 */
#include "navigation/scaling_popup.h"

#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace zorpa {

void PopupScaler::Describe(engine::Schema<PopupScaler>& schema) {
  schema.Field("popUp", &PopupScaler::popUp).Field("popupDuration", &PopupScaler::popupDuration);
}

void PopupScaler::Init() { popUp->SetLocalScale(VECTORZERO); }

void PopupScaler::TakeOver(engine::Routine routine) {
  // The search finds this object too, so a second tap restarts its own scaling. It also stops a
  // Close in progress, which would otherwise hide the backdrop behind a reopened popup.
  for (const Ref<PopupScaler>& scaler : engine::FindComponents<PopupScaler>()) {
    if (scaler->popUp == popUp) scaler->scalingRoutine.Stop();
  }
  popUp->SetActive(true);
  scalingRoutine = Start(std::move(routine));
}

engine::Routine PopupScaler::scaling(Vector3 target, float endShare) {
  for (float popupTimer = 0;;) {
    popupTimer += engine::Time::kDelta;
    engine::Log("pop{}", popupTimer);
    const float share = engine::Clamp01(popupTimer / popupDuration);
    if (share >= endShare) break;
    popUp->SetLocalScale(engine::Lerp(popUp->LocalScale(), target, share));
    co_await engine::NextFrame();
  }
  // The steps only approach the target; this sets it exactly.
  popUp->SetLocalScale(target);
}

void CustomSelectionScreenPopup::Describe(engine::Schema<CustomSelectionScreenPopup>& schema) {
  schema.Field("popUpBg", &CustomSelectionScreenPopup::popUpBg);
}

void CustomSelectionScreenPopup::Init() {
  PopupScaler::Init();
  popUpBg->SetActive(false);
}

bool CustomSelectionScreenPopup::OnTap(Vector2, int) {
  constexpr float kOpenShare = 0.55f;
  AnswerTap();
  popUpBg->SetActive(true);
  TakeOver(scaling(VECTORONE, kOpenShare));
  return true;
}

Ref<IObject> CustomSelectionScreenPopupClose::OnPointerDown(Vector2, int) {
  TakeOver(Close());
  return {};
}

engine::Routine CustomSelectionScreenPopupClose::Close() {
  constexpr float kClosedShare = 0.25f;
  co_await scaling(VECTORZERO, kClosedShare);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Comes last, since the backdrop's node is also the one this routine belongs to.
  GetNode()->SetActive(false);
}

}  // namespace zorpa
