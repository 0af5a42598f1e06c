/*
 * Turns finger events into calls on the room's objects and keeps one record for each finger slot.
 * Down, drag and up all pass through Handle, which converts the position to world space, finds a
 * taker with Offer and stores the outcome with Record. The object that took an event owns the
 * finger and is asked first about the next one. Record also decides whether a lift was a tap. A
 * touch has to begin with a down event, since nothing else creates a record.
 */
#include "entities/input_system.h"

#include <algorithm>

#include "common/layers.h"
#include "engine/render/camera.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "props/furniture/wrappers.h"

namespace zorpa {
namespace {

// Both limits must hold. The distance is a sum of squared steps: one step of (3, 0) gives 9 and
// can still be a tap, while two steps of (2, 1) give 5 + 5 = 10 and cannot.
bool IsTap(const IInputSystem::PointerEvent& record) {
  constexpr float kMaxSeconds = 0.25f;
  constexpr float kMaxDistance = 10;
  const auto frames = static_cast<float>(engine::Time::Frame() - record.startFrame);
  return frames / engine::Time::kStepsPerSecond < kMaxSeconds && record.dragDistance < kMaxDistance;
}

}  // namespace

Ref<IObject> IInputSystem::OnPointerDown(const engine::PointerEvent& event) {
  return Handle(event, TouchStatus::Down, &IObject::OnPointerDown);
}

Ref<IObject> IInputSystem::OnDrag(const engine::PointerEvent& event) {
  return Handle(event, TouchStatus::Dragged, &IObject::OnPointerDrag);
}

Ref<IObject> IInputSystem::OnPointerUp(const engine::PointerEvent& event) {
  return Handle(event, TouchStatus::Up, &IObject::OnPointerUp);
}

Ref<IObject> IInputSystem::Handle(const engine::PointerEvent& event, TouchStatus status,
                                  Hook hook) {
  currentEventData = &event;
  // AutoScroll and GetCurrentPointerEvent take a set pointer to mean that an event is in progress,
  // so it is cleared on every way out.
  const engine::ScopeExit done([this] { currentEventData = nullptr; });
  const Vector2 worldPos = ToWorld(event.position);
  const Ref<IObject> owner =
      status == TouchStatus::Down ? nullptr : GetPointerEventListener(event.pointerId);
  // The slot must be kept true even when a hook fails, or the finger would stay down for good.
  Ref<IObject> taker;
  engine::Guard(iSystem, [&] { taker = Offer(hook, owner, worldPos, event.pointerId); });
  Record(event, status, worldPos, status == TouchStatus::Up ? nullptr : taker);
  return taker;
}

/// To the owner, and when it refuses, to all that is under the finger.
Ref<IObject> IInputSystem::Offer(Hook hook, Ref<IObject> owner, Vector2 worldPos,
                                 int pointerId) const {
  const auto ask = [&](Ref<IObject> object) {
    return object ? (*object.*hook)(worldPos, pointerId) : nullptr;
  };
  // The hook may answer with another object than the one asked, and ownership then passes to that
  // one.
  if (const Ref<IObject> taker = ask(owner)) return taker;
  for (const Ref<IObject>& candidate : OverlappingListeners(worldPos)) {
    if (const Ref<IObject> taker = ask(candidate)) return taker;
  }
  return {};
}

void IInputSystem::Record(const engine::PointerEvent& event, TouchStatus status, Vector2 worldPos,
                          Ref<IObject> owner) {
  std::optional<PointerEvent>& record = pointerEvents[SlotOf(event.pointerId)];
  if (status == TouchStatus::Down) {
    record = PointerEvent{.startScreenPos = event.position,
                          .startWorldPos = worldPos,
                          .startFrame = engine::Time::Frame()};
  }
  // A drag or lift in a slot that never saw a down event has no record, so it leaves this null and
  // changes nothing else.
  lastPointerEvent = record ? &*record : nullptr;
  if (!record) return;

  // A pause lifts a finger before it really leaves the screen; that must not tap twice.
  const bool wasDown = record->status != TouchStatus::Up;
  record->eventData = &event;
  record->iObject = owner;
  record->status = status;
  // The movement of the lift itself counts too, because IsTap is asked only after this.
  if (status != TouchStatus::Down) record->dragDistance += glm::dot(event.delta, event.delta);
  if (status != TouchStatus::Up) {
    record->currentScreenPos = event.position;
    record->currentWorldPos = worldPos;
    record->lastDragFrame = engine::Time::Frame();
  } else if (wasDown && IsTap(*record)) {
    // The tap goes to where the finger came down. OnPointerUp has already been offered by now, so
    // an object hears of the lift before the tap.
    Tap(record->startWorldPos, event.pointerId);
  }
}

void IInputSystem::Tap(Vector2 worldPos, int pointerId) const {
  for (const Ref<IObject>& candidate : OverlappingListeners(worldPos)) {
    if (candidate && candidate->OnTap(worldPos, pointerId)) return;
  }
}

std::vector<Ref<IObject>> IInputSystem::OverlappingListeners(Vector2 worldPos) const {
  std::vector<Ref<IObject>> listeners;
  for (const auto& collider : engine::CollidersAt(worldPos, Layers::Touchable())) {
    if (const auto object = iSystem->GetTouchListener(collider->InstanceId())) {
      listeners.push_back(object);
    }
  }
  // The scroller comes last, so it gets only what the objects under the finger refuse.
  listeners.push_back(iSystem->scrollingListner);
  return listeners;
}

const IInputSystem::PointerEvent* IInputSystem::GetPointerEvent(int pointerId) const {
  const std::optional<PointerEvent>& record = pointerEvents[SlotOf(pointerId)];
  return record ? &*record : nullptr;
}

Ref<IObject> IInputSystem::GetPointerEventListener(int pointerId) const {
  const PointerEvent* record = GetPointerEvent(pointerId);
  return record ? record->iObject : nullptr;
}

Ref<const engine::PointerEvent> IInputSystem::GetPointerEventData(int pointerId) const {
  const PointerEvent* record = GetPointerEvent(pointerId);
  // Ids are clamped to the slots 0 to 9, so 9 and 12 share one; comparing the id keeps one pointer
  // from reading the other's data.
  return record && record->eventData->pointerId == pointerId ? record->eventData : nullptr;
}

// Projects the last screen position through the camera as it stands now, so the result follows a
// moving camera, unlike the stored currentWorldPos. The slot must have been used, as value()
// throws on an empty one.
Vector2 IInputSystem::GetCurrentWorldPosition(int pointerId) const {
  return ToWorld(pointerEvents[SlotOf(pointerId)].value().eventData->position);
}

Vector2 IInputSystem::ToWorld(Vector2 screenPos) const {
  return iSystem->Camera()->ScreenToWorldPoint(screenPos);
}

int IInputSystem::noOFTouches() const {
  return static_cast<int>(std::ranges::count_if(pointerEvents, [](const auto& record) {
    return record && record->status != TouchStatus::Up;
  }));
}

void IInputSystem::AutoScroll() {
  if (!currentEventData) return;
  const Vector2 viewport = iSystem->Camera()->ScreenToViewportPoint(currentEventData->position);
  // Subtracting a half puts the origin in the middle of the view: (0.9, 0.5) becomes (0.4, 0).
  iSystem->scrollingListner->AutoScroll(viewport - 0.5f, currentEventData->pointerId);
}

void IInputSystem::ReleaseAllPointers() {
  for (const auto& record : pointerEvents) {
    // The owner gets the same hook as for a real lift, and Record then clears it from the slot, so
    // a second pass skips that finger.
    if (record && record->iObject) OnPointerUp(*record->eventData);
  }
}

void IInputSystem::ReleaseStaticPointers() {
  for (const auto& record : pointerEvents) {
    if (record && record->iObject.As<IOWrapper>()) OnPointerUp(*record->eventData);
  }
}

}  // namespace zorpa
