/*
 * Makes a tappable door that controls what can be touched in its compartments. Each change of
 * state swaps the door's own touch shape at once, then switches the colliders of the compartments
 * after the opening or closing time. A door may put this off while the scene loads and catch up in
 * SceneLoaded. The bag adds inner objects, which it saves and restores along with its state.
 */
#include "props/furniture/animated_door.h"

#include "app/scene_builder.h"
#include "common/extensions.h"
#include "engine/scene/schema.h"
#include "entities/container.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "props/furniture/doors.h"

namespace zorpa {
namespace {

constexpr float kInFront = 1;

}  // namespace

void IOAnimatedDoor::Describe(engine::Schema<IOAnimatedDoor>& schema) {
  schema.Field("Slots", &IOAnimatedDoor::Slots)
      .Field("openDoorTouchCollider", &IOAnimatedDoor::openDoorTouchCollider)
      .Field("closeDuration", &IOAnimatedDoor::closeDuration)
      .Field("openDuration", &IOAnimatedDoor::openDuration)
      .Field("obstructHandle", &IOAnimatedDoor::obstructHandle)
      .Field("revertSlotColliderState", &IOAnimatedDoor::revertSlotColliderState)
      .Field("updateStateAfterSceneLoad", &IOAnimatedDoor::updateStateAfterSceneLoad);
}

void IOAnimatedDoor::initCloseDoorTouchCollider() {
  closeDoorTouchCollider = KeepClosedTouchShape(*this);
}

void IOAnimatedDoor::Init() {
  // The closed shape must be kept before anything can run UpdateCollidersState, which overwrites
  // the touch collider.
  initCloseDoorTouchCollider();
  IOSimpleTap::Init();
  if (updateStateAfterSceneLoad) {
    ISystem()->onSceneLoaded.Subscribe(this, &IOAnimatedDoor::SceneLoaded);
  }
}

// A shut door stops an object whose bottom is level with its own or higher, and drops it to the
// foot of the door, one unit in front. Lower objects and open doors are left alone.
bool IOAnimatedDoor::OnObstructInteractee(Ref<IObject> interactee) {
  if (IsOpen() || interactee->Bottom() < Bottom()) return false;
  interactee->DropTo(Bottom(), Position().z - kInFront);
  return true;
}

void IOAnimatedDoor::FromJSON(const Json& node) {
  const std::optional<int> state = Records::ReadState(node);
  if (state && updateStateAfterSceneLoad && SceneBuilder::IsSceneLoading()) {
    // Only the number is stored now; SceneLoaded applies it once and then unsubscribes.
    currentState = *state;
  } else {
    IOSimpleTap::FromJSON(node);
  }
}

void IOAnimatedDoor::UpdateState() {
  IOSimpleTap::UpdateState();
  UpdateCollidersState();
}

void IOAnimatedDoor::UpdateCollidersState() {
  // States above 1 are neither shut nor open, so the colliders stay as they were.
  if (currentState > 1) return;
  ColliderExtension::CopyFrom(TouchCollider(),
                              IsOpen() ? openDoorTouchCollider : closeDoorTouchCollider);
  // Normally open gives true and shut gives false; with revertSlotColliderState set, open gives
  // false and shut gives true. The value is captured now, so the delayed call uses the state of
  // this change.
  const bool reachable = IsOpen() != revertSlotColliderState;
  for (const Ref<Node>& compartment : Slots) {
    LateExec([this, compartment, reachable] { ToggleCompartment(compartment, reachable); },
             engine::Seconds(IsOpen() ? openDuration : closeDuration));
  }
}

void IOAnimatedDoor::ToggleCompartment(Ref<Node> compartment, bool reachable) {
  const Ref<IEntity> holder = compartment->GetComponent<IEntity>();
  if (const Ref<IOBasket> basket = holder.As<IOBasket>()) {
    basket->ToggleAllColliders(reachable);
    // What lies in a basket hangs under its slot, so the search below moves there.
    compartment = basket->Slot();
  } else if (holder && !holder.As<IObject>()) {
    holder->MainCollider()->SetEnabled(reachable);
  }
  const auto contents = compartment->GetComponentsInChildren<IObject>();
  for (const Ref<IObject>& object : contents) object->ToggleAllColliders(reachable);
  // An empty compartment leaves the door's own box untouched.
  if (!obstructHandle && !contents.empty()) MainCollider()->SetEnabled(reachable);
}

void IOAnimatedDoor::SceneLoaded() {
  UpdateState();
  ISystem()->onSceneLoaded.Unsubscribe(this);
}

void IOBag::Describe(engine::Schema<IOBag>& schema) {
  schema.Field("childObjects", &IOBag::childObjects);
}

void IOBag::Init() {
  // The inner objects get their system before the base class sets up the door.
  for (const Ref<IObject>& object : childObjects) object->SetISystem(ISystem());
  IOAnimatedDoor::Init();
}

Json IOBag::ToJSON(Json node) {
  node = IOAnimatedDoor::ToJSON(std::move(node));
  node.Set("children", Records::Of(childObjects));
  return node;
}

void IOBag::FromJSON(const Json& node) {
  if (node.IsNull() || childObjects.empty()) return;
  // Parts come back before the state is applied, so that UpdateState acts on the restored objects.
  // This path does not wait for the scene to finish loading.
  Records::RestoreParts({childObjects.begin(), childObjects.end()}, node["children"], ISystem());
  if (const std::optional<int> state = Records::ReadState(node)) {
    currentState = *state;
    UpdateState();
  }
}

}  // namespace zorpa
