#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/vocabulary.h"
#include "engine/ui/pointer.h"

namespace zorpa {

class InteractiveSystem;
class IObject;

enum class TouchStatus { Down, Dragged, Up };

/// Decides which object owns each finger, and what is a tap.
class IInputSystem {
 public:
  /// What is known of one finger, from its touch until the next one in the same slot.
  struct PointerEvent {
    Ref<const engine::PointerEvent> eventData;
    Ref<IObject> iObject;  ///< The owner.
    TouchStatus status = TouchStatus::Down;
    Vector2 startScreenPos{0};
    Vector2 currentScreenPos{0};
    Vector2 startWorldPos{0};
    Vector2 currentWorldPos{0};
    float dragDistance = 0;  ///< The sum of the squares of its steps, in pixels.
    std::int64_t startFrame = 0;
    std::int64_t lastDragFrame = 0;
  };

  explicit IInputSystem(Ref<InteractiveSystem> iSystem) : iSystem(iSystem) {}

  /// Each answers the object that took the event.
  Ref<IObject> OnPointerDown(const engine::PointerEvent& event);
  Ref<IObject> OnDrag(const engine::PointerEvent& event);
  Ref<IObject> OnPointerUp(const engine::PointerEvent& event);

  /// The objects that can be touched at a point, nearest first, then the camera scroller.
  std::vector<Ref<IObject>> OverlappingListeners(Vector2 worldPos) const;

  /// Null for a slot that was never used.
  const PointerEvent* GetPointerEvent(int pointerId) const;
  const PointerEvent* LastPointerEvent() const { return lastPointerEvent; }
  Ref<IObject> GetPointerEventListener(int pointerId) const;
  /// Empty unless the slot is this very pointer's.
  Ref<const engine::PointerEvent> GetPointerEventData(int pointerId) const;
  /// Empty except while an event is being handled.
  Ref<const engine::PointerEvent> GetCurrentPointerEvent() const { return currentEventData; }
  Vector2 GetCurrentWorldPosition(int pointerId) const;
  /// The fingers that are down.
  int noOFTouches() const;

  /// Lets the camera scroll when the event being handled is near an edge.
  void AutoScroll();
  /// As if every finger that holds something were lifted.
  void ReleaseAllPointers();
  /// The same for those that hold furniture, which play mode fixes in place.
  void ReleaseStaticPointers();

 private:
  using Hook = Ref<IObject> (IObject::*)(Vector2, int);

  static constexpr int kSlots = 10;
  static int SlotOf(int pointerId) { return engine::Clamp(pointerId, 0, kSlots - 1); }

  Ref<IObject> Handle(const engine::PointerEvent& event, TouchStatus status, Hook hook);
  Ref<IObject> Offer(Hook hook, Ref<IObject> owner, Vector2 worldPos, int pointerId) const;
  void Record(const engine::PointerEvent& event, TouchStatus status, Vector2 worldPos,
              Ref<IObject> owner);
  void Tap(Vector2 worldPos, int pointerId) const;
  Vector2 ToWorld(Vector2 screenPos) const;

  Ref<InteractiveSystem> iSystem;
  std::array<std::optional<PointerEvent>, kSlots> pointerEvents;
  const PointerEvent* lastPointerEvent = nullptr;
  Ref<const engine::PointerEvent> currentEventData;
};

}  // namespace zorpa
