#pragma once

#include <memory>

#include "common/singleton.h"
#include "services/ads_preferences.h"

namespace zorpa {

enum class AdLoadState { None, Loading, Loaded, Failed, Showing };

/// Keeps one full-screen ad ready, and gets another after each showing or failure.
class InterstitialAdViewer : public SingletonComponent<InterstitialAdViewer> {
 public:
  void SetData(AdInfo unit) { adData = std::move(unit); }

  /// Loads as soon as the ads service has started.
  void StartLoadingAd();
  /// Both are refused until then, as that is what consent decides.
  void LoadInterstitialAd();
  /// Nothing for a negative `delay`.
  void LoadInterstitialAd(float delay);

  /// True when an ad is now showing. Otherwise it sees to it that one gets loaded.
  bool ShowInterstitialAd();
  AdLoadState State() const { return adLoadState; }
  bool IsAdLoaded() const { return interstitialAd && adLoadState == AdLoadState::Loaded; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void BeginLoading(float delay);
  void RequestAd();
  void Keep(std::unique_ptr<engine::InterstitialAd> ad);
  void OnClosed();
  void RetryAfterFailure();
  /// Seconds; negative when it is time to give up.
  float GetDelayForReloadingAfterFail() const;

  AdInfo adData;
  std::unique_ptr<engine::InterstitialAd> interstitialAd;
  AdLoadState adLoadState = AdLoadState::None;
  int adFailedRetryCounter = 0;
};

/// Keeps a banner loaded, and hidden until it is asked for.
class BannerAdViewer : public SingletonComponent<BannerAdViewer> {
 public:
  void SetData(AdInfo unit) { adData = std::move(unit); }

  /// Replaces the banner with a new, hidden one as soon as the ads service has started.
  void LoadBannerAd();
  void DestroyAd();
  /// Nothing while there is no banner.
  void SetAdVisibility(bool value);
  AdLoadState State() const { return adLoadState; }

  /// Both are 0 until a banner has loaded.
  float BannerAdHeightInWorldUnits = 0;
  float BannerAdHeightInPixels = 0;
  bool IsShowing = false;

 private:
  void CreateBannerView();
  void LoadAd();
  void OnAdLoaded();
  void OnAdFailed(engine::AdError error);
  void DestroyAndReload(float delay);

  AdInfo adData;
  engine::RoutineHandle pendingLoad;
  std::unique_ptr<engine::BannerView> bannerView;
  AdLoadState adLoadState = AdLoadState::None;
};

}  // namespace zorpa
