#pragma once

#include <string>
#include <string_view>

#include "entities/object.h"

namespace zorpa {

/// A landmark of the selection scenes that leads to the store page of the family's hub app. It
/// hides itself when it has no address.
class ZorpaGlobeUrl : public IObject {
 public:
  static constexpr std::string_view ReferralId =
      "&referrer=utm_source%3Dzorpa-dwelloro-selectionscreen";

  static void Describe(engine::Schema<ZorpaGlobeUrl>& schema);

  void Init() override;
  Ref<IObject> OnPointerDown(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerDrag(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerUp(Vector2, int) override { return {}; }
  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  bool disableInPlayMode = false;
  bool disableInBuildMode = false;
  std::string iOSAppUrl;
  std::string amazonAppUrl;
  std::string androidAppUrl;  ///< The one in use. When empty, the store page of the settings.
  std::string url;
};

}  // namespace zorpa
