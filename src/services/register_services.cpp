/*
 * Makes the scene classes of the services known to the engine by type, in one call.
 */
#include "services/register_services.h"

#include "engine/scene/schema.h"
#include "services/addresses.h"
#include "services/ads_handler.h"
#include "services/analytics_manager.h"
#include "services/code_share.h"
#include "services/consent_dialog.h"
#include "services/feedback_form.h"
#include "services/globe_link.h"
#include "services/loving_the_game.h"
#include "services/more_apps_video.h"
#include "services/parental_gates.h"
#include "services/plugin_manager.h"
#include "services/rate_us.h"

namespace zorpa {

void RegisterServiceClasses() {
  // ConsentDialog and ParentalGateAge, which the UI manager instantiates from assets, are among
  // these. The lists are variadic, so a further class can join any of them.
  engine::Register<AdsHandler, AdsPreferencesSO, UmpPrivacyButton>();
  engine::Register<PluginManager, PluginResources, AnalyticsManager>();
  engine::Register<LovingTheGame, RateUs, FeedbackForm, ConsentDialog, CodeShare>();
  engine::Register<Gate, ParentalGate, ParentalGateAge, AnswerText, QuestionText, PGButton,
                   GatedScreenButton>();
  engine::Register<NeedsAddress, MoreAppsVideo, ZorpaGlobeUrl>();
}

}  // namespace zorpa
