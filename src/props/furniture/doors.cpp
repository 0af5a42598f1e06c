/*
 * Opens and shuts doors and drawers and keeps what is behind them in step. A tap or a loaded
 * record sets currentState, and UpdateState then plays the clip, swaps the touch shape at once and
 * schedules ToggleCompartment for each compartment after a delay. Doors and drawers share this
 * path and differ in their TouchShape, in whom they tell about the change, and in what becomes of
 * an object let go in front of them while shut. That last case runs through Obstructs first, then
 * DropInFront or, for a wall-mounted door, the wall behind.
 */
#include "props/furniture/doors.h"

#include "common/extensions.h"
#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "entities/container.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "entities/scrolling_object.h"
#include "entities/wall.h"
#include "props/furniture/wrappers.h"
#include "props/light/lights.h"

namespace zorpa {
namespace {

constexpr Vector3 kShutScale{0.75f, 0.5f, 1};
constexpr float kShrinkSeconds = 0.3f;
constexpr float kInFront = 0.1f;
constexpr int kOpenDrawerRise = 2;

void SetActive(const std::vector<Ref<IObject>>& objects, bool active) {
  for (const Ref<IObject>& object : objects) {
    if (object) object->GetNode()->SetActive(active);
  }
}

/// Answers the basket's contents.
std::vector<Ref<IObject>> ToggleBasket(Ref<IOBasket> basket, bool open) {
  basket->ToggleAllColliders(open);
  const Ref<Node> slot = basket->Slot();
  // Shutting hides the contents, so opening has to search inactive objects too, or it would find
  // nothing to show again.
  auto contents = slot->GetComponentsInChildren<IObject>(open ? engine::Search::All
                                                              : engine::Search::ActiveOnly);
  // The end of a shrink that is still running would hide what has just been opened.
  engine::Tweens::Kill(slot);
  if (open) {
    // Shown before the scaling starts, so that the growth can be seen.
    SetActive(contents, true);
    engine::Tweens::Scale(slot, IEntity::VECTORONE, kShrinkSeconds);
  } else {
    // The contents are hidden at the end of the shrink, so they stay visible while it runs. The
    // list is captured by value, as the local one is gone by then.
    engine::Tweens::Scale(slot, kShutScale, kShrinkSeconds).OnComplete([contents] {
      SetActive(contents, false);
    });
  }
  return contents;
}

}  // namespace

Ref<engine::PolygonCollider> KeepClosedTouchShape(const IObject& object) {
  const Ref<Node> keeper = engine::CreateNode("Close Door Touch Collider", object.GetNode());
  // Inactive, so that the copy never takes a touch itself and serves purely as a source for
  // CopyFrom.
  keeper->SetActive(false);
  const auto shape = keeper->AddComponent<engine::PolygonCollider>();
  ColliderExtension::CopyFrom(shape, object.TouchCollider());
  return shape;
}

void IOCompartmentFront::Describe(engine::Schema<IOCompartmentFront>& schema) {
  schema.Field("slot", &IOCompartmentFront::slot)
      .Field("closeDuration", &IOCompartmentFront::closeDuration)
      .Field("openDuration", &IOCompartmentFront::openDuration)
      .Field("ObstructHandle", &IOCompartmentFront::ObstructHandle)
      .Field("obstructCollider", &IOCompartmentFront::obstructCollider);
}

void IOCompartmentFront::Init() {
  IOSimple::Init();
  isStatic = true;
  animator = GetComponent<engine::Animator>();
}

Json IOCompartmentFront::ToJSON(Json node) {
  node = IOSimple::ToJSON(std::move(node));
  node.Set("name", Name());
  Records::WriteState(node, currentState);
  return node;
}

void IOCompartmentFront::FromJSON(const Json& node) {
  // A record without a state leaves the front as it is and does not run UpdateState.
  if (const std::optional<int> state = Records::ReadState(node)) {
    currentState = *state;
    UpdateState();
  }
  IOSimple::FromJSON(node);
}

bool IOCompartmentFront::OnTap(Vector2, int) {
  ++currentState;
  UpdateState();
  return true;
}

// OnTap merely counts up, and the wrap happens here: from open, 1 becomes 2 and then 0, which is
// shut. Derived classes call this first, so their listeners see the wrapped state.
void IOCompartmentFront::UpdateState() {
  currentState %= 2;
  const bool open = IsOpen();
  PlayAnim(animator, currentState);
  ColliderExtension::CopyFrom(TouchCollider(), TouchShape(open));
  for (const Ref<Node>& compartment : slot) {
    // Each delayed call keeps the state of its own tap. With 0.5 to open and 0.2 to close, taps at
    // 0 and 0.1 would run the closing at 0.3 and the opening at 0.5, leaving the contents
    // touchable behind a shut front. Equal delays prevent that.
    LateExec([this, compartment, open] { ToggleCompartment(compartment, open); },
             engine::Seconds(open ? openDuration : closeDuration));
  }
}

// A basket also shrinks and hides its contents, while those of a plain node just gain or lose
// their colliders.
void IOCompartmentFront::ToggleCompartment(Ref<Node> compartment, bool open) {
  const Ref<IOBasket> basket = compartment->GetComponent<IOBasket>();
  const auto contents =
      basket ? ToggleBasket(basket, open) : compartment->GetComponentsInChildren<IObject>();
  for (const Ref<IObject>& object : contents) object->ToggleAllColliders(open);
}

// Compares the object's bottom with the lower edge of obstructCollider. With that edge at 2, a
// bottom at 2 is obstructed and one at 1.9 is not. Wrappers, being whole pieces of furniture, are
// never obstructed.
bool IOCompartmentFront::Obstructs(Ref<IObject> interactee) const {
  if (!ObstructHandle || IsOpen() || !obstructCollider) return false;
  return interactee->Bottom() >= obstructCollider->Bounds().min.y && !interactee.As<IOWrapper>();
}

// Call it only after Obstructs has answered true, as that has checked obstructCollider for null.
// The object lands level with the lower edge, 0.1 nearer in z.
void IOCompartmentFront::DropInFront(Ref<IObject> interactee) const {
  interactee->DropTo(obstructCollider->Bounds().min.y,
                     obstructCollider->GetNode()->Position().z - kInFront);
}

void IODoor::Describe(engine::Schema<IODoor>& schema) {
  schema.Field("lights", &IODoor::lights)
      .Field("openDoorTouchCollider", &IODoor::openDoorTouchCollider)
      .Action("TurnOnLights", &IODoor::TurnOnLights)
      .Action("TurnOffLights", &IODoor::TurnOffLights);
}

void IODoor::Init() {
  IOCompartmentFront::Init();
  TurnOffLights();
}

// A wall-mounted door first offers the object to a wall behind it, and falls back to the drop in
// front if none fits.
bool IODoor::OnObstructInteractee(Ref<IObject> interactee) {
  if (!Obstructs(interactee)) return false;
  if (!isWallMount || !HandToWall(interactee)) DropInFront(interactee);
  return true;
}

// Takes the first wall that reaches below the door's lower edge. The answer is true once such a
// wall is found, whatever the wall makes of the object.
bool IODoor::HandToWall(Ref<IObject> interactee) const {
  for (const Ref<IEntity>& entity : interactee->GetCastedInteractors()) {
    if (entity.As<IEWall>() && entity->Bottom() < obstructCollider->Bounds().min.y) {
      entity->OnHandleInteractee(interactee);
      return true;
    }
  }
  return false;
}

void IODoor::UpdateState() {
  IOCompartmentFront::UpdateState();
  // Loading raises this as well, since FromJSON goes through UpdateState. The compartments have
  // not followed yet, as their delay has just begun.
  OnTapped.Raise(this);
}

void IODoor::TurnOnLights() {
  for (const Ref<SimpleLight>& light : lights) light->TurnOnnLight();
}

void IODoor::TurnOffLights() {
  for (const Ref<SimpleLight>& light : lights) light->TurnOffLight();
}

// The comparisons are strict, so an entity that shares an edge with the door does not count:
// behind a door from 0 to 4, one from 0 to 2 fails on the left.
bool IODoor::IsOverlappingEntity(Ref<IEntity> entity) const {
  return entity->Left() > Left() && entity->Right() < Right() && entity->Top() < Top() &&
         entity->Bottom() > Bottom();
}

Ref<engine::Collider> IODoor::TouchShape(bool open) const {
  return open ? openDoorTouchCollider : MainCollider();
}

void IODrawer::Describe(engine::Schema<IODrawer>& schema) {
  schema.Field("sortingGroup", &IODrawer::sortingGroup)
      .Field("openDoorTouchCollider", &IODrawer::openDoorTouchCollider);
}

void IODrawer::InitCloseDoorTouchCollider() {
  closeDoorTouchCollider = KeepClosedTouchShape(*this);
}

void IODrawer::Init() {
  // Must come before any UpdateState, which overwrites the touch collider. A copy taken later
  // could hold the open shape.
  InitCloseDoorTouchCollider();
  IOCompartmentFront::Init();
  originalSortingOrder = sortingGroup->SortingOrder();
}

bool IODrawer::OnObstructInteractee(Ref<IObject> interactee) {
  if (!Obstructs(interactee)) return false;
  DropInFront(interactee);
  return true;
}

// An open drawer passes the touch to the scrolling object, so a drag that starts on it scrolls the
// room. A shut one takes no touch here.
Ref<IObject> IODrawer::OnPointerDown(Vector2 worldPoint, int pointerId) {
  return IsOpen() ? ISystem()->ScrollingListner()->OnPointerDown(worldPoint, pointerId) : nullptr;
}

void IODrawer::UpdateState() {
  IOCompartmentFront::UpdateState();
  OnTapped.Raise();
}

Ref<engine::Collider> IODrawer::TouchShape(bool open) const {
  return open ? openDoorTouchCollider : closeDoorTouchCollider;
}

void IODrawer::ToggleCompartment(Ref<Node> compartment, bool open) {
  IOCompartmentFront::ToggleCompartment(compartment, open);
  // Shutting restores the order stored by Init instead of subtracting the rise. With one
  // compartment, an order of 5 becomes 7 and then 5 again.
  sortingGroup->SetSortingOrder(open ? sortingGroup->SortingOrder() + kOpenDrawerRise
                                     : originalSortingOrder);
}

}  // namespace zorpa
