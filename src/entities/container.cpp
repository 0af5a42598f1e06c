/*
 * Takes dropped objects into a container, shrinks those larger than it, and saves and restores
 * them with their scale. OnHandleInteractee makes its checks before it changes anything; then
 * PlaceInside computes the target, Hold adopts the object and MoveTo brings it there. The child
 * list gains an entry in Hold and loses it in OnChildRemoved, which also sends the object back to
 * full scale. Loading uses the same two helpers when the restored object did not end up in the
 * container.
 */
#include "entities/container.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "entities/placing.h"
#include "entities/records.h"

namespace zorpa {
namespace {

float SizeNow(Ref<IObject> object) { return std::abs(object->LocalScale().y); }

}  // namespace

void IOContainer::Describe(engine::Schema<IOContainer>& schema) {
  schema.Field("slot", &IOContainer::slot)
      .Field("matchPercentage", &IOContainer::matchPercentage)
      .Field("boundaryOffset", &IOContainer::boundaryOffset);
}

void IOContainer::Init() {
  if (!slot) slot = GetNode();
}

bool IOContainer::OnHandleInteractee(Ref<IObject> interactee) {
  constexpr float kSpareRoom = 0.125f;
  // What was just taken out may still be growing back to its own size.
  const Vector2 ownSize = interactee->InteracteeCollider()->Bounds().Size() / SizeNow(interactee);
  const Vector2 shares = ownSize / Bounds().Size();
  // The tighter direction decides: an object of 3 by 1 in a container of 4 by 2 has shares of 0.75
  // and 0.5, so 0.75 counts.
  const float share = std::max(shares.x, shares.y);
  if (share > matchPercentage || Placing::SticksOut(interactee, Bounds(), boundaryOffset) ||
      !CanCarry(interactee)) {
    return false;
  }
  // A share of 1.25 gives 0.8 - 0.125 = 0.675, which leaves some room around the object. The
  // result stays positive only for shares below 8, so matchPercentage has to stay below that too.
  const float scale = share > 1 ? 1 / share - kSpareRoom : 1;
  const Vector3 place = PlaceInside(interactee, scale);
  Hold(interactee);
  // This has to follow Hold: if the object came out of a container, that one's OnChildRemoved has
  // just asked for a scale of 1.
  interactee->SetLocalScaleLerped(Vector3(scale));
  const auto arrive = [self = Ref(this)](Ref<IObject> object) {
    if (self) self->OnObjectPlaced(object);
  };
  interactee->MoveTo(place, LerpFunction::Slide().Then(arrive), true);
  return true;
}

/// In the slot's space, so that an object still on its way in follows a container that is lifted.
Vector3 IOContainer::PlaceInside(Ref<IObject> object, float scale) const {
  const Vector3 floor = slot->Position();
  // The placing helpers scale the present bounds, so they need a factor relative to the present
  // size. An object now at 0.5 that is to end at 0.675 gives 1.35.
  const float change = scale / SizeNow(object);
  return slot->InverseTransformPoint({Placing::XInside(object, Bounds(), change),
                                      object->PositionAfterSettingBottom(floor.y, change).y,
                                      floor.z});
}

void IOContainer::Hold(Ref<IObject> object) {
  // SetParent comes first because it tells the old parent even when that is this container.
  // OnChildRemoved then erases the old entry, and the push below leaves exactly one.
  object->SetParent(this, slot);
  child.push_back(object);
}

void IOContainer::OnChildRemoved(Ref<IEntity> removed) {
  std::erase(child, removed);
  if (const auto object = removed.As<IObject>()) {
    object->SetLocalScaleLerped(VECTORONE);
    object->SetLocalRotationLerped(engine::kNoRotation);
  }
}

Json IOContainer::ToJSON(Json node) {
  Json records = Json::Array();
  for (const Ref<IObject>& object : child) {
    // An entry whose node no longer hangs directly under the slot is left out of the record.
    if (!object || object->GetNode()->Parent() != slot) continue;
    Json record = object->ToJSON({});
    record.Set("scale", object->LocalScale());
    records.Push(std::move(record));
  }
  node = IObject::ToJSON(std::move(node));
  node.Set("name", Name());
  node.Set("children", std::move(records));
  return node;
}

void IOContainer::FromJSON(const Json& node) {
  IObject::FromJSON(node);
  for (const Json& record : node["children"].Items()) {
    const Ref<IObject> object = RestoreChild(record);
    if (!object) continue;
    const Vector3 scale = record["scale"].ToVector3().value_or(object->LocalScale());
    // What was shrunk to fit may be too big for the drop that loading gives it.
    if (object->Parent() != this) {
      const Vector3 place = PlaceInside(object, scale.x);
      Hold(object);
      object->MoveTo(place, {}, true);
    }
    object->SetLocalScale(scale);
  }
}

Ref<IObject> IOContainer::OnPointerDown(Vector2 worldPoint, int pointerId) {
  const auto isTouched = [&](const auto& held) { return held && held->IsOverlapPoint(worldPoint); };
  if (isStatic || std::ranges::any_of(child, isTouched)) return {};
  return IObject::OnPointerDown(worldPoint, pointerId);
}

void IOBasket::Describe(engine::Schema<IOBasket>& schema) {
  schema.Field("obstructCollider", &IOBasket::obstructCollider);
}

void IOBasket::Init() {
  IOContainer::Init();
  id = ID::BASKET;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::SIMPLE, ID::BASKET, ID::TRASH});
}

bool IOBasket::OnObstructInteractee(Ref<IObject> interactee) {
  return Placing::RestOnRim(interactee, *this, obstructCollider);
}

}  // namespace zorpa
