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

/// The dialogs and the mail program that a platform supplies. `strings` is a title, a message and
/// then the buttons. Answers come on the main thread.
class NativePlugin {
 public:
  virtual ~NativePlugin() = default;

  virtual void showDialog(const std::vector<std::string>& strings, DialogCallback callback) = 0;
  virtual void showParentalDialog(const std::vector<std::string>& strings,
                                  DialogCallback callback) = 0;
  virtual void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                                 DialogCallback callback) = 0;
  virtual void showConsentUpdateDialog(const std::string& url, const std::string& status,
                                       DialogCallback callback) = 0;
  virtual void sendEmail(const std::string& body, const std::string& subject,
                         const std::string& sendTo) = 0;
};

namespace NativePluginManager {
/// This platform's plug-in, made on first use.
NativePlugin& Instance();
}  // namespace NativePluginManager

}  // namespace zorpa
