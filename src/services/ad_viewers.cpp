/*
 * Loads and shows interstitial and banner ads, each viewer driven by its own `adLoadState`. Both
 * wait until the ads service has started. An interstitial goes from loading to loaded to showing,
 * and closing or failing leads back to a delayed load, until too many failures in a row end the
 * retries. A banner is created anew for each load, starts hidden, and is retried at a fixed delay
 * without a limit.
 */
#include "services/ad_viewers.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "services/ads_handler.h"

namespace zorpa {
namespace {

// Seconds.
constexpr float kFirstLoadDelay = 2;
constexpr float kDelayAfterClose = 5;
constexpr float kFailedRetryDelay = 10;
constexpr float kOfflineRetryDelay = 30;
// Negative, so that `LoadInterstitialAd(float)` turns it down and the chain of retries ends.
constexpr float kNoRetry = -999;

constexpr int kMaxFailedRetryCount = 5;

bool IsServiceStarted() {
  const Ref<AdsHandler> ads = AdsHandler::Instance();
  return ads && ads->IsInitialized();
}

// A service that needs no network counts as reachable even when the machine is offline.
bool IsServiceReachable() {
  return !engine::AdService::Current().NeedsNetwork() || AdsHandler::IsNetworkReachable();
}

const std::string& UnitIdOf(const AdInfo& unit) {
  return AdsHandler::Instance()->Preferences().UnitIdOf(unit);
}

// `kind` and `what` are views captured by the handlers, so they must outlive the ad. The string
// literals passed here do.
void LogEventsOf(engine::Ad& ad, std::string_view kind) {
  const auto log = [&](engine::Event<>& event, std::string_view what) {
    event.Subscribe(&ad, [=] { engine::Log("{} {}", kind, what); });
  };
  ad.OnPaid.Subscribe(&ad, [kind](long value, const std::string& currency) {
    engine::Log("{} paid {} {}.", kind, value, currency);
  });
  log(ad.OnImpression, "recorded an impression.");
  log(ad.OnClicked, "was clicked.");
  log(ad.OnFullScreenOpened, "full screen content opened.");
  log(ad.OnFullScreenClosed, "full screen content closed.");
}

engine::BannerSize SizeToRequest(BannerAdSizeEnum size) {
  switch (size) {
    case BannerAdSizeEnum::Banner:
      return engine::BannerSize::Standard;
    case BannerAdSizeEnum::MediumRectangle:
      return engine::BannerSize::MediumRectangle;
    case BannerAdSizeEnum::LeaderBoard:
      return engine::BannerSize::Leaderboard;
    case BannerAdSizeEnum::AdaptiveBanner:
      return engine::BannerSize::Adaptive;
  }
  engine::LogError("Ad Size Not Proper");
  return engine::BannerSize::Standard;
}

}  // namespace

void InterstitialAdViewer::OnCreated() {
  // A second viewer removes its own node. `OnDestroyed` makes the same comparison, so that the
  // spare one does not run the singleton's teardown for the viewer in use.
  if (Instance) return engine::Destroy(GetNode());
  SingletonComponent::OnCreated();
}

void InterstitialAdViewer::OnDestroyed() {
  if (Instance == this) SingletonComponent::OnDestroyed();
}

void InterstitialAdViewer::StartLoadingAd() {
  After(engine::Until(IsServiceStarted), [this] { LoadInterstitialAd(); });
}

void InterstitialAdViewer::LoadInterstitialAd() {
  if (adLoadState != AdLoadState::Loading && IsServiceReachable()) BeginLoading(kFirstLoadDelay);
}

void InterstitialAdViewer::LoadInterstitialAd(float delay) {
  if (delay >= 0 && adLoadState != AdLoadState::Loading && adLoadState != AdLoadState::Loaded) {
    BeginLoading(delay);
  }
}

void InterstitialAdViewer::BeginLoading(float delay) {
  if (!IsServiceStarted() || adLoadState == AdLoadState::Showing) return;
  engine::Log("Loading the interstitial ad.");
  // Set before the delay starts, not when the request goes out, so that further calls during the
  // wait are refused and only one request is queued.
  adLoadState = AdLoadState::Loading;
  After(engine::Seconds(delay), [this] { RequestAd(); });
}

void InterstitialAdViewer::RequestAd() {
  interstitialAd.reset();
  engine::AdService::Current().LoadInterstitial(
      UnitIdOf(adData),
      [self = Ref(this)](std::unique_ptr<engine::InterstitialAd> ad, const engine::AdError& error) {
        // The answer may arrive after the viewer is gone.
        if (!self) return;
        if (ad) return self->Keep(std::move(ad));
        engine::LogError("Interstitial ad failed to load an ad with error : {}", error.Text());
        self->RetryAfterFailure();
      });
}

void InterstitialAdViewer::Keep(std::unique_ptr<engine::InterstitialAd> ad) {
  adLoadState = AdLoadState::Loaded;
  // Only failures in a row count towards the limit, so a successful load starts the count afresh.
  adFailedRetryCounter = 0;
  engine::Log("Interstitial ad loaded with response : {}", ad->ResponseInfo());
  ad->OnFullScreenOpened.Subscribe(this, [] { AdsHandler::AdShowEvent->Raise(); });
  ad->OnFullScreenClosed.Subscribe(this, [] { AdsHandler::AdCloseEvent->Raise(); });
  LogEventsOf(*ad, "Interstitial ad");
  ad->OnFullScreenClosed.Subscribe(this, &InterstitialAdViewer::OnClosed);
  // An ad that loaded but could not open takes the same path as one that failed to load, and
  // counts towards the same limit.
  ad->OnFullScreenFailed.Subscribe(this, [this](const engine::AdError& error) {
    engine::LogError("Interstitial ad failed to open full screen content with error : {}",
                     error.Text());
    RetryAfterFailure();
  });
  interstitialAd = std::move(ad);
}

void InterstitialAdViewer::OnClosed() {
  // The state must leave `Showing` first, or `BeginLoading` would refuse the next load.
  adLoadState = AdLoadState::None;
  engine::Log("Interstitial Ad full screen content closed.");
  LoadInterstitialAd(kDelayAfterClose);
}

void InterstitialAdViewer::RetryAfterFailure() {
  adLoadState = AdLoadState::Failed;
  ++adFailedRetryCounter;
  LoadInterstitialAd(GetDelayForReloadingAfterFail());
}

// The wait grows by 20 seconds a failure: 20, 40, 60, 80 and 100 for the first five. The sixth
// gives `kNoRetry`, and the state stays `Failed` until `LoadInterstitialAd()` is called, which
// does not look at the counter.
float InterstitialAdViewer::GetDelayForReloadingAfterFail() const {
  const float delay = kFailedRetryDelay * static_cast<float>(adFailedRetryCounter) * 2;
  engine::Log("Interstitial ad retry delay: {} s after {} failures.", delay, adFailedRetryCounter);
  if (adFailedRetryCounter <= kMaxFailedRetryCount) return delay;
  engine::Log("Interstitial ad retries stop.");
  return kNoRetry;
}

bool InterstitialAdViewer::ShowInterstitialAd() {
  engine::Log("Inside ShowInterstitialAd");
  // Asking for an ad is also what restarts loading after the retries have run out. While a load is
  // under way, the call below just returns false.
  if (adLoadState == AdLoadState::None || adLoadState == AdLoadState::Failed) {
    engine::LogWarning("Interstitial ad is not loaded yet. Loading Now!!");
    LoadInterstitialAd();
    return false;
  }
  if (!IsAdLoaded() || !interstitialAd->CanShow()) {
    engine::LogWarning("Interstitial ad is not ready yet.");
    return false;
  }
  engine::Log("Showing interstitial ad.");
  interstitialAd->Show();
  adLoadState = AdLoadState::Showing;
  return true;
}

void BannerAdViewer::LoadBannerAd() {
  // At most one load waits for the service. A newer call replaces the older one, which would
  // otherwise create a second banner.
  pendingLoad.Stop();
  pendingLoad = After(engine::Until(IsServiceStarted), [this] {
    CreateBannerView();
    LoadAd();
  });
}

void BannerAdViewer::CreateBannerView() {
  engine::Log("Creating banner view");
  DestroyAd();
  bannerView = engine::AdService::Current().CreateBanner(
      UnitIdOf(adData), SizeToRequest(adData.bannerAdSize), adData.adPosition);
}

void BannerAdViewer::LoadAd() {
  // The new, still unloaded view stays in place until the retry replaces it.
  if (!IsServiceReachable()) return DestroyAndReload(kOfflineRetryDelay);
  bannerView->OnLoaded.Subscribe(this, &BannerAdViewer::OnAdLoaded);
  bannerView->OnLoadFailed.Subscribe(this, &BannerAdViewer::OnAdFailed);
  LogEventsOf(*bannerView, "Banner view");
  engine::Log("Loading banner ad.");
  bannerView->Load();
  SetAdVisibility(false);
}

void BannerAdViewer::OnAdLoaded() {
  adLoadState = AdLoadState::Loaded;
  BannerAdHeightInPixels = bannerView->HeightInPixels();
  if (const auto camera = engine::Camera::Main()) {
    // The orthographic size is half the height of the view. With a size of 5, a banner of 100
    // pixels on a screen 1000 pixels high is 2 * 5 * 100 / 1000 = 1 unit.
    BannerAdHeightInWorldUnits =
        2 * camera->OrthographicSize() * BannerAdHeightInPixels / engine::Screen::Size().y;
  }
  engine::Log("Banner view loaded an ad with response : {}", bannerView->ResponseInfo());
}

void BannerAdViewer::OnAdFailed(engine::AdError error) {
  adLoadState = AdLoadState::Failed;
  engine::LogError("Banner view failed to load an ad with error : {}", error.Text());
  DestroyAndReload(kFailedRetryDelay);
}

// Nothing is destroyed at once: the old view goes when the delayed `LoadBannerAd` reaches
// `CreateBannerView`.
void BannerAdViewer::DestroyAndReload(float delay) {
  Invoke([this] { LoadBannerAd(); }, delay);
}

void BannerAdViewer::DestroyAd() {
  if (!bannerView) return;
  engine::Log("Destroying banner ad.");
  bannerView.reset();
  IsShowing = false;
}

void BannerAdViewer::SetAdVisibility(bool value) {
  if (!bannerView) return;
  bannerView->SetVisible(value);
  IsShowing = value;
}

}  // namespace zorpa
