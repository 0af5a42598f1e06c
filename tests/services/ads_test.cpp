#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/platform/http.h"
#include "services/ads_handler.h"
#include "support/journey.h"

namespace zorpa {
namespace {

using engine::AdError;
using engine::ConsentStatus;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr AdPlacements kPlacement = AdPlacements::Default;

/// How a consent service answers.
struct Script {
  // The defaults describe someone who has to be asked, is shown a form and does not agree. A row
  // in the table names only what differs from that.
  const char* name;
  ConsentStatus status = ConsentStatus::Required;
  bool answers = true;
  bool updateFails = false;
  bool hasForm = true;
  bool formFails = false;
  // Replaces the status as soon as the form is loaded; left empty, the status stays as it was.
  std::optional<ConsentStatus> statusOnceLoaded;
  bool allowsAds = false;
};

// Replies at once, from within the call, so a caller must be ready to have its answer run before
// Update or LoadForm returns.
class ScriptedConsent final : public engine::ConsentService {
 public:
  explicit ScriptedConsent(Script script) : script(script) {}

  void Update(const engine::ConsentRequest&, Answer answer) override {
    // Without an answer the callback is never run, and the game has to settle by itself.
    if (script.answers) Reply(answer, script.updateFails);
  }
  ConsentStatus Status() const override { return script.status; }
  // What is chosen on the form is fixed here from the start; showing the form changes nothing.
  bool CanRequestAds() const override { return script.allowsAds; }
  bool IsFormAvailable() const override { return script.hasForm; }
  void LoadForm(Answer answer) override {
    script.status = script.statusOnceLoaded.value_or(script.status);
    Reply(answer, script.formFails);
  }
  void ShowForm(Answer answer) override { Reply(answer, false); }
  bool ArePrivacyOptionsRequired() const override { return false; }
  void ShowPrivacyOptionsForm(Answer) override {}

 private:
  static void Reply(const Answer& answer, bool fails) {
    // An empty optional means success.
    answer(fails ? std::optional(AdError{1, "failed"}) : std::nullopt);
  }

  Script script;
};

/// A network that never has an ad. It notes the second of each request.
class EmptyNetwork : public engine::AdService {
 public:
  // Puts the network in place and returns it as its own type. The service is owned by the place it
  // was handed to, so the reference holds only while that network stays installed.
  template <class Network = EmptyNetwork>
  static Network& Install() {
    Use(std::make_unique<Network>());
    engine::Network::SetReachable(true);
    return static_cast<Network&>(Current());
  }

  bool NeedsNetwork() const override { return true; }
  void TagForChildren() override { isForChildren = true; }
  void Initialize(std::function<void(std::string)> onReady) override { onReady("ready"); }
  void LoadInterstitial(const std::string&, InterstitialAnswer answer) override {
    interstitials.push_back(Second());
    answer(nullptr, {});
  }
  std::unique_ptr<engine::BannerView> CreateBanner(const std::string&, engine::BannerSize,
                                                   engine::AdPosition) override {
    banners.push_back(Second());
    return std::make_unique<Banner>();
  }

  bool isForChildren = false;
  std::vector<int> interstitials;
  std::vector<int> banners;

 private:
  struct Banner final : engine::BannerView {
    std::string ResponseInfo() const override { return {}; }
    // Fails inside the call, so the caller has to be listening before it loads.
    void Load() override { OnLoadFailed.Raise({}); }
    void SetVisible(bool) override {}
    float HeightInPixels() const override { return 0; }
  };

  // Fractions are cut off: a request at 22.4 is noted as 22.
  static int Second() { return static_cast<int>(engine::Time::Now()); }
};

/// A network whose interstitials load, but never open.
class BrokenNetwork final : public EmptyNetwork {
 public:
  void LoadInterstitial(const std::string&, InterstitialAnswer answer) override {
    auto ad = std::make_unique<Dud>();
    // Taken before the ad is handed over. Moving the pointer does not move the ad itself, so the
    // test can still raise its events. A later load replaces this Ref.
    loaded = ad.get();
    answer(std::move(ad), {});
  }

