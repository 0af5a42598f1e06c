/*
 * Shows desktop dialogs and passes the tapped button back to whoever asked. Each kind of dialog is
 * reduced to one list of strings, a title, a message and then the buttons, and goes through
 * showDialog. The answer returns as the button's text, which DialogCallback hands on as it is or
 * turns into an index. Both sides rely on kFirstButton to skip the two leading strings.
 */
#include "services/native_plugin.h"

#include <algorithm>

#include "app/localization.h"
#include "engine/platform/dialog.h"
#include "engine/platform/opener.h"

namespace zorpa {
namespace {

/// The title and the message come first.
constexpr int kFirstButton = 2;

class DesktopPlugin final : public NativePlugin {
 public:
  void showDialog(const std::vector<std::string>& strings, DialogCallback callback) override {
    // With two strings or fewer there is no button to show, so the error is logged and the
    // callback is never called.
    if (std::ssize(strings) <= kFirstButton) {
      return engine::LogError("Alert requires at least 1 button");
    }
    engine::Dialog::Show(strings[0], strings[1], {strings.begin() + kFirstButton, strings.end()},
                         [callback](const std::string& btn) { callback.onButtonTapped(btn); });
  }

  void showParentalDialog(const std::vector<std::string>& strings,
                          DialogCallback callback) override {
    // Here the parental dialog is an ordinary one: its strings and answer pass through unchanged.
    showDialog(strings, std::move(callback));
  }

  void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                         DialogCallback callback) override {
    showDialog({Localize("privacy & terms", "Privacy & Terms"), serviceUrl + "\n" + privacyUrl,
                Localize("continue", "Continue")},
               std::move(callback));
  }

  void showConsentUpdateDialog(const std::string& url, const std::string& status,
                               DialogCallback callback) override {
    showDialog({Localize("update_consent", "Update Consent"), status + "\n" + url,
                Localize("yes", "Yes"), Localize("no", "No")},
               std::move(callback));
  }

  void sendEmail(const std::string& body, const std::string& subject,
                 const std::string& sendTo) override {
    engine::Opener::Current().ComposeEmail(body, subject, sendTo);
  }
};

}  // namespace

DialogCallback::DialogCallback(std::vector<std::string> buttons,
                               std::function<void(int)> intHandler)
    : intHandler(std::move(intHandler)), buttons(std::move(buttons)) {}

DialogCallback::DialogCallback(std::function<void(std::string)> strHandler)
    : strHandler(std::move(strHandler)) {}

// A text handler takes precedence. With an index handler but an empty list, nobody is called.
void DialogCallback::onButtonTapped(const std::string& btn) const {
  engine::Log("Button tapped: {}", btn);
  if (strHandler) return strHandler(btn);
  if (!intHandler || buttons.empty()) return;
  // The search starts after the title and message, so a button with the same text as the title
  // still gets its own index. For {"Quit", "Sure?", "Yes", "No"}, "No" is at position 3 and yields
  // 3 - 2 = 1. The bounded step stops at the end of a list that is too short, which then yields
  // kNoButton. Of two buttons with equal text, the first one's index is reported.
  const auto first = std::ranges::next(buttons.begin(), kFirstButton, buttons.end());
  const auto tapped = std::find(first, buttons.end(), btn);
  intHandler(tapped == buttons.end() ? kNoButton : static_cast<int>(tapped - first));
}

NativePlugin& NativePluginManager::Instance() {
  static DesktopPlugin plugin;
  return plugin;
}

}  // namespace zorpa
