#pragma once

#include <functional>
#include <string>
#include <vector>

/// The platform's modal question. On the desktop it lies over the whole game, made from the
/// template that the content's settings name as "dialog", so it suits a finger and full screen.
namespace engine::Dialog {

/// Gets the tapped button's text, on the main thread, once the dialog has closed.
using Answer = std::function<void(const std::string&)>;

/// Dismisses one that is still open.
void Show(const std::string& title, const std::string& message,
          const std::vector<std::string>& buttons, Answer answer);
/// Closes the open dialog, which answers with no text. False when there is none.
bool Dismiss();

}  // namespace engine::Dialog
