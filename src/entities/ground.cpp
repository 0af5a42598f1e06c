/*
 * Gives dropped objects their place and depth on flat tops, floors and counters. A surface adopts
 * the object and moves it to its resting place, whereas a floor keeps it where it was dropped and
 * turns the height of its bottom edge into a z. The main floor refuses nothing and pulls strays
 * back within the limits of the room. Init has to run before the first drop, since the floors size
 * their collider there and the main floor reads its limits.
 */
#include "entities/ground.h"

#include "common/extensions.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/placing.h"
#include "entities/records.h"
#include "props/furniture/wrappers.h"

namespace zorpa {
namespace {

/// An object from above lands with a bounce; one from lower down is lifted on.
LerpFunction MoveOnto(const IEntity& surface, Ref<IObject> object) {
  return object->Bottom() < surface.Top() ? LerpFunction{} : LerpFunction::GetGroundHitFunction();
}

/// Keeps the newest child in front.
void SpreadChildren(Ref<Node> surface) {
  constexpr float kGap = 0.0001f;
  // With three children the first moves back by 0.0002, the second by 0.0001 and the last not at
  // all, so the target already given to the last one still holds. The step is added to the z a
  // child has, so earlier children go further back with each drop.
  int placesBack = surface->ChildCount();
  for (const Ref<Node>& child : surface->Children()) {
    child->SetPosition(child->Position() + Vector3(0, 0, float(--placesBack) * kGap));
  }
}

}  // namespace

void IEGroundSurface::Describe(engine::Schema<IEGroundSurface>& schema) {
  schema.Field("localY", &IEGroundSurface::localY)
      .Field("localZ", &IEGroundSurface::localZ)
      .Field("handleCharacter", &IEGroundSurface::handleCharacter);
}

void IEGroundSurface::Init() { id = ID::GROUNDSURFACE; }

Vector3 IEGroundSurface::RestingPlace(Ref<IObject> object) const {
  const Vector3 world = object->PositionAfterSettingBottom(Top() + localY);
  // The depth is set after the conversion because localZ is in the surface's own space, whereas
  // Top() + localY is a height in the world.
  return Vector3Extension::SetZ(GetNode()->InverseTransformPoint(world), localZ);
}

bool IEGroundSurface::OnHandleInteractee(Ref<IObject> interactee) {
  if (Placing::IsBelow(interactee, Bottom())) return false;
  if (!handleCharacter && interactee->id == ID::CHARACTER) return false;
  // The target is in this node's space, so the object has to become its child before it moves.
  // Both refusals come earlier and leave the object untouched.
  interactee->SetParent(this);
  interactee->MoveTo(RestingPlace(interactee), MoveOnto(*this, interactee), true);
  SpreadChildren(GetNode());
  return true;
}

bool IEGroundSurface::OnHandleInteracteeFromTop(Ref<IObject> interactee, Vector3) {
  return OnHandleInteractee(interactee);
}

Json IEGroundSurface::ToJSON(Json node) {
  auto objects = Utilities::GetImmediateIEntities<IObject>(GetNode());
  std::erase_if(objects, [](const auto& object) { return ID::IsCharacter(object->id); });
  node.Set("name", Name());
  node.Set("children", Records::Of(objects));
  return node;
}

void IEGroundSurface::FromJSON(const Json& node) {
  for (const Json& record : node["children"].Items()) {
    // In play mode furniture is static, so its release does not bring it here.
    const auto wrapper = RestoreChild(record).As<IOWrapper>();
    if (wrapper && wrapper->handleByTable && !wrapper->Parent()) OnHandleInteractee(wrapper);
  }
}

void IEGround::Describe(engine::Schema<IEGround>& schema) {
  schema.Field("width", &IEGround::width)
      .Field("height", &IEGround::height)
      .Field("depth", &IEGround::depth);
}

void IEGround::Init() {
  id = ID::GROUND;
  // This must read the height before SetSize replaces it: a collider 8 high with a depth of 0 and
  // a height of 50 gives a depth of 8, not 50.
  if (depth <= 0) depth = Height();
  MainCollider()->SetSize({width, height});
  MainCollider()->SetOffset({0, 0});
}

float IEGround::GetZOrder(float bottom) const {
  // With a depth of 20 and a height of 10, an object standing 5 above the bottom edge gets
  // StartZ() + 10, halfway back. The height must not be 0.
  return StartZ() + depth * (bottom - Bottom()) / height;
}

float IEGround::ZOrderOf(Ref<IObject> object) const {
  return GetZOrder(object->Bottom()) + (object->isFloorMount ? IObject::kFloorMountDepth : 0);
}

bool IEGround::OnHandleInteractee(Ref<IObject> interactee) {
  if (Placing::IsBelow(interactee, Bottom())) return false;
  interactee->PlaceAt(Vector3Extension::SetZ(interactee->Position(), ZOrderOf(interactee)));
  return true;
}

void IEMainGround::Init() {
  IEGround::Init();
  const Ref<InteractiveSystem> room = ISystem();
  const Rect extent = room->GetComponent<engine::BoxCollider>()->Bounds();
  leftLimit = extent.min.x;
  rightLimit = extent.max.x;
  const std::vector<float>& levels = room->multilevelCameraTracks;
  // The first camera track is taken as the lowest, so the list has to start with it. A camera at 0
  // with an orthographic size of 5 puts the limit at -5.
  const float lowestView =
      levels.size() > 1 ? levels.front() : room->Camera()->GetNode()->Position().y;
  bottomLimit = lowestView - room->Camera()->OrthographicSize();
}

bool IEMainGround::OnHandleInteractee(Ref<IObject> interactee) {
  constexpr float kPullStep = 0.1f;
  interactee->PlaceAt(Vector3Extension::SetZ(interactee->Position(), ZOrderOf(interactee)));

  const bool wasPlacedOutsideScene = Placing::IsBelow(interactee, bottomLimit);
  Vector3 target = wasPlacedOutsideScene ? interactee->PositionAfterSettingBottom(bottomLimit)
                                         : interactee->Position();
  // An object that sticks out on both sides is aligned with the left, which is tested first. With
  // a limit of -10 and a width of 4, the node goes to -8.
  if (interactee->Left() < leftLimit) {
    target.x = leftLimit + interactee->Width() / 2;
  } else if (interactee->Right() > rightLimit) {
    target.x = rightLimit - interactee->Width() / 2;
  }
  // Exact comparison works here, since the target is a plain copy of the position unless one of
  // the steps above changed it.
  if (target == interactee->Position()) return true;

  LerpFunction pull = LerpFunction::GetLerpFunction(engine::Easing::InBack, kPullStep);
  // Lifting the object changes its bottom edge and with it the depth it should have, so it is
  // released again on arrival. A sideways pull keeps the height and needs no second release.
  if (wasPlacedOutsideScene) pull.OnFinish.push_back(OnReachingNewPosition);
  interactee->MoveTo(target, pull);
  return true;
}

float IEMainGround::GetZOrder(float bottom) const {
  const Ref<InteractiveSystem> room = ISystem();
  // Takes off the distance between the two storeys. If the upper one starts at 12 and the lowest
  // at 0, an object at 13 gets the same z as one at 1.
  return IEGround::GetZOrder(bottom - (room->StoreyBottom(bottom) - room->StoreyBottom(Bottom())));
}

void IEMainGround::OnReachingNewPosition(Ref<IObject> object) { object->ReleaseAgain(); }

void IECounterStandingSurface::Describe(engine::Schema<IECounterStandingSurface>& schema) {
  schema.Field("xPos", &IECounterStandingSurface::xPos)
      .Field("scaleFactor", &IECounterStandingSurface::scaleFactor)
      .Field("handleSingleCharacterOnly", &IECounterStandingSurface::handleSingleCharacterOnly);
}

void IECounterStandingSurface::Init() { id = ID::COUNTER_SURFACE; }

bool IECounterStandingSurface::OnHandleInteractee(Ref<IObject> interactee) {
  constexpr float kNearest = -0.01f;
  constexpr float kFarthest = 0.1f;
  if (Placing::IsBelow(interactee, Bottom())) return false;
  // The occupant itself may be dropped here again.
  if (handleSingleCharacterOnly && child && child != interactee) return false;
  interactee->SetParent(this);
  // Set after SetParent, which clears it through OnChildRemoved when the occupant is dropped on
  // its own place again. The scale must also be set before RestingPlace, which measures the
  // object.
  child = interactee;
  interactee->SetLocalScale({scaleFactor, scaleFactor, 1});
  const Vector3 place{xPos, RestingPlace(interactee).y,
                      localZ + engine::Random::Range(kNearest, kFarthest)};
  const auto arrive = [self = Ref(this)](Ref<IObject> object) {
    if (self) self->OnCharacterAttached.Raise(object);
  };
  interactee->MoveTo(place, MoveOnto(*this, interactee).Then(arrive), true);
  return true;
}

void IECounterStandingSurface::OnChildRemoved(Ref<IEntity> removed) {
  child = nullptr;
  const auto object = removed.As<IObject>();
  // Listeners are told even when what left is no IObject, and then receive an empty reference.
  OnCharacterRemoved.Raise(object);
  if (object) object->SetLocalScaleLerped(VECTORONE);
}

}  // namespace zorpa
