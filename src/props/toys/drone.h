#pragma once

#include "common/state.h"
#include "entities/simple.h"

namespace engine {
class Animator;
class Joystick;
}  // namespace engine

namespace zorpa {

/// A drone that takes off at a tap, is steered with the room's joystick, and lands at the next.
class IODrone : public IOSimple {
 public:
  static void Describe(engine::Schema<IODrone>& schema);

  void Init() override;
  void IUpdate() override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

  void ToggleDroneState(bool value);

 private:
  void Fly();

  Ref<engine::Joystick> joystickTemplate;
  float flyingSpeed = 12;  ///< World units a second at full stick.

  bool isFlying = false;
  Ref<engine::Animator> animator;
  Ref<engine::Joystick> joystick;
  float angle = 0;  ///< Its tilt, in degrees.
  float rotSmoothDampVelocity = 0;
};

/// The room's one joystick, shown while a drone flies.
class DroneController {
 public:
  explicit DroneController(Ref<InteractiveSystem> room) : iSystem(room) {}

  /// Makes the joystick at the first call.
  Ref<engine::Joystick> GetDroneController(Ref<engine::Joystick> joystickTemplate);
  /// Lands the drone that has the joystick, and with `Visible` hands it to `drone`.
  void ToggleDroneController(State state, Ref<IODrone> drone);
  /// Slides the joystick in or out by one frame.
  void UpdateDroneControllerPosition();

 private:
  Ref<InteractiveSystem> iSystem;
  Ref<engine::Joystick> joystick;
  Ref<IODrone> currentDrone;
  float controllerVisibility = 0;
};

}  // namespace zorpa
