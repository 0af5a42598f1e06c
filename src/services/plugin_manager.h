#pragma once

#include <memory>

#include "common/vocabulary.h"
#include "engine/scene/assets.h"

namespace zorpa {

class AnalyticsManager;
class LocalizationManager;
class LovingTheGame;
class MoreAppsThumb;
class ParentalGateAge;
struct PlayerInfo;
class UIManager;

/// What the hub hands to its services. It sits beside the `GameManager`.
class PluginResources : public engine::Component {
 public:
  static void Describe(engine::Schema<PluginResources>& schema);

  Ref<engine::TextAsset> Localization;
  /// The template that asks for a grown-up. Without one, the parental check always passes.
  Ref<ParentalGateAge> parentalGate;
};

/// The hub through which the game reaches the platform's services.
class PluginManager : public engine::Asset {
 public:
  static void Describe(engine::Schema<PluginManager>& schema);

  PluginManager();
  ~PluginManager() override;

  /// Starts the `GameManager`, and with it the hub, when nothing has yet.
  static Ref<PluginManager> Instance();

  /// Once a run. `host` runs the services' routines.
  void Init(Ref<engine::Component> host, Ref<PluginResources> pluginResources);
  bool IsReady() const { return isReady; }

  Ref<PluginResources> Resources() const { return resources; }
  Ref<zorpa::AnalyticsManager> AnalyticsManager() const { return analyticsManager; }
  const LocalizationManager& Localization() const { return *localization; }
  UIManager& UI() const { return *ui; }
  zorpa::MoreAppsThumb& MoreAppsThumb() const { return *moreAppsThumb; }
  const zorpa::PlayerInfo& PlayerInfo() const;
  /// Empty once the player has answered the rate-us prompt.
  Ref<zorpa::LovingTheGame> LovingTheGame() const { return lovingTheGame; }

  inline static engine::AppStatic<engine::Event<>> OnInitialize;

 private:
  inline static Ref<PluginManager> instance;

  Ref<zorpa::AnalyticsManager> analyticsManager;

  Ref<PluginResources> resources;
  std::unique_ptr<LocalizationManager> localization;
  std::unique_ptr<UIManager> ui;
  std::unique_ptr<zorpa::MoreAppsThumb> moreAppsThumb;
  Ref<zorpa::LovingTheGame> lovingTheGame;
  bool isReady = false;
};

}  // namespace zorpa
