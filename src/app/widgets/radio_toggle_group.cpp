/*
 * Turns separate toggles into a single choice: the group listens to each one and answers a change
 * by writing all their states again.
 */
#include "app/widgets/radio_toggle_group.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/button.h"

namespace zorpa {

void RadioToggleGroup::Describe(engine::Schema<RadioToggleGroup>& schema) {
  schema.Field("currentOn", &RadioToggleGroup::currentOn)
      .Field("toggles", &RadioToggleGroup::toggles);
}

void RadioToggleGroup::OnCreated() {
  if (toggles.empty()) return;
  for (const auto& toggle : toggles) {
    toggle->OnValueChanged.Subscribe(this, &RadioToggleGroup::OnToggleStateChanged);
  }
  // A `currentOn` that is already set is kept, and no toggle is written here.
  if (!currentOn) SetCurrentToggle(toggles.front());
}

void RadioToggleGroup::SetCurrentToggle(Ref<engine::Toggle> toggle) {
  currentOn = toggle;
  isSetting = true;
  for (const auto& each : toggles) each->SetOn(each == toggle);
  isSetting = false;
}

void RadioToggleGroup::OnToggleStateChanged(bool) {
  // These changes come from `SetCurrentToggle` itself.
  if (isSetting) return;
  const auto chosen = std::ranges::find_if(
      toggles, [this](const auto& toggle) { return toggle != currentOn && toggle->IsOn(); });
  // If the current toggle was switched off, no other is on, and it is switched on again.
  SetCurrentToggle(chosen == toggles.end() ? currentOn : *chosen);
}

}  // namespace zorpa
