/*
 * Gives grown characters and babies their common handling of states, beds, saving and putting
 * things down. ChangeStateTo hands a state name to stateManager, so that has to be initialised
 * before the first interaction. A room record carries the current state beside the entity's own
 * data, and PlaceInsideScene gives it to the state that is current by then.
 */
#include "characters/character_base.h"

#include "characters/character_parts.h"
#include "characters/character_state.h"
#include "engine/scene/schema.h"
#include "entities/bed.h"
#include "entities/ground.h"
#include "entities/interactive_system.h"
#include "palettes/characters/batch_palette_content.h"
#include "palettes/characters/character_palette.h"

namespace zorpa {

void CharacterBase::Describe(engine::Schema<CharacterBase>& schema) {
  schema.Field("headTransform", &CharacterBase::headTransform)
      .Field("animator", &CharacterBase::animator)
      .Field("stateManager", &CharacterBase::stateManager)
      .Field("parts", &CharacterBase::parts);
}

void CharacterBase::OnSelected() {
  PaletteObject::OnSelected();
  ChangeStateTo(CharacterState::STAND);
}

bool CharacterBase::OnHandleInteractor(Ref<IEntity> interactor) {
  if (!PaletteObject::OnHandleInteractor(interactor)) return false;
  if (interactor->id == ID::BED) {
    // Set before the change of state, so the bed is already known when SLEEP begins.
    CurrentBed = interactor.As<IEBed>();
    ChangeStateTo(CharacterState::SLEEP);
  }
  return true;
}

bool CharacterBase::SimulateInteractionWith(Ref<IEntity> entity) {
  const Vector3 place = Position();
  bool isTaken = false;
  Replay([&] {
    // Selecting comes first, as in a real drag: it puts the character in STAND before the target
    // may choose another state.
    OnSelected();
    isTaken = OnHandleInteractor(entity);
  });
  if (!isTaken) PlaceAt(place);
  return isTaken;
}

Json CharacterBase::ToJSON(Json node) {
  node.Set("name", category + "/" + Name());
  node.Set("path", path);
  node.Set("guid", prefabGuid);
  // node is passed without a move because its name is read once more: the prefixed name replaces
  // whatever the base class wrote.
  return PaletteObject::ToJSON(node).Set("name", node["name"]);
}

void CharacterBase::ChangeStateTo(std::string_view state) { stateManager->SetState(state); }

void CharacterBase::PlaceInsidePalette() {
  ISystem()->gameplay.palette->content->OnCharacterDropped(this);
}

void CharacterBase::PlaceInsideScene(const Json& node) {
  PaletteObject::PlaceInsideScene(node);
  stateManager->currentState->FromJSON(node["CharacterState"]);
}

Json CharacterBase::GetSceneStateData() {
  Json node = PaletteObject::GetSceneStateData();
  if (stateManager->currentState) node.Set("CharacterState", stateManager->currentState->ToJSON());
  // Rides are not taken up again, so a rider comes back on the floor instead of in mid-air.
  if (Parent() && (Parent()->id == ID::TRAMPOLINE || Parent()->id == ID::SLIDE)) {
    const float floor = FloorAtFeet();
    node.Set("pos", Vector3{Position().x, floor, ISystem()->mainGround->GetZOrder(floor)});
  }
  return node;
}

void CharacterBase::PutDown(Ref<IObject> object) {
  object->SetParent({});
  // OnObstructInteractee may already have stacked or dropped it. A baby declines, so its things go
  // straight to DropAtFeet.
  if (!OnObstructInteractee(object)) DropAtFeet(object);
}

void CharacterBase::DropAtFeet(Ref<IObject> object) const {
  const float floor = FloorAtFeet();
  object->DropTo(floor, ISystem()->mainGround->GetZOrder(floor));
}

float CharacterBase::FloorAtFeet() const {
  constexpr float kInFront = 0.1f;
  // Takes the lowest bottom among itself and its carriers, apart from the ground. With feet at 2
  // and a chair's bottom at 1.2 the result is 1.1, unless the ground's own bottom is higher.
  float bottom = Bottom();
  for (const Ref<IEntity>& carrier : GetNode()->GetComponentsInParent<IEntity>()) {
    if (carrier->id != ID::GROUND) bottom = std::min(bottom, carrier->Bottom());
  }
  return std::max(bottom - kInFront, ISystem()->mainGround->Bottom());
}

}  // namespace zorpa
