#include "services/register_services.h"

#include "engine/scene/schema.h"
#include "services/ads_handler.h"
#include "services/analytics_manager.h"
#include "services/loving_the_game.h"
#include "services/plugin_manager.h"

namespace zorpa {

void RegisterServiceClasses() {
  engine::Register<AdsHandler, AdsPreferencesSO, UmpPrivacyButton>();
  engine::Register<PluginManager, PluginResources, AnalyticsManager>();
  engine::Register<LovingTheGame>();
}

}  // namespace zorpa
