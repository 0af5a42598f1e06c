#pragma once

#include <map>
#include <optional>

#include "services/ad_viewers.h"

namespace engine {
class Button;
}

namespace zorpa {

/// Settles ad consent at launch, starts the ads service if that allows it, and offers banners and
/// interstitials by placement. A placement without a viewer shows nothing.
class AdsHandler : public engine::Component {
 public:
  static void Describe(engine::Schema<AdsHandler>& schema);

  /// Empty until a scene has brought the handler.
  static Ref<AdsHandler> Instance() { return instance; }
  static bool IsNetworkReachable();

  const AdsPreferencesSO& Preferences() const { return *adData; }
  /// `OnConsentStatusSet` has been raised.
  bool IsConsentSettled() const { return isConsentSettled; }
  /// The ads service has started; never without consent.
  bool IsInitialized() const { return isInitialized; }

  void LoadBannerAd(AdPlacements placement);
  void ShowBannerAd(AdPlacements placement);
  void HideBannerAd(AdPlacements placement);
  void DestroyBannerAd(AdPlacements placement);
  float GetBannerHeightInUnits(AdPlacements placement) const;

  bool IsInterstitialAdReady(AdPlacements placement) const;
  void LoadInterstitialAd(AdPlacements placement);
  /// True when an ad is now showing in `viewer`.
  bool ShowInterstitialAd(AdPlacements placement, Ref<InterstitialAdViewer>& viewer);
  bool ShowInterstitialAd(Ref<InterstitialAdViewer>& viewer) {
    return ShowInterstitialAd(AdPlacements::Default, viewer);
  }

  /// Exactly once a run, with ads or without.
  inline static engine::AppStatic<engine::Event<>> OnConsentStatusSet;
  /// A full-screen ad opens, and closes.
  inline static engine::AppStatic<engine::Event<>> AdShowEvent;
  inline static engine::AppStatic<engine::Event<>> AdCloseEvent;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  using ConsentStep = void (AdsHandler::*)(std::optional<engine::AdError>);

  void CreateViewers();
  /// Goes on with `step`, unless the answer comes too late.
  engine::ConsentService::Answer Then(ConsentStep step);
  void OnConsentUpdated(std::optional<engine::AdError> error);
  void OnFormLoaded(std::optional<engine::AdError> error);
  void OnFormDismissed(std::optional<engine::AdError> error);
  void SettleAsAllowed();
  void Settle(bool withAds);
  void StartAdsService();

  inline static Ref<AdsHandler> instance;

  Ref<AdsPreferencesSO> adData;
  bool isChildDirected = true;
  bool selfInitialize = true;

  bool isConsentSettled = false;
  bool isInitialized = false;
  engine::RoutineHandle consentTimeout;
  std::map<AdPlacements, Ref<BannerAdViewer>> bannerAdViewers;
  std::map<AdPlacements, Ref<InterstitialAdViewer>> interstitialAdViewers;
};

/// A settings button that reopens the consent form once a grown-up has passed the check. It hides
/// itself where no consent is asked.
class UmpPrivacyButton : public engine::Component {
 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void ShowPrivacyOptionsForm();

  Ref<engine::Button> privacyButton;
};

}  // namespace zorpa
