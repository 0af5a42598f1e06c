#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/vocabulary.h"

namespace zorpa {

class ConsentDialog;
class ParentalGateAge;

/// The dialogs that are meant for grown-ups.
class UIManager {
 public:
  /// `handler` gets the index of the tapped button, or a negative one when none was.
  void showDialog(std::string title, std::string message, std::vector<std::string> buttons,
                  std::function<void(int)> handler);
  /// `handler` gets true when the player went to the store.
  void ShowRateUsWithFeedback(std::function<void(bool)> handler);
  /// Opens the gate that `PluginResources` names. With none named, `handler` gets true at once.
  Ref<ParentalGateAge> ShowParentalDialog(std::function<void(bool)> handler, bool delayExitPopup);
  /// Opens the terms panel. `handler` runs on acceptance, and may be empty.
  void showConsentDialog(std::function<void()> handler);
  void SendEmail(const std::string& body, const std::string& subject, const std::string& sendTo);

  /// True when a dialog, a gate or the terms panel used up the press.
  bool OnBack();

 private:
  Ref<ConsentDialog> consentPanel;
};

/// Runs `action` if the parental check passes while `owner` still lives.
void AskGrownUp(Ref<const engine::Object> owner, std::function<void()> action);
/// Opens a page in the browser if the parental check passes.
void OpenForGrownUp(std::string url);

}  // namespace zorpa
