#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/ad_consent.h"

namespace engine {

enum class AdPosition { Top, Bottom };
enum class BannerSize { Standard, MediumRectangle, Leaderboard, Adaptive };

/// What banners and interstitials share. Dropping one takes it off the screen.
class Ad : public Object {
 public:
  virtual std::string ResponseInfo() const = 0;

  /// The value, and its currency's code.
  Event<long, std::string> OnPaid;
  Event<> OnImpression;
  Event<> OnClicked;
  Event<> OnFullScreenOpened;
  Event<> OnFullScreenClosed;
};

/// A loaded full-screen ad, good for one showing.
class InterstitialAd : public Ad {
 public:
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  Event<AdError> OnFullScreenFailed;
};

/// A place for a banner, over everything that the game draws.
class BannerView : public Ad {
 public:
  virtual void Load() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual float HeightInPixels() const = 0;

  Event<> OnLoaded;
  Event<AdError> OnLoadFailed;
};

/// Serves ads. Every answer and event comes in a later step, on the main thread.
class AdService : public Object {
 public:
  /// Null comes with an error.
  using InterstitialAnswer = std::function<void(std::unique_ptr<InterstitialAd>, AdError)>;

  /// The local one, unless another has been put in its place for this run.
  static AdService& Current();
  static void Use(std::unique_ptr<AdService> service);

  virtual bool NeedsNetwork() const = 0;
  /// Tags every request from now on as directed at children.
  virtual void TagForChildren() = 0;
  /// `onReady` gets a description of the service's state.
  virtual void Initialize(std::function<void(std::string)> onReady) = 0;

  virtual void LoadInterstitial(const std::string& unitId, InterstitialAnswer answer) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                   AdPosition position) = 0;
};

}  // namespace engine
