/*
 * Moves a proposed camera position in answer to fingers, held objects and scripted pans. Input and
 * pans mostly write targetPosition, and IUpdate then carries camPosition towards it within the
 * limits that Init took from the room's box and camera tracks. One finger at a time owns the drag,
 * through pointerId; while it is EMPTY, the camera coasts, eases to a storey or follows an object
 * held at the edge. Init has to run first, since limits and storeys are empty before it.
 */
#include "entities/scrolling_object.h"

#include <algorithm>
#include <numeric>

#include "app/game_manager.h"
#include "common/extensions.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "palettes/characters/character_palette.h"
#include "props/scenery/parallax.h"

namespace zorpa {

using engine::Clamp;
using engine::Time::kDelta;

void IOScrollingObject::Describe(engine::Schema<IOScrollingObject>& schema) {
  schema.Field("autoScrollThreshold", &IOScrollingObject::autoScrollThreshold)
      .Field("lockX", &IOScrollingObject::lockX)
      .Field("lockY", &IOScrollingObject::lockY)
      .Field("multiLevelScrolThreshold", &IOScrollingObject::multiLevelScrolThreshold)
      .Field("autoMultiLevelScrollingTime", &IOScrollingObject::autoMultiLevelScrollingTime)
      .Field("friction", &IOScrollingObject::friction);
}

void IOScrollingObject::Init() {
  const Ref<InteractiveSystem> room = ISystem();
  isStatic = true;
  multiLevels = room->multilevelCameraTracks;
  // The room needs at least one track, and the tracks must run from lowest to highest, because the
  // first and last become the vertical limits.
  bottomLimit = multiLevels.front();
  topLimit = multiLevels.back();
  camPosition = targetPosition = {room->CameraPosition(), 0};
  SetMultilevelIndex(NearestLevel(camPosition.y), true);

  ColliderExtension::CopyFrom(MainCollider(), room->GetComponent<engine::BoxCollider>());
  // A view 10 wide in a box from -15 to 15 gives limits of -10 and 10. In a box narrower than the
  // view, both limits meet at its centre, so the left one can't pass the right. The box must be
  // copied before this.
  const float halfView = std::min(room->cameraSize.x, Width()) / 2;
  leftLimit = Left() + halfView;
  rightLimit = Right() - halfView;

  parallaxEffect = room->Camera()->GetComponentInChildren<ParallaxEffectController>();
  if (parallaxEffect) parallaxEffect->Init(room);
}

void IOScrollingObject::IUpdate() {
  constexpr float kStoreyEase = 0.2f;
  const bool isIdle = pointerId == EMPTY;
  if (isIdle) {
    FollowHeldObject();
    Coast();
  }
  if (!lockX) camPosition.x = targetPosition.x = Clamp(targetPosition.x, leftLimit, rightLimit);
  if (!lockY) {
    // Under a finger the camera takes the target height at once. Otherwise it covers a fifth of
    // what is left each frame: from 0 towards 10 it goes to 2, then 3.6.
    const float y = engine::Lerp(camPosition.y, targetPosition.y, isIdle ? kStoreyEase : 1);
    camPosition.y = Clamp(y, bottomLimit, topLimit);
  }
  if (parallaxEffect) parallaxEffect->IUpdate();
}

void IOScrollingObject::Coast() {
  targetPosition.x = Clamp(targetPosition.x + dragVelocity * kDelta, leftLimit, rightLimit);
  targetPosition.y = Clamp(targetPosition.y, bottomLimit, topLimit);
  // The loss is per frame: with a friction of 0.05, a velocity of 10 falls to 9.5, then 9.025.
  dragVelocity = engine::Lerp(dragVelocity, 0, friction);
}

Ref<IObject> IOScrollingObject::OnPointerDown(Vector2 worldPoint, int id) {
  // A second finger is accepted but changes nothing; drags and releases with its id are ignored
  // too.
  if (pointerId != EMPTY) return this;
  const Ref<engine::Camera> camera = ISystem()->Camera();
  pointerId = id;
  multiLevelScroll = false;
  dragStartTouch = lastTouch = worldPoint;
  // Not the camera's own position, which an open palette shifts.
  targetPosition = camPosition;
  lastTouchTime = engine::Time::Now();
  dragVelocities.clear();
  startViewport = camera->WorldToViewportPoint(worldPoint);
  startFrameCount = engine::Time::Frame();
  return this;
}

Ref<IObject> IOScrollingObject::OnPointerDrag(Vector2 worldPoint, int id) {
  constexpr std::size_t kSpeedSamples = 5;
  if (id != pointerId) return this;
  Vector2 step = lastTouch - worldPoint;
  // Two events at the same moment have no time between them, and dividing by it would give no
  // usable speed.
  if (const float elapsed = engine::Time::Now() - lastTouchTime; elapsed > 0) {
    dragVelocities.push_back(step.x / elapsed);
    if (dragVelocities.size() > kSpeedSamples) dragVelocities.pop_front();
  }
  // Once the finger has gone far enough up or down, this stays set until the next press, even if
  // the finger comes back.
  multiLevelScroll |= std::abs(worldPoint.y - dragStartTouch.y) > multiLevelScrolThreshold;
  if (lockY || !multiLevelScroll) step.y = 0;
  // A finger going from x 5 to 3 gives a step of 2: the target moves 2 to the right, and the
  // remembered point becomes 5, where the same spot of the screen will then lie. Without that, a
  // still finger would seem to move.
  targetPosition += Vector3(step, 0);
  // The camera is about to move by `step`, and with it the point under the finger.
  lastTouch = worldPoint + step;
  lastTouchTime = engine::Time::Now();
  return this;
}

Ref<IObject> IOScrollingObject::OnPointerUp(Vector2 worldPoint, int id) {
  constexpr float kStoppedAfter = 0.1f;
  if (id != pointerId) return this;
  pointerId = EMPTY;
  dragVelocity = 0;
  // A finger that rested before it was lifted leaves the velocity at 0. Otherwise the mean of the
  // last samples carries on: 2, 4 and 6 give 4.
  if (engine::Time::Now() - lastTouchTime < kStoppedAfter && !dragVelocities.empty()) {
    dragVelocity = std::reduce(dragVelocities.begin(), dragVelocities.end()) /
                   static_cast<float>(dragVelocities.size());
  }
  if (!lockY) ChooseLevel(worldPoint);
  return this;
}

/// A flick goes one storey on; a slower drag settles on the nearest.
void IOScrollingObject::ChooseLevel(Vector2 releasePoint) {
  constexpr float kFlickLength = 0.2f;
  constexpr float kFlickTime = 0.3f;
  const float rise = ISystem()->Camera()->WorldToViewportPoint(releasePoint).y - startViewport.y;
  const float time = kDelta * static_cast<float>(engine::Time::Frame() - startFrameCount);
  const bool isFlick = std::abs(rise) > kFlickLength && time < kFlickTime;
  // A finger moving up pulls the view down, hence the lower index. The flick counts from the last
  // chosen storey, not from where the drag has brought the camera, and SetMultilevelIndex keeps it
  // in range.
  SetMultilevelIndex(isFlick ? multiLevelIndex + (rise > 0 ? -1 : 1) : NearestLevel(camPosition.y),
                     false);
}

bool IOScrollingObject::OnTap(Vector2, int) {
  const Ref<CharacterPalette> palette = ISystem()->gameplay.palette;
  // The palette is toggled only while it is visible, so a tap here can't open it.
  if (ISystem()->IsPlayMode() && palette && palette->IsShowing == State::Visible &&
      !GameManager::IsTutorialModeActive()) {
    palette->TogglePalette();
  }
  return true;
}

bool IOScrollingObject::AutoScroll(Vector2 viewportNormalized, int id) {
  constexpr float kStep = 0.15f;
  const bool atSide = std::abs(viewportNormalized.x) >= autoScrollThreshold;
  const bool atTopOrBottom = std::abs(viewportNormalized.y) >= autoScrollThreshold;
  if (atSide) targetPosition.x += std::copysign(kStep, viewportNormalized.x);
  // Leaving the top or bottom edge starts the count again, as does each change of storey, so every
  // further storey takes the full wait.
  autoMultiLevelScrollingTimeCount = atTopOrBottom ? autoMultiLevelScrollingTimeCount + kDelta : 0;
  if (atTopOrBottom && autoMultiLevelScrollingTimeCount >= autoMultiLevelScrollingTime) {
    SetMultilevelIndex(multiLevelIndex + (viewportNormalized.y < 0 ? -1 : 1), false);
    autoMultiLevelScrollingTimeCount = 0;
  }
  if (!atSide && !atTopOrBottom) return false;
  autoScrollPointerId = id;
  return true;
}

/// A finger that rests at the edge sends no events, so the scrolling goes on from here.
void IOScrollingObject::FollowHeldObject() {
  const int id = autoScrollPointerId;
  const IInputSystem* input = ISystem()->iInputSystem.get();
  if (id == EMPTY || !input) return;
  const Ref<IObject> held = input->GetPointerEventListener(id);
  const auto pointer = input->GetPointerEventData(id);
  if (!held || held->IsStatic() || !pointer) return;

  const Vector2 viewport = ISystem()->Camera()->ScreenToViewportPoint(pointer->position);
  // Taking off 0.5 puts the screen's centre at (0, 0), as AutoScroll expects. The call comes first
  // in the condition, so the character palette still causes a step, but its pointer is then
  // forgotten.
  if (AutoScroll(viewport - 0.5f, id) && held->id != ID::CHARACTER_PALETTE) {
    // The view moves under a resting finger, so the object is dragged again to the finger's new
    // place in the world.
    const Ref<IObject> dragged = held->OnPointerDrag(input->GetCurrentWorldPosition(id), id);
    if (dragged) dragged->AutoScrolled();
  } else {
    autoScrollPointerId = EMPTY;
    autoMultiLevelScrollingTimeCount = 0;
  }
}

int IOScrollingObject::NearestLevel(float y) const {
  const auto distance = [y](float level) { return std::abs(level - y); };
  // Halfway between two storeys the lower one wins, as the first minimum is taken.
  return static_cast<int>(std::ranges::min_element(multiLevels, {}, distance) -
                          multiLevels.begin());
}

void IOScrollingObject::SetMultilevelIndex(int index, bool snap) {
  if (multiLevels.empty()) return;
  multiLevelIndex = Clamp(index, 0, static_cast<int>(multiLevels.size()) - 1);
  targetPosition.y = multiLevels[multiLevelIndex];
  // Without the snap only the target changes, and IUpdate eases the camera there unless lockY is
  // set.
  if (snap) camPosition.y = targetPosition.y;
}

void IOScrollingObject::ChangeCameraPosition(float newX) {
  targetPosition.x = Clamp(newX, leftLimit, rightLimit);
}

/// Jumps to `start`, and gives the end that the room allows.
float IOScrollingObject::BeginPan(float start, float end) {
  camPosition.x = targetPosition.x = start;
  return Clamp(end, leftLimit, rightLimit);
}

void IOScrollingObject::StartPanning(float start, float end) {
  // Two pans at once would both write the target, so the earlier one ends first.
  panCameraCoroutine.Stop();
  panCameraCoroutine = Start(PanCamera(start, BeginPan(start, end)));
}

engine::Routine IOScrollingObject::PanCamera(float start, float end) {
  constexpr int kFrames = 100;
  // Frame 100 is included, so that an undisturbed pan finishes exactly at its end.
  for (int frame = 0; frame <= kFrames && pointerId == EMPTY; ++frame) {
    targetPosition.x = engine::Easing::OutQuad(start, end, float(frame) / kFrames);
    co_await engine::NextFrame();
  }
}

engine::Routine IOScrollingObject::PanCameraSmoothly(float start, float end, float velocity,
                                                     float smoothTime) {
  constexpr float kDrift = 0.1f;
  end = BeginPan(start, end);
  // Arriving does not end this loop. While lockX is off, IUpdate keeps camera and target equal;
  // once it is set, the target drifts off alone and the pan stops.
  while (pointerId == EMPTY && std::abs(camPosition.x - targetPosition.x) < kDrift) {
    targetPosition.x = engine::SmoothDamp(targetPosition.x, end, velocity, smoothTime);
    co_await engine::NextFrame();
  }
}

engine::Routine IOScrollingObject::PanCameraSmoothly(float start, float end, float velocity,
                                                     float smoothTime, bool disableInput,
                                                     std::function<void()> onCompleteAction) {
  constexpr float kArrived = 0.25f;
  end = BeginPan(start, end);
  {
    const Ref<InteractiveSystem> deafRoom = disableInput ? ISystem() : nullptr;
    if (deafRoom) deafRoom->SetPointersEnabled(false);
    // Runs however the block is left, so the pointers are enabled again before onCompleteAction is
    // called. Unlike the other pans, this one doesn't stop for a finger.
    const engine::ScopeExit listenAgain([deafRoom] {
      if (deafRoom) deafRoom->SetPointersEnabled(true);
    });
    while (std::abs(end - targetPosition.x) > kArrived) {
      engine::Log("{}", std::abs(end - targetPosition.x));
      targetPosition.x = engine::SmoothDamp(targetPosition.x, end, velocity, smoothTime);
      co_await engine::NextFrame();
    }
  }
  if (onCompleteAction) onCompleteAction();
}

std::string IOScrollingObject::MemoryKey(const Json& config) const {
  // Saving and looking up must see the same scene id, or the position isn't found. Without an id
  // the scene's name alone is the key.
  return GetNode()->GetScene()->Name() + QX_JSONHelper::GetSceneIDName(config).value_or("");
}

void IOScrollingObject::SaveCameraPosition(const Json& config) {
  (*_camPositions)[MemoryKey(config)] = camPosition;
}

void IOScrollingObject::InitializeCameraPosition(const Json& data) {
  const auto remembered = _camPositions->find(MemoryKey(ISystem()->_configData));
  // A position from this run goes before the saved one, and without either the camera stays where
  // it is. The height then snaps to the nearest storey.
  camPosition = remembered != _camPositions->end()
                    ? remembered->second
                    : data["cameraLocalPos"].ToVector3().value_or(camPosition);
  targetPosition = camPosition;
  SetMultilevelIndex(NearestLevel(camPosition.y), true);
}

void IONoScrollingObject::Init() {
  isStatic = true;
  // The storeys stay empty here, so SetMultilevelIndex returns at once and a restored position
  // keeps its height.
  camPosition = {ISystem()->CameraPosition(), 0};
}

}  // namespace zorpa
