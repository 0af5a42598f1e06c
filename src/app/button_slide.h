#pragma once

#include "common/state.h"
#include "common/vocabulary.h"

namespace engine {
class Button;
}

namespace zorpa {

/// Eases a button of the overlay in from the screen's left edge, and out again.
struct ButtonSlide {
  /// One frame's move.
  void Advance(engine::Button& button);

  State wanted = State::Hidden;
  float visibility = 0;
};

}  // namespace zorpa
