/*
 * Puts a ring on a character and takes it off again. While it is worn, its sorting group is off
 * and each half has its own sorting order; taking it off turns the group back on and eases
 * rotation and scale back to normal.
 */
#include "props/clothes/floating_tube.h"

#include "characters/character_behaviour.h"
#include "engine/scene/schema.h"

namespace zorpa {

void IOFloatingTube::Describe(engine::Schema<IOFloatingTube>& schema) {
  schema.Field("frontRenderer", &IOFloatingTube::frontRenderer)
      .Field("backRenderer", &IOFloatingTube::backRenderer)
      .Field("frontSortingOrder", &IOFloatingTube::frontSortingOrder)
      .Field("backSortingOrder", &IOFloatingTube::backSortingOrder)
      .Field("offsetPos", &IOFloatingTube::offsetPos);
}

void IOFloatingTube::Init() {
  IOSimple::Init();
  id = ID::FLOATINGTUBE;
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND, ID::CHAIR});
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  sortingGroup = GetComponent<engine::SortingGroup>();
  restPoint = GetComponent<RestPoint>();
}

void IOFloatingTube::PlaceOnCharacter(Ref<CharacterBehaviour> character, Ref<Node> content) {
  SetParent(character, content);
  SetLocalRotation(engine::kNoRotation);
  // On a ring with a rest point, an offsetPos of (1, 2) gives the local place (-1, -2, 0); other
  // rings sit at the parent's origin.
  MoveTo(restPoint ? Vector3{-offsetPos, 0} : VECTORZERO, {}, true);
  if (sortingGroup) sortingGroup->SetEnabled(false);
  frontRenderer->SetSortingOrder(frontSortingOrder);
  backRenderer->SetSortingOrder(backSortingOrder);
}

void IOFloatingTube::OnRemovedFromCharacter() {
  SetLocalRotationLerped(engine::kNoRotation);
  SetLocalScaleLerped(VECTORONE);
  if (sortingGroup) sortingGroup->SetEnabled(true);
}

}  // namespace zorpa
