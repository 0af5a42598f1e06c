/*
 * Forwards dialog and e-mail requests to the single NativePluginManager, and keeps no state of its
 * own. Each dialog function moves the caller's handler into a callback object that goes along with
 * the texts, so the answer comes back through that handler and not as a return value.
 */
#include "services/android_ui.h"

#include "engine/core/log.h"
#include "services/native_plugin.h"

namespace zorpa::AndroidUI {

// The callback here is built from the strings as well as the handler, and the handler takes a
// number. The other dialogs build theirs from the handler alone, which takes a text.
void showDialog(const std::vector<std::string>& strings, std::function<void(int)> handler) {
  NativePluginManager::Instance().showDialog(strings, {strings, std::move(handler)});
}

void showParentalDialog(const std::vector<std::string>& strings,
                        std::function<void(std::string)> handler) {
  NativePluginManager::Instance().showParentalDialog(strings, DialogCallback(std::move(handler)));
}

void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                       std::function<void(std::string)> handler) {
  NativePluginManager::Instance().showConsentDialog(serviceUrl, privacyUrl,
                                                    DialogCallback(std::move(handler)));
}

void showConsentUpdateDialog(const std::string& url, const std::string& status,
                             std::function<void(std::string)> handler) {
  NativePluginManager::Instance().showConsentUpdateDialog(url, status,
                                                          DialogCallback(std::move(handler)));
}

void sendEmail(const std::string& body, const std::string& subject, const std::string& sendTo) {
  engine::Log("sendEmail android ui");
  NativePluginManager::Instance().sendEmail(body, subject, sendTo);
}

}  // namespace zorpa::AndroidUI
