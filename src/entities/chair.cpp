/*
 * Seats one object and tells listeners when it arrives and when it leaves. OnHandleInteractee
 * claims the seat at once and starts a slide, at whose end OnObjectPlaced plays the effect and
 * raises OnObjectAdded. OnChildRemoved frees the seat and restores the occupant's rotation and
 * scale. Objects that are not seated can come to rest at the chair's base line through
 * OnObstructInteractee, and the JSON methods carry an occupant that is no character.
 */
#include "entities/chair.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/schema.h"
#include "entities/placing.h"
#include "props/furniture/wrappers.h"

namespace zorpa {

void IOChair::Describe(engine::Schema<IOChair>& schema) {
  schema.Field("characterOnly", &IOChair::characterOnly)
      .Field("restPoint", &IOChair::restPoint)
      .Field("chairBaseLine", &IOChair::chairBaseLine)
      .Field("obstructHandle", &IOChair::obstructHandle)
      .Field("scaleFactor", &IOChair::scaleFactor)
      .Field("playEffectOnObjectPlaced", &IOChair::playEffectOnObjectPlaced)
      .Field("effect", &IOChair::effect);
}

void IOChair::Init() {
  id = ID::CHAIR;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::BOUNDARIES});
  // May be null, so each use checks it.
  animator = GetComponent<engine::Animator>();
}

bool IOChair::OnHandleInteractee(Ref<IObject> interactee) {
  // A taken chair still answers true to its own occupant, without starting another slide.
  if (child) return child == interactee;
  if (characterOnly && !ID::IsCharacter(interactee->id)) return false;
  // The furniture that the chair hangs from cannot sit on it, as each would then be the other's
  // parent.
  if (interactee->GetNode() == GetNode()->Parent()) return false;
  engine::Log("OnHandleInteractee of IOChair :: {}", Name());

  interactee->SetParent(this);
  interactee->SetLocalScale({scaleFactor, scaleFactor, 1});
  // Set before the slide, so nothing else can take the seat meanwhile.
  child = interactee;
  const auto ownPoint = interactee->GetComponent<RestPoint>();
  // Brings the occupant's own rest point onto the chair's: a seat at height 1 and an own point at
  // 0.3 give a local height of 0.7.
  const Vector3 seat = restPoint - Vector3(ownPoint ? ownPoint->restPoint : Vector2{0}, 0);
  const auto arrive = [self = Ref(this)](Ref<IObject> object) {
    if (self) self->OnObjectPlaced(object);
  };
  interactee->MoveTo(seat, LerpFunction::Slide().Then(arrive), true);
  if (animator) animator->SetTrigger("chair occupied");
  return true;
}

void IOChair::OnObjectPlaced(Ref<IObject> object) {
  if (playEffectOnObjectPlaced && effect) effect->Play();
  OnObjectAdded.Raise(object);
}

bool IOChair::OnObstructInteractee(Ref<IObject> interactee) {
  constexpr float kBeforeFurniture = 0.1f;
  constexpr float kBeforeChair = 1;
  // Furniture wrappers and toy cars are not stopped by a chair.
  if (!obstructHandle || interactee.As<IOWrapper>() || interactee->id == ID::TOYCAR) return false;
  const float newBottom = Position().y + chairBaseLine;
  if (Placing::IsBelow(interactee, newBottom)) return false;
  const auto wrapper = GetNode()->Parent()->GetComponent<IOWrapper>();
  // A smaller z lies further in front. In furniture at z 5 the object lands at 4.9, before the
  // whole piece; on a chair of its own at z 5 it lands at 4.
  interactee->DropTo(
      newBottom, wrapper ? wrapper->Position().z - kBeforeFurniture : Position().z - kBeforeChair);
  return true;
}

void IOChair::OnChildAttached(Ref<IEntity> attached) {
  if (const auto object = attached.As<IObject>()) {
    // Straightens gradually, alongside the slide, whereas a departing occupant is turned upright
    // at once.
    object->SetLocalRotationLerped(engine::kNoRotation);
  }
}

void IOChair::OnChildRemoved(Ref<IEntity> removed) {
  if (removed == child) {
    // Cleared before the event, so that listeners already find the chair free.
    const Ref<IObject> occupant = std::exchange(child, nullptr);
    occupant->SetLocalRotation(engine::kNoRotation);
    // Undoes the scale factor that was applied on sitting down.
    occupant->SetLocalScaleLerped(VECTORONE);
    OnObjectRemoved.Raise();
  }
  if (animator) animator->SetTrigger("idle");
}

Json IOChair::ToJSON(Json node) {
  // An empty chair or one with a character hands back the node it was given. Otherwise a new
  // object replaces it, and what the node held is not kept.
  if (!child || ID::IsCharacter(child->id)) return node;
  return Json::Object({{"child", child->ToJSON({})}});
}

void IOChair::FromJSON(const Json& node) {
  const Ref<IObject> occupant = RestoreChild(node["child"]);
  // An occupant that already is the child needs no second seating.
  if (occupant && occupant != child) occupant->OnHandleInteractor(this);
}

std::string IOChair::GetPrefabGuidForStaticObject() const {
  const Ref<Node> above = GetNode()->Parent();
  const auto owner = above ? above->GetComponent<IObject>() : nullptr;
  // A chair within a wrapper, an advanced object or a toy car is known by its owner's GUID;
  // directly elsewhere, by its own.
  const bool isPart =
      owner && (owner.As<IOWrapper>() || owner.As<IOSimpleAdvanced>() || owner->id == ID::TOYCAR);
  return isPart ? owner->prefabGuid : prefabGuid;
}

Ref<IObject> IOChair::OnPointerDown(Vector2 worldPoint, int pointerId) {
  // A static chair answers null and skips the base class's handling of the pointer.
  return isStatic ? nullptr : IObject::OnPointerDown(worldPoint, pointerId);
}

}  // namespace zorpa
