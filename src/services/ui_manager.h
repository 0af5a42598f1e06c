#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zorpa {

/// The dialogs that are meant for grown-ups.
class UIManager {
 public:
  /// `handler` gets the index of the tapped button.
  void showDialog(std::string /*title*/, std::string /*message*/,
                  std::vector<std::string> /*buttons*/, std::function<void(int)> /*handler*/) {}
  void showConsentDialog(std::function<void()> /*handler*/) {}
};

}  // namespace zorpa
