#pragma once

#include "common/vocabulary.h"

namespace zorpa {

enum class AdPlacements { Default };
enum class AdLoadState { None, Loading, Loaded, Failed, Showing };

class InterstitialAdViewer : public engine::Component {
 public:
  AdLoadState adLoadState = AdLoadState::None;
};

/// Banners and interstitials by placement. A placement without a viewer shows nothing.
class AdsHandler : public engine::Component {
 public:
  /// Empty until a scene has brought the handler.
  static Ref<AdsHandler> Instance() { return instance; }

  void ShowBannerAd(AdPlacements) {}
  void HideBannerAd(AdPlacements) {}
  float GetBannerHeightInUnits(AdPlacements) const { return 0; }
  /// True when an ad is now showing in `viewer`.
  bool ShowInterstitialAd(Ref<InterstitialAdViewer>& /*viewer*/) { return false; }

  /// A full-screen ad opens, and closes.
  inline static engine::AppStatic<engine::Event<>> AdShowEvent;
  inline static engine::AppStatic<engine::Event<>> AdCloseEvent;

 private:
  inline static Ref<AdsHandler> instance;
};

}  // namespace zorpa
