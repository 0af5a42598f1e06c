#pragma once

#include <string>
#include <vector>

#include "common/vocabulary.h"
#include "engine/platform/ads.h"
#include "engine/scene/assets.h"

namespace zorpa {

enum class AdPlacements { Default };
enum class AdType { Banner, Interstitial };
enum class BannerAdSizeEnum { Banner, MediumRectangle = 2, LeaderBoard = 4, AdaptiveBanner };

/// One ad unit.
struct AdInfo {
  static void Describe(engine::Schema<AdInfo>& schema);

  const std::string& AdID() const { return androidAId; }

  AdType adType = AdType::Banner;
  BannerAdSizeEnum bannerAdSize = BannerAdSizeEnum::Banner;
  engine::AdPosition adPosition = engine::AdPosition::Top;
  AdPlacements placementName = AdPlacements::Default;
  std::string androidAId;
  std::string iOSAdId;
  std::string amazonAdId;
  bool loadAtStart = true;
};

/// The game's ad units.
class AdsPreferencesSO : public engine::Asset {
 public:
  static void Describe(engine::Schema<AdsPreferencesSO>& schema);

  /// The unit to ask the service for.
  const std::string& UnitIdOf(const AdInfo& unit) const;

  bool useTestAds = false;
  std::vector<AdInfo> bannerAdData;
  std::vector<AdInfo> interstitialAdData;

  /// The ad network's test units, for banners and for interstitials.
  std::string TestUnitId;
  std::string TestAdId;
  /// Hashed. These devices are always asked for consent.
  std::vector<std::string> testDeviceIds;
};

}  // namespace zorpa
