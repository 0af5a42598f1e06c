#pragma once

#include "navigation/tap_target.h"

namespace zorpa {

/// Grows or shrinks a popup that is part of the scene. The popup starts with no size.
class PopupScaler : public TapTarget {
 public:
  static void Describe(engine::Schema<PopupScaler>& schema);

  void Init() override;

 protected:
  /// Runs `routine` in place of whatever scales this popup, from here or from another object.
  void TakeOver(engine::Routine routine);
  /// Eases towards `target`, and lands on it when `endShare` of the duration has passed.
  engine::Routine scaling(Vector3 target, float endShare);

 private:
  Ref<Node> popUp;
  float popupDuration = 2;  ///< Seconds.

  engine::RoutineHandle scalingRoutine;
};

/// A tap opens the popup in front of its backdrop.
class CustomSelectionScreenPopup : public PopupScaler {
 public:
  static void Describe(engine::Schema<CustomSelectionScreenPopup>& schema);

  void Init() override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  Ref<Node> popUpBg;
};

/// The popup's backdrop. A touch closes the popup, and then the backdrop goes too.
class CustomSelectionScreenPopupClose : public PopupScaler {
 public:
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;

 private:
  engine::Routine Close();
};

}  // namespace zorpa
