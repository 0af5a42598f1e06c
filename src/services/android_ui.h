#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zorpa {

/// Hands a dialog's answer, which is the tapped button's text, to the handler of whoever asked.
class DialogCallback {
 public:
  /// The index for an answer that is none of the buttons, as when the dialog is dismissed.
  static constexpr int kNoButton = -3;

  /// `buttons` is the title, the message and then the buttons; the first button has index 0.
  DialogCallback(std::vector<std::string> buttons, std::function<void(int)> intHandler);
  explicit DialogCallback(std::function<void(std::string)> strHandler);

  void onButtonTapped(const std::string& btn) const;

 private:
  std::function<void(int)> intHandler;
  std::function<void(std::string)> strHandler;
  std::vector<std::string> buttons;
};

/// The bridge to the platform's dialogs and mail program. `strings` is a title, a message and then
/// the buttons.
namespace AndroidUI {

void showDialog(const std::vector<std::string>& strings, std::function<void(int)> handler);
void showParentalDialog(const std::vector<std::string>& strings,
                        std::function<void(std::string)> handler);
void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                       std::function<void(std::string)> handler);
void showConsentUpdateDialog(const std::string& url, const std::string& status,
                             std::function<void(std::string)> handler);
void sendEmail(const std::string& body, const std::string& subject, const std::string& sendTo);

}  // namespace AndroidUI

}  // namespace zorpa
