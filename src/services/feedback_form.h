#pragma once

#include "app/ui_screen.h"

namespace engine {
class Button;
class HttpRequest;
class TextInput;
}  // namespace engine

namespace zorpa {

/// The screen "Feedback": a grown-up's message goes to the makers with a report of the device.
class FeedbackForm : public UIScreen {
 public:
  static void Describe(engine::Schema<FeedbackForm>& schema);

  /// Makes the form the current screen.
  static void Open();

  /// Closes the screen; the post carries on without it.
  void Send();
  /// Closes the screen and sends nothing.
  void Close() { OnBack(); }

 private:
  static engine::Routine Request(engine::HttpRequest www);

  Ref<engine::TextInput> feedback;
  Ref<engine::Button> send;
};

}  // namespace zorpa
