// The desktop's ads and consent, which use no network. By default no ad is filled and no consent is
// needed. ZORPA_ADS=house and ZORPA_CONSENT=required show the templates that the content's settings
// name under "ads".

#include <fmt/core.h>

#include <cstdlib>

#include "engine/core/app_static.h"
#include "engine/platform/ads.h"
#include "engine/platform/preferences.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr std::string_view kConsentKey = "ads_allowed";
constexpr const char* kHouseResponse = "house ad";

AppStatic<std::unique_ptr<AdService>> adService;
AppStatic<std::unique_ptr<ConsentService>> consentService;

bool IsSet(const char* variable, std::string_view value) {
  const char* set = std::getenv(variable);
  return set && set == value;
}

// Asked again at each load, CanShow and SetVisible, so an answer on consent counts from the next
// of these calls.
bool Fills() { return IsSet("ZORPA_ADS", "house") && ConsentService::Current().CanRequestAds(); }

AdError NoFill() { return {3, "No fill."}; }

// The action is taken by value so that it lives in the coroutine across the wait; a reference
// could dangle by then.
Routine NextStep(std::function<void()> action) {
  co_await NextFrame();
  action();
}

// Answers and events go through here, so a caller has got its return value and can subscribe
// before it hears of anything.
void Later(Ref<const Object> host, std::function<void()> action) {
  StartRoutine(host, NextStep(std::move(action)));
}

/// A copy of the template that the settings name, above every scene.
Ref<Node> CreateOverlay(std::string_view setting) {
  const Ref<Node> overlay =
      Instantiate(LoadAsset<Node>(Assets::Settings()["ads"][setting].AsString()));
  MakePersistent(overlay);
  return overlay;
}

// The template must hold a node of this name with a Button on it.
void OnTap(Ref<Node> overlay, std::string_view button, Ref<const Object> owner,
           std::function<void()> action) {
  overlay->FindBelow(button)->GetComponent<Button>()->OnClick.Subscribe(owner, std::move(action));
}

// Does nothing while no overlay has been made, so destructors and reloads can call it without
// asking.
void Dismiss(Ref<Node> overlay) {
  if (!overlay) return;
  overlay->SetActive(false);
  Destroy(overlay);
}

class HouseInterstitial final : public InterstitialAd {
 public:
  // The overlay was made persistent, so the ad itself has to take it down when it is dropped.
  ~HouseInterstitial() override { Dismiss(overlay); }

  std::string ResponseInfo() const override { return kHouseResponse; }
  // An ad is good for one showing: after Show this stays false, even once the overlay is closed.
  bool CanShow() const override { return !wasShown && Fills(); }

  void Show() override {
    wasShown = true;
    overlay = CreateOverlay("interstitial");
    // The picture goes at once, but the closed event waits a step, so its subscribers don't run
    // inside the button's own click.
    OnTap(overlay, "CloseAd", this, [this] {
      Dismiss(overlay);
      Later(this, [this] { OnFullScreenClosed.Raise(); });
    });
    Later(this, [this] {
      OnFullScreenOpened.Raise();
      OnImpression.Raise();
    });
  }

 private:
  Ref<Node> overlay;
  bool wasShown = false;
};

/// It has one size, whichever is asked for.
class HouseBanner final : public BannerView {
 public:
  explicit HouseBanner(AdPosition position) : position(position) {}
  ~HouseBanner() override { Dismiss(overlay); }

  std::string ResponseInfo() const override { return kHouseResponse; }
  float HeightInPixels() const override { return height; }

  void Load() override {
    // Whether there is a fill is decided when the routine resumes, not when Load is called.
    Later(this, [this] { Fills() ? Fill() : OnLoadFailed.Raise(NoFill()); });
  }

  void SetVisible(bool value) override {
    // Remembered even without an overlay: a banner hidden before it has loaded is created hidden,
    // because Fill applies this value.
    visible = value;
    if (overlay) overlay->SetActive(visible && Fills());
  }

