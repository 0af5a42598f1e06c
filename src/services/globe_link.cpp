/*
 * Sets up a landmark that opens a store page when tapped. Init() hides it if the current mode
 * disables it or the address is empty, and builds the link that OnTap() later opens.
 */
#include "services/globe_link.h"

#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "services/ui_manager.h"

namespace zorpa {

void ZorpaGlobeUrl::Describe(engine::Schema<ZorpaGlobeUrl>& schema) {
  using Self = ZorpaGlobeUrl;
  schema.Field("disableInPlayMode", &Self::disableInPlayMode)
      .Field("disableInBuildMode", &Self::disableInBuildMode)
      .Field("iOSAppUrl", &Self::iOSAppUrl)
      .Field("amazonAppUrl", &Self::amazonAppUrl)
      .Field("androidAppUrl", &Self::androidAppUrl);
}

void ZorpaGlobeUrl::Init() {
  // The store address of the settings is this game's own page, not the hub's.
  const bool isDisabled = ISystem()->townMode == "PR" ? disableInPlayMode : disableInBuildMode;
  if (isDisabled || androidAppUrl.empty()) GetNode()->SetActive(false);
  isStatic = true;
  // The suffix begins with "&", so the address has to contain a "?" query already.
  url = androidAppUrl + std::string(ReferralId);
}

bool ZorpaGlobeUrl::OnTap(Vector2, int) {
  OpenForGrownUp(url);
  return true;
}

}  // namespace zorpa
