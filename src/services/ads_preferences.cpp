/*
 * Maps the ad units and their preferences to named content fields, and picks the unit id that a
 * viewer requests, which is a test id while `useTestAds` is on.
 */
#include "services/ads_preferences.h"

#include "engine/scene/schema.h"

namespace zorpa {

void AdInfo::Describe(engine::Schema<AdInfo>& schema) {
  schema.Field("adType", &AdInfo::adType)
      .Field("bannerAdSize", &AdInfo::bannerAdSize)
      .Field("adPosition", &AdInfo::adPosition)
      .Field("placementName", &AdInfo::placementName)
      .Field("androidAId", &AdInfo::androidAId)
      .Field("iOSAdId", &AdInfo::iOSAdId)
      .Field("amazonAdId", &AdInfo::amazonAdId)
      .Field("loadAtStart", &AdInfo::loadAtStart);
}

void AdsPreferencesSO::Describe(engine::Schema<AdsPreferencesSO>& schema) {
  schema.Field("useTestAds", &AdsPreferencesSO::useTestAds)
      .Field("bannerAdData", &AdsPreferencesSO::bannerAdData)
      .Field("interstitialAdData", &AdsPreferencesSO::interstitialAdData)
      .Field("TestUnitId", &AdsPreferencesSO::TestUnitId)
      .Field("TestAdId", &AdsPreferencesSO::TestAdId)
      .Field("testDeviceIds", &AdsPreferencesSO::testDeviceIds);
}

// In test mode the unit's own id is ignored and only its type matters: a banner gets `TestUnitId`,
// anything else `TestAdId`. The reference points into this asset or `unit`, so it must not outlive
// them.
const std::string& AdsPreferencesSO::UnitIdOf(const AdInfo& unit) const {
  if (!useTestAds) return unit.AdID();
  return unit.adType == AdType::Banner ? TestUnitId : TestAdId;
}

}  // namespace zorpa
