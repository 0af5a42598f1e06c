#pragma once

#include <functional>
#include <string>
#include <vector>

/// The bridge to the platform's `NativePlugin`. `strings` is a title, a message and then
/// the buttons.
namespace zorpa::AndroidUI {

void showDialog(const std::vector<std::string>& strings, std::function<void(int)> handler);
void showParentalDialog(const std::vector<std::string>& strings,
                        std::function<void(std::string)> handler);
void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                       std::function<void(std::string)> handler);
void showConsentUpdateDialog(const std::string& url, const std::string& status,
                             std::function<void(std::string)> handler);
void sendEmail(const std::string& body, const std::string& subject, const std::string& sendTo);

}  // namespace zorpa::AndroidUI
