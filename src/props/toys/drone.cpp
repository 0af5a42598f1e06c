/*
 * Flies drones with one joystick, shared through the room's DroneController. A tap flips the
 * drone's own state first and then tells the controller, which lands whichever drone held the
 * joystick before it records the new holder. In flight, IUpdate runs Fly in place of the usual
 * object update. The joystick slides in or out according to whether the controller has a drone.
 */
#include "props/toys/drone.h"

#include <stdexcept>
#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"

namespace zorpa {

namespace {

constexpr float kMaxTilt = 8;
constexpr float kAngleSettleTime = 0.38f;
/// Its range, from the ceiling of the storey that it is in.
constexpr float kLowestY = -10.5f;
constexpr float kHighestY = -1.5f;

constexpr float kJoystickHiddenY = -150;
constexpr float kJoystickShownY = 150;
constexpr float kJoystickSlideRate = 8;

Ref<Node> OverlayOf(const InteractiveSystem& room) {
  for (const auto& canvas : room.Camera()->GetComponentsInChildren<engine::Canvas>()) {
    if (canvas->IsOverlay()) return canvas->GetNode();
  }
  throw std::runtime_error("the room's camera has no overlay canvas");
}

}  // namespace

void IODrone::Describe(engine::Schema<IODrone>& schema) {
  schema.Field("joystickTemplate", &IODrone::joystickTemplate)
      .Field("flyingSpeed", &IODrone::flyingSpeed);
}

void IODrone::Init() {
  id = ID::DRONE;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::BOUNDARIES,
                                  ID::CHAIR, ID::BASKET, ID::DUSTBIN, ID::TRASH});
  animator = GetComponent<engine::Animator>();
  std::shared_ptr<DroneController>& controller = ISystem()->droneController;
  // The first drone in the room makes the controller, and its template makes the joystick; later
  // drones get that same joystick, whatever their template.
  if (!controller) controller = std::make_shared<DroneController>(ISystem());
  joystick = controller->GetDroneController(joystickTemplate);
}

bool IODrone::OnTap(Vector2, int) {
  ToggleDroneState(!isFlying);
  ISystem()->droneController->ToggleDroneController(isFlying ? State::Visible : State::Hidden,
                                                    this);
  return true;
}

void IODrone::ToggleDroneState(bool value) {
  isFlying = value;
  PlayAnim(animator, isFlying);
  if (isFlying) {
    // The tap's own release has just put it down, perhaps on a table that would go on owning it.
    SetParent({});
    PlaceAt(Position());
  } else {
    angle = 0;
    SetLocalRotation(engine::kNoRotation);
    IOSimple::OnReleased();
  }
}

void IODrone::IUpdate() {
  if (isFlying) {
    Fly();
  } else {
    IOSimple::IUpdate();
  }
}

void IODrone::Fly() {
  // The stick pushes the tilt and the damping pulls it back to level: at full right each frame
  // takes 1 degree off before damping, down to the clamp at -8.
  angle = engine::SmoothDamp(angle - joystick->Horizontal(), 0, rotSmoothDampVelocity,
                             kAngleSettleTime);
  angle = engine::Clamp(angle, -kMaxTilt, kMaxTilt);
  SetLocalRotation(engine::Euler(0, 0, angle));

  const Rect room = ISystem()->ScrollingListner()->Bounds();
  // With a storey bottom at 0 and a view 12 high, the ceiling is 12 and the drone keeps between
  // 1.5 and 10.5.
  const float ceiling = ISystem()->StoreyBottom(Position().y) + ISystem()->cameraSize.y;
  const Vector2 to =
      Vector2(Position()) + joystick->Direction() * engine::Time::kDelta * flyingSpeed;
  GetNode()->SetPosition({engine::Clamp(to.x, room.min.x, room.max.x),
                          engine::Clamp(to.y, ceiling + kLowestY, ceiling + kHighestY),
                          Position().z});
}

Ref<engine::Joystick> DroneController::GetDroneController(Ref<engine::Joystick> joystickTemplate) {
  if (!joystick) {
    joystick = engine::Instantiate(joystickTemplate, OverlayOf(*iSystem));
    // Matches a controllerVisibility of 0, so the first slide starts without a jump.
    joystick->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, kJoystickHiddenY});
  }
  return joystick;
}

void DroneController::ToggleDroneController(State state, Ref<IODrone> drone) {
  // Must come before the new holder is stored, or the drone that has just taken off would be
  // landed.
  if (currentDrone) currentDrone->ToggleDroneState(false);
  currentDrone = state == State::Visible ? drone : nullptr;
}

void DroneController::UpdateDroneControllerPosition() {
  if (!joystick) return;
  // Covers a share of what is left, so the slide slows near its end: with a delta of 0.02 s the
  // share is 0.16, and the first frame takes y from -150 to -102.
  controllerVisibility = engine::Lerp(controllerVisibility, currentDrone ? 1 : 0,
                                      kJoystickSlideRate * engine::Time::kDelta);
  joystick->GetComponent<engine::RectTransform>()->SetAnchoredY(
      engine::Lerp(kJoystickHiddenY, kJoystickShownY, controllerVisibility));
}

}  // namespace zorpa
