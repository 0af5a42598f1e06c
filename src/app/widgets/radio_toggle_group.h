/*
 * Declares a group that holds one toggle as current and brings the others into line with it.
 */
#pragma once

#include <vector>

#include "common/vocabulary.h"

namespace engine {
class Toggle;
}

namespace zorpa {

/// Keeps exactly one of its toggles on.
class RadioToggleGroup : public engine::Component {
 public:
  static void Describe(engine::Schema<RadioToggleGroup>& schema);

  void SetCurrentToggle(Ref<engine::Toggle> toggle);

 protected:
  void OnCreated() override;

 private:
  void OnToggleStateChanged(bool isOn);

  Ref<engine::Toggle> currentOn;
  std::vector<Ref<engine::Toggle>> toggles;

  // True while `SetCurrentToggle` writes, so the listener ignores those changes.
  bool isSetting = false;
};

}  // namespace zorpa
