#pragma once

#include <string>
#include <string_view>

#include "entities/unmovable.h"

namespace zorpa {

/// A landmark of the selection scenes that leads to the store page of the family's hub app. It
/// hides itself when it has no address.
class ZorpaGlobeUrl : public Unmovable<IObject> {
 public:
  static constexpr std::string_view ReferralId =
      "&referrer=utm_source%3Dzorpa-dwelloro-selectionscreen";

  static void Describe(engine::Schema<ZorpaGlobeUrl>& schema);

  void Init() override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  bool disableInPlayMode = false;
  bool disableInBuildMode = false;
  std::string iOSAppUrl;
  std::string amazonAppUrl;
  std::string androidAppUrl;  ///< The one in use. When empty, the link hides.
  std::string url;
};

}  // namespace zorpa
