/*
 * Opens the dialogs for grown-ups and puts the parental check in front of actions that need it.
 * AskGrownUp wraps an action in an answer handler and passes it to ShowParentalDialog, which calls
 * it at once or leaves it to a new gate.
 */
#include "services/ui_manager.h"

#include "app/game_manager.h"
#include "app/screen_manager.h"
#include "engine/platform/dialog.h"
#include "engine/platform/opener.h"
#include "services/android_ui.h"
#include "services/consent_dialog.h"
#include "services/parental_gates.h"
#include "services/plugin_manager.h"
#include "services/rate_us.h"

namespace zorpa {

void UIManager::showDialog(std::string title, std::string message, std::vector<std::string> buttons,
                           std::function<void(int)> handler) {
  // Title and message travel as the first two entries of the list, ahead of the button labels.
  buttons.insert(buttons.begin(), {std::move(title), std::move(message)});
  AndroidUI::showDialog(buttons, std::move(handler));
}

void UIManager::ShowRateUsWithFeedback(std::function<void(bool)> handler) {
  const Ref<RateUs> screen = ScreenManager::LoadScreen("RateUS").As<RateUs>();
  // Subscribing before the screen is set means that no answer can be missed.
  screen->handler.Subscribe(screen, std::move(handler));
  ScreenManager::SetScreen(screen);
  GameManager::Instance()->isRateUsDialogPopped = true;
}

Ref<ParentalGateAge> UIManager::ShowParentalDialog(std::function<void(bool)> handler,
                                                   bool delayExitPopup) {
  const Ref<PluginResources> resources = PluginManager::Instance()->Resources();
  if (!resources || !resources->parentalGate) {
    // The handler runs before this function returns, and the caller gets an empty reference.
    handler(true);
    return {};
  }
  Gate::ExitOpenGate();
  const Ref<ParentalGateAge> gate = engine::Instantiate(resources->parentalGate);
  gate->Init(std::move(handler), delayExitPopup);
  return gate;
}

void UIManager::showConsentDialog(std::function<void()> handler) {
  if (!consentPanel || !consentPanel->IsActiveAndEnabled()) {
    consentPanel = engine::Instantiate(engine::LoadAsset<ConsentDialog>("Consent PrivacyPolicy"));
  }
  // A panel that is already open is kept, and the new handler replaces its earlier one.
  consentPanel->action = std::move(handler);
}

void UIManager::SendEmail(const std::string& body, const std::string& subject,
                          const std::string& sendTo) {
  AndroidUI::sendEmail(body, subject, sendTo);
}

// The first that applies ends the chain, so one press dismisses a dialog and leaves a gate for the
// next. The terms panel just swallows the press and stays open.
bool UIManager::OnBack() {
  return engine::Dialog::Dismiss() || Gate::ExitOpenGate() ||
         (consentPanel && consentPanel->IsActiveAndEnabled());
}

void AskGrownUp(Ref<const engine::Object> owner, std::function<void()> action) {
  const auto onAnswer = [owner, action](bool passed) {
    // `owner` is tested when the answer comes, which may be long after the asking screen has
    // closed.
    if (passed && owner) action();
  };
  PluginManager::Instance()->UI().ShowParentalDialog(onAnswer, false);
}

void OpenForGrownUp(std::string url) {
  AskGrownUp(PluginManager::Instance(), [url] { engine::Opener::Current().OpenUrl(url); });
}

}  // namespace zorpa
