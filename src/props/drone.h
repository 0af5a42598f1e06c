#pragma once

#include "common/vocabulary.h"

namespace zorpa {

/// The room's one joystick, shown while a drone flies.
class DroneController {
 public:
  void UpdateDroneControllerPosition() {}
};

}  // namespace zorpa
