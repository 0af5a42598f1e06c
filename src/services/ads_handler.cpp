/*
 * Settles ad consent once at launch and passes calls for ads on to the viewer of their placement.
 * Consent moves through `OnConsentUpdated`, `OnFormLoaded` and `OnFormDismissed`, and each way out
 * ends in `Settle`, which starts the ads service only if ads are allowed. Viewers are created a
 * frame after the handler and wait for `IsInitialized` by themselves, so neither side has to
 * finish first. The privacy button reopens the consent choices later and follows the answer.
 */
#include "services/ads_handler.h"

#include "engine/platform/http.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "services/ui_manager.h"

namespace zorpa {
namespace {

using engine::ConsentStatus;

/// How long the intro waits for the consent service. A form on the screen has all the time it
/// needs.
constexpr float kConsentTimeoutSeconds = 8;

template <class Viewer>
using Viewers = std::map<AdPlacements, Ref<Viewer>>;

engine::ConsentService& Consent() { return engine::ConsentService::Current(); }

template <class Viewer>
Ref<Viewer> ViewerAt(const Viewers<Viewer>& viewers, AdPlacements placement) {
  // `find` rather than `[]`, which would add an empty viewer for an unknown placement.
  const auto found = viewers.find(placement);
  return found == viewers.end() ? nullptr : found->second;
}

template <class Viewer>
Ref<Viewer> AddViewer(Viewers<Viewer>& viewers, const AdInfo& unit, Ref<Node> parent) {
  // Checked before the node is made, so a duplicate leaves no stray viewer behind.
  if (viewers.contains(unit.placementName)) throw std::runtime_error("a placement is listed twice");
  const auto viewer =
      engine::CreateNode(engine::TypeName(typeid(Viewer)), parent)->template AddComponent<Viewer>();
  viewer->SetData(unit);
  return viewers[unit.placementName] = viewer;
}

}  // namespace

void AdsHandler::Describe(engine::Schema<AdsHandler>& schema) {
  schema.Field("adData", &AdsHandler::adData)
      .Field("isChildDirected", &AdsHandler::isChildDirected)
      .Field("selfInitialize", &AdsHandler::selfInitialize);
}

void AdsHandler::OnCreated() {
  // Without `selfInitialize` the handler neither becomes the instance nor creates viewers, so
  // calls by placement find nothing.
  if (!selfInitialize) return;
  if (instance) return engine::Destroy(GetNode());
  instance = this;
  engine::MakePersistent(GetNode());
  After(engine::NextFrame(), [this] { CreateViewers(); });
}

void AdsHandler::CreateViewers() {
  for (const AdInfo& unit : adData->interstitialAdData) {
    const auto viewer = AddViewer(interstitialAdViewers, unit, GetNode());
    // This may run before consent is settled: both calls only queue a wait for the service to
    // start.
    if (unit.loadAtStart) viewer->StartLoadingAd();
  }
  for (const AdInfo& unit : adData->bannerAdData) {
    const auto viewer = AddViewer(bannerAdViewers, unit, GetNode());
    if (unit.loadAtStart) viewer->LoadBannerAd();
  }
}

void AdsHandler::OnStarted() {
  // A duplicate handler, already marked for destruction in `OnCreated`, must not start a second
  // consent request.
  if (IsBeingDestroyed()) return;
  // Armed before the request, so that a service that never answers still leads to a settled state,
  // without ads.
  consentTimeout = After(engine::Seconds(kConsentTimeoutSeconds), [this] { Settle(false); });
  Consent().Update({.debugGeography = "EEA", .testDeviceIds = adData->testDeviceIds},
                   Then(&AdsHandler::OnConsentUpdated));
}

engine::ConsentService::Answer AdsHandler::Then(ConsentStep step) {
  return [self = Ref(this), step](std::optional<engine::AdError> error) {
    // If the timeout settles at 8 seconds, an answer at 9 is dropped and no form pops up in the
    // middle of play. The check of `self` covers a handler that is gone by then.
    if (self && !self->isConsentSettled) ((*self).*step)(std::move(error));
  };
}

// An error, an unknown status, or required consent without a form all settle without ads. If
// consent is not required, the service's own `CanRequestAds` decides. Only required consent with a
// form at hand goes on to load it.
void AdsHandler::OnConsentUpdated(std::optional<engine::AdError> error) {
  if (error) {
    Settle(false);
    engine::LogError("{}", error->Text());
  } else if (Consent().Status() == ConsentStatus::Unknown) {
    engine::Log("NoNetWork");
    Settle(false);
  } else if (Consent().Status() != ConsentStatus::Required) {
    SettleAsAllowed();
  } else if (Consent().IsFormAvailable()) {
    engine::Log("Show popup");
    Consent().LoadForm(Then(&AdsHandler::OnFormLoaded));
  } else {
    Settle(false);
  }
}

void AdsHandler::OnFormLoaded(std::optional<engine::AdError> error) {
  if (error) {
    engine::LogError("{}error code{}-------error message{}", error->Text(), error->code,
                     error->message);
    return Settle(false);
  }
  if (Consent().Status() != ConsentStatus::Required) return SettleAsAllowed();
  // The timer stops only now, so loading the form still counts against the 8 seconds but reading
  // it does not.
  consentTimeout.Stop();
  Consent().ShowForm(Then(&AdsHandler::OnFormDismissed));
}

void AdsHandler::OnFormDismissed(std::optional<engine::AdError> error) {
  if (!error) return SettleAsAllowed();
  Settle(false);
  engine::LogError("{}", error->Text());
}

void AdsHandler::SettleAsAllowed() {
  const bool allowed = Consent().CanRequestAds();
  engine::Log("Consent is settled: ads {} be requested.", allowed ? "may" : "may not");
  Settle(allowed);
}

void AdsHandler::Settle(bool withAds) {
  // The first call wins and later ones do nothing, which keeps the event to one a run. The flag is
  // already set when listeners are called.
  if (std::exchange(isConsentSettled, true)) return;
  // Starting comes before the event, but `isInitialized` is set by the service's callback, so
  // listeners cannot take it for granted.
  if (withAds) StartAdsService();
  OnConsentStatusSet->Raise();
}

void AdsHandler::StartAdsService() {
  engine::AdService& service = engine::AdService::Current();
  // The tag goes in before `Initialize`, so that it is in place when the service starts.
  if (isChildDirected) service.TagForChildren();
  service.Initialize([self = Ref(this)](const std::string& status) {
    engine::Log("The ads service has started: {}", status);
    if (self) self->isInitialized = true;
  });
}

bool AdsHandler::IsNetworkReachable() {
  const bool reachable = engine::Network::IsReachable();
  if (!reachable) engine::LogWarning("No Internet Connection");
  return reachable;
}

void AdsHandler::LoadBannerAd(AdPlacements placement) {
  if (const auto viewer = ViewerAt(bannerAdViewers, placement)) viewer->LoadBannerAd();
}

void AdsHandler::ShowBannerAd(AdPlacements placement) {
  if (const auto viewer = ViewerAt(bannerAdViewers, placement)) viewer->SetAdVisibility(true);
}

void AdsHandler::HideBannerAd(AdPlacements placement) {
  if (const auto viewer = ViewerAt(bannerAdViewers, placement)) viewer->SetAdVisibility(false);
}

void AdsHandler::DestroyBannerAd(AdPlacements placement) {
  if (const auto viewer = ViewerAt(bannerAdViewers, placement)) viewer->DestroyAd();
}

float AdsHandler::GetBannerHeightInUnits(AdPlacements placement) const {
  const auto viewer = ViewerAt(bannerAdViewers, placement);
  return viewer ? viewer->BannerAdHeightInWorldUnits : 0;
}

bool AdsHandler::IsInterstitialAdReady(AdPlacements placement) const {
  const auto viewer = ViewerAt(interstitialAdViewers, placement);
  return viewer && viewer->IsAdLoaded();
}

void AdsHandler::LoadInterstitialAd(AdPlacements placement) {
  if (const auto viewer = ViewerAt(interstitialAdViewers, placement)) viewer->LoadInterstitialAd();
}

bool AdsHandler::ShowInterstitialAd(AdPlacements placement, Ref<InterstitialAdViewer>& viewer) {
  // `viewer` is overwritten even when the result is false, and is null for a placement without a
  // viewer.
  viewer = ViewerAt(interstitialAdViewers, placement);
  return viewer && viewer->ShowInterstitialAd();
}

void UmpPrivacyButton::OnCreated() { privacyButton = GetComponent<engine::Button>(); }

void UmpPrivacyButton::OnStarted() {
  if (!Consent().ArePrivacyOptionsRequired()) return GetNode()->SetActive(false);
  // The form can turn ads on, so a grown-up answers it, as with every other setting beside it.
  privacyButton->OnClick.Subscribe(
      this, [this] { AskGrownUp(this, [this] { ShowPrivacyOptionsForm(); }); });
}

void UmpPrivacyButton::ShowPrivacyOptionsForm() {
  engine::Log("Showing privacy options form using button.");
  // Holds the button instead of this component, and checks that it still exists when the form
  // closes. After an error the button is brought up to date as well.
  Consent().ShowPrivacyOptionsForm([button = privacyButton](std::optional<engine::AdError> error) {
    if (error) {
      engine::LogError("Error showing privacy options form with error: {}", error->message);
    }
    if (!button) return;
    const bool required = Consent().ArePrivacyOptionsRequired();
    button->SetInteractable(required);
    button->GetNode()->SetActive(required);
  });
}

}  // namespace zorpa
