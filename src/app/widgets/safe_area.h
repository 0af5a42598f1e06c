#pragma once

#include "common/vocabulary.h"

namespace zorpa {

enum class SafeAreaType { FullScreen, Width, Height };

/// Anchors its rectangle away from the screen's notches and rounded corners.
class ExtendedSafeArea : public engine::Component {
 public:
  static void Describe(engine::Schema<ExtendedSafeArea>& schema);

  /// In screen pixels.
  static Rect GetSafeArea();
  void Refresh();
  /// `area` is in screen pixels.
  void ApplySafeArea(Rect area);

 protected:
  void OnCreated() override;

 private:
  void OnUpdate() override { Refresh(); }

  SafeAreaType safeAreaType = SafeAreaType::FullScreen;

  Rect lastSafeArea;
};

}  // namespace zorpa
