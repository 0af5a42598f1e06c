/*
 * Builds the services in a fixed order and makes them reachable through one shared hub. Init does
 * the work once and raises OnInitialize at the end; until then the accessors may return services
 * that don't exist yet.
 */
#include "services/plugin_manager.h"

#include "app/game_manager.h"
#include "app/localization.h"
#include "engine/platform/language.h"
#include "engine/scene/schema.h"
#include "services/analytics_manager.h"
#include "services/loving_the_game.h"
#include "services/more_apps.h"
#include "services/parental_gates.h"
#include "services/player_info.h"
#include "services/ui_manager.h"

namespace zorpa {

void PluginResources::Describe(engine::Schema<PluginResources>& schema) {
  schema.Field("Localization", &PluginResources::Localization)
      .Field("parentalGate", &PluginResources::parentalGate);
}

void PluginManager::Describe(engine::Schema<PluginManager>& schema) {
  schema.Field("analyticsManager", &PluginManager::analyticsManager);
}

PluginManager::PluginManager() = default;
PluginManager::~PluginManager() = default;

Ref<PluginManager> PluginManager::Instance() {
  // Init is what sets instance, so starting the GameManager is expected to lead there.
  if (!instance) GameManager::Instance();
  return instance;
}

const PlayerInfo& PluginManager::PlayerInfo() const { return zorpa::PlayerInfo::GetPlayerInfo(); }

void PluginManager::Init(Ref<engine::Component> host, Ref<PluginResources> pluginResources) {
  if (isReady) return;
  // Set before the services are built, so that a call to Instance() from one of them gets this
  // hub.
  instance = this;
  resources = pluginResources;
  if (analyticsManager) host->Start(analyticsManager->Init());

  // Without resources or a table, localization is still created, from empty text.
  const Ref<engine::TextAsset> table = resources ? resources->Localization : nullptr;
  localization =
      std::make_unique<LocalizationManager>(table ? table->Text() : "", engine::Device::Language());
  ui = std::make_unique<UIManager>();
  moreAppsThumb = std::make_unique<zorpa::MoreAppsThumb>();
  // Called for its effect: it records this launch even if nobody asks for the player's data.
  zorpa::PlayerInfo::GetPlayerInfo();

  const Ref<Node> timerNode = engine::CreateNode("LovingTheGame");
  engine::MakePersistent(timerNode);
  lovingTheGame = timerNode->AddComponent<zorpa::LovingTheGame>();

  // Set before the event, so listeners already see IsReady() as true.
  isReady = true;
  OnInitialize->Raise();
}

}  // namespace zorpa
