#pragma once

#include <functional>

#include "app/ui_screen.h"

namespace zorpa {

/// Asks before a design is wiped.
class CharacterResetScreen : public UIScreen {
 public:
  static void Describe(engine::Schema<CharacterResetScreen>& schema);

  /// Runs when the answer is yes.
  std::function<void()> callBack;

 private:
  void Confirm();
};

}  // namespace zorpa
