#pragma once

#include "common/vocabulary.h"

namespace zorpa {

class InteractiveSystem;

/// The timer that opens the rate-us prompt after some play.
class LovingTheGame : public engine::Component {
 public:
  void TryShowDialog() {}
  void StopTimer() {}

  Ref<InteractiveSystem> interactiveSystem;
};

}  // namespace zorpa