  Ref<engine::InterstitialAd> loaded;

 private:
  struct Dud final : engine::InterstitialAd {
    std::string ResponseInfo() const override { return {}; }
    bool CanShow() const override { return true; }
    // Raises neither an opening nor a failure; the test raises the failure itself.
    void Show() override {}
  };
};

class Ads : public Journey {
 protected:
  // Environment variables outlive a test within the process. Clearing them here also covers a test
  // that an ASSERT ends early.
  ~Ads() override {
    unsetenv("ZORPA_ADS");
    unsetenv("ZORPA_CONSENT");
  }

  static void OpenIntro() { engine::Scenes::LoadNow("Intro", engine::LoadMode::Single); }
  static bool TryInterstitial() {
    Ref<InterstitialAdViewer> viewer;
    return AdsHandler::Instance()->ShowInterstitialAd(viewer);
  }
};

TEST_F(Ads, EveryConsentOutcomeSettlesOnceAndOnlyAYesLetsRequestsOut) {
  const Script scripts[] = {
      {.name = "not required", .status = ConsentStatus::NotRequired, .allowsAds = true},
      {.name = "agreed on the form", .allowsAds = true},
      {.name = "refused on the form"},
      {.name = "refused before", .status = ConsentStatus::Obtained},
      {.name = "undetermined", .status = ConsentStatus::Unknown},
      {.name = "no answer", .answers = false},
      {.name = "update fails", .updateFails = true},
      {.name = "no form", .hasForm = false},
      {.name = "form fails", .formFails = true},
      {.name = "form no longer needed", .statusOnceLoaded = ConsentStatus::Obtained},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    // Each row needs a fresh launch, as consent is settled once per launch.
    player.Relaunch();
    engine::ConsentService::Use(std::make_unique<ScriptedConsent>(script));
    const EmptyNetwork& network = EmptyNetwork::Install();
    int settled = 0;
    AdsHandler::OnConsentStatusSet->Subscribe(&network, [&] { ++settled; });
    OpenIntro();
    ArriveAt("HomeScreen");
    EXPECT_FALSE(TryInterstitial());
    AdsHandler::Instance()->LoadBannerAd(kPlacement);
    player.Wait(10 * kSecond);
    // One signal for every row, even where the service stays silent or fails.
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(!network.interstitials.empty(), script.allowsAds);
    EXPECT_EQ(!network.banners.empty(), script.allowsAds);
    EXPECT_EQ(network.isForChildren, script.allowsAds);
  }
}

TEST_F(Ads, FailedInterstitialsBackOffAndStopWhileBannersKeepTrying) {
  EmptyNetwork& network = EmptyNetwork::Install();
  OpenIntro();
  player.Wait(500 * kSecond);
  // The gaps grow by 20 seconds: 20, 40, 60, 80, 100. A seventh request would be due at 422, well
  // within the 500 seconds, so its absence shows that the retries have ended.
  EXPECT_THAT(network.interstitials, ElementsAre(2, 22, 62, 122, 202, 302));
  // One every 10 seconds, with no growing gap.
  EXPECT_EQ(network.banners.size(), 50u);

  network.interstitials.clear();
  // Asking for an ad starts the loading again after the retries have ended; the request follows
  // about 2 seconds later.
  TryInterstitial();
  player.Wait(3 * kSecond);
  EXPECT_THAT(network.interstitials, ElementsAre(502));
}

TEST_F(Ads, OfflineOnlyTheBannerTriesAgain) {
  const EmptyNetwork& network = EmptyNetwork::Install();
  engine::Network::SetReachable(false);
  OpenIntro();
  player.Wait(70 * kSecond);
  EXPECT_THAT(network.interstitials, IsEmpty());
  // Offline, the banner waits 30 seconds between tries, and the interstitial sends no request at
  // all.
  EXPECT_THAT(network.banners, ElementsAre(0, 30, 60));
}

TEST_F(Ads, TheBannerKeepsToItsScenesAndTheInterstitialHoldsTheSwitchInSilence) {
  setenv("ZORPA_ADS", "house", 1);
  SkipToHome();
  EXPECT_FALSE(Shows("Banner"));
  EXPECT_NEAR(AdsHandler::Instance()->GetBannerHeightInUnits(kPlacement), 1, 0.01);
  PressPlay();
  EXPECT_TRUE(Shows("Banner"));
  player.Tap(Slots().front());
  EXPECT_FALSE(Shows("Banner"));
  ArriveAt("Apartment01");
  EXPECT_TRUE(Shows("Banner"));
  BackToThemes();

  player.Wait(90 * kSecond);
  player.Back();
  // The scene is still the old one after five seconds, because the switch waits until the ad is
  // closed.
  player.Wait(5 * kSecond);
  EXPECT_EQ(SceneName(), "ThemeSelectionScene");
  EXPECT_EQ(engine::Audio::ListenerVolume(), 0);
  player.Tap("CloseAd");
  ArriveAt("HomeScreen");
  EXPECT_EQ(engine::Audio::ListenerVolume(), 1);
  EXPECT_FALSE(Shows("Banner"));
  // An ad that has been shown is used up; its replacement is ready within the next five seconds.
  EXPECT_FALSE(AdsHandler::Instance()->IsInterstitialAdReady(kPlacement));
  player.Wait(5 * kSecond);
  EXPECT_TRUE(AdsHandler::Instance()->IsInterstitialAdReady(kPlacement));
}

TEST_F(Ads, AnInterstitialThatFailsToOpenLetsTheSwitchGoOnAndIsReplaced) {
  const auto& network = EmptyNetwork::Install<BrokenNetwork>();
  SkipToHome();
  PressPlay();
  player.Wait(90 * kSecond);
  player.Back();
  player.Wait(5 * kSecond);
  ASSERT_EQ(SceneName(), "ThemeSelectionScene");
  // The failure must release the switch and the sound just as closing would.
  network.loaded->OnFullScreenFailed.Raise({});
  ArriveAt("HomeScreen");
  EXPECT_EQ(engine::Audio::ListenerVolume(), 1);
  EXPECT_FALSE(AdsHandler::Instance()->IsInterstitialAdReady(kPlacement));
  player.Wait(20 * kSecond);
  EXPECT_TRUE(AdsHandler::Instance()->IsInterstitialAdReady(kPlacement));
}

TEST_F(Ads, AnIntroThatComesAfterConsentIsSettledStillPlays) {
  SkipToHome();
  const Ref<AdsHandler> first = AdsHandler::Instance();
  OpenIntro();
  ASSERT_EQ(SceneName(), "Intro");
  ArriveAt("HomeScreen");
  // Opening the intro again must leave the first handler as the only one.
  EXPECT_THAT(engine::FindComponents<AdsHandler>(), ElementsAre(first));
}

TEST_F(Ads, TheIntroWaitsForAGrownUpWhoseAnswerIsKeptAndChangedPastTheGate) {
  setenv("ZORPA_ADS", "house", 1);
  setenv("ZORPA_CONSENT", "required", 1);
  player.Boot();
  player.Wait(30 * kSecond);
  EXPECT_FALSE(Shows("Skip"));
  player.Tap("RefuseAds");
  ArriveAt("HomeScreen");
  player.Relaunch();
  SkipToHome();
  // The refusal was kept over the launch, so the ads are never started.
  EXPECT_FALSE(AdsHandler::Instance()->IsInitialized());

  player.Tap("SettingsButton");
  player.Wait(kSecond);
  player.Tap("AdChoices");
  player.Wait(20);
  EXPECT_FALSE(Shows("AllowAds")) << "before a grown-up has answered";
  for (const char digit : std::string_view("1985")) player.Tap(fmt::format("Keys/{}", digit));
  player.Wait(2 * kSecond);
  player.Tap("AllowAds");
  // The new answer must be kept as well; the banner below proves it after another launch.
  player.Relaunch();
  SkipToHome();
  PressPlay();
  EXPECT_TRUE(Shows("Banner"));
}

}  // namespace
}  // namespace zorpa