 private:
  void Fill() {
    // A second Load replaces the banner instead of stacking another on top.
    Dismiss(overlay);
    overlay = CreateOverlay("banner");
    const auto strip = overlay->Child(0)->GetComponent<RectTransform>();
    // Anchored at the middle of the top edge (y = 1) or the bottom edge (y = 0), and measured only
    // after that. HeightInPixels is 0 until the first fill.
    strip->AnchorAt({0.5f, position == AdPosition::Top ? 1 : 0});
    const Rect area = strip->ScreenRect();
    height = area.max.y - area.min.y;
    SetVisible(visible);
    OnLoaded.Raise();
  }

  AdPosition position;
  Ref<Node> overlay;
  float height = 0;
  bool visible = true;
};

// Ad unit names and banner sizes are ignored; the two environment settings and the stored consent
// decide what is served.
class LocalAds final : public AdService {
 public:
  bool NeedsNetwork() const override { return false; }
  /// Our own pictures are all for children.
  void TagForChildren() override {}

  void Initialize(std::function<void(std::string)> onReady) override {
    Later(this, [onReady] { onReady(Fills() ? "house ads" : "no ads"); });
  }

  void LoadInterstitial(const std::string&, InterstitialAnswer answer) override {
    Later(this, [answer] {
      // A fill hands over the ad with a default error; no fill hands over a null ad with the
      // reason.
      Fills() ? answer(std::make_unique<HouseInterstitial>(), {}) : answer(nullptr, NoFill());
    });
  }

  std::unique_ptr<BannerView> CreateBanner(const std::string&, BannerSize,
                                           AdPosition position) override {
    return std::make_unique<HouseBanner>(position);
  }
};

/// The answer is kept in the preferences.
class LocalConsent final : public ConsentService {
 public:
  void Update(const ConsentRequest&, Answer answer) override { Succeed(answer); }

  // Obtained means that the user has answered, not agreed: a refusal stores 0, which gives
  // Obtained here while CanRequestAds is false.
  ConsentStatus Status() const override {
    if (!required) return ConsentStatus::NotRequired;
    return Preferences::Has(kConsentKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
  }
  bool CanRequestAds() const override { return !required || Preferences::GetInt(kConsentKey) != 0; }

  bool IsFormAvailable() const override { return required; }
  void LoadForm(Answer onLoaded) override { Succeed(onLoaded); }

  void ShowForm(Answer onDismissed) override {
    // Asking again replaces a form that is still open; the earlier form's callback is then not
    // called.
    Dismiss(form);
    form = CreateOverlay("consentForm");
    for (const bool allowed : {true, false}) {
      OnTap(form, allowed ? "AllowAds" : "RefuseAds", this, [this, allowed, onDismissed] {
        // Stored before the callback is queued, so that Status and CanRequestAds already give the
        // new answer when it runs.
        Preferences::SetInt(kConsentKey, allowed);
        Dismiss(form);
        Succeed(onDismissed);
      });
    }
  }

  bool ArePrivacyOptionsRequired() const override { return required; }
  void ShowPrivacyOptionsForm(Answer onDismissed) override { ShowForm(onDismissed); }

 private:
  void Succeed(Answer answer) {
    Later(this, [answer] { answer(std::nullopt); });
  }

  // Read once, when the service is made, while ZORPA_ADS is looked up at each question.
  bool required = IsSet("ZORPA_CONSENT", "required");
  Ref<Node> form;
};

}  // namespace

std::string AdError::Text() const { return fmt::format("{} ({})", message, code); }

AdService& AdService::Current() {
  if (!*adService) Use(std::make_unique<LocalAds>());
  return **adService;
}

// The old service is destroyed here, so a reference got from Current earlier must not be used
// afterwards. After a null one, Current makes the local service again.
void AdService::Use(std::unique_ptr<AdService> service) { *adService = std::move(service); }

ConsentService& ConsentService::Current() {
  if (!*consentService) Use(std::make_unique<LocalConsent>());
  return **consentService;
}

void ConsentService::Use(std::unique_ptr<ConsentService> service) {
  *consentService = std::move(service);
}

}  // namespace engine
