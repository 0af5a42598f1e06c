// Finding the entity that takes a released object.

#include <algorithm>

#include "app/scene_builder.h"
#include "common/layers.h"
#include "entities/combo_system.h"
#include "entities/ground.h"
#include "entities/interactive_system.h"
#include "entities/object.h"
#include "props/kitchen/merger.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

/// Of colliders at about one depth, such as things side by side on a shelf, the closest goes first.
void SortRunsByDistance(std::vector<Ref<engine::Collider>>& colliders, Vector3 from) {
  constexpr float kSameDepth = 0.07f;
  const auto place = [](const auto& collider) { return collider->GetNode()->Position(); };
  const auto isStep = [&](const auto& a, const auto& b) {
    return place(b).z - place(a).z >= kSameDepth;
  };
  const auto distance = [&](const auto& collider) { return glm::distance(place(collider), from); };
  for (auto first = colliders.begin(); first != colliders.end();) {
    auto end = std::adjacent_find(first, colliders.end(), isStep);
    // `adjacent_find` stops at the last member of the run, and the range needs the place after it.
    // With depths 1, 1.05 and 1.5 it stops at 1.05, which gives runs of two and one.
    if (end != colliders.end()) ++end;
    std::ranges::stable_sort(first, end, {}, distance);
    first = end;
  }
}

}  // namespace

std::vector<Ref<IEntity>> IObject::GetCastedInteractors() const {
  constexpr std::size_t kMaxColliders = 100;
  auto colliders = engine::CollidersOverlapping(*InteracteeCollider());
  // The cut comes before the sort, so it keeps the first hundred in the order the engine gave.
  if (colliders.size() > kMaxColliders) colliders.resize(kMaxColliders);
  SortRunsByDistance(colliders, Position());

  std::vector<Ref<IEntity>> entities;
  const Ref<InteractiveSystem> room = ISystem();
  for (const auto& collider : colliders) {
    const Ref<IEntity> entity = room->GetIEntityByInstanceId(collider->InstanceId());
    // Colliders that belong to no registered entity are dropped. So is anything below this object
    // in the node tree, which it would otherwise be offered to.
    if (entity && !entity->GetNode()->IsChildOf(GetNode())) entities.push_back(entity);
  }
  return entities;
}

void IObject::OnReleased() {
  // Done for static objects too, and ends the wait begun in `IObjectGeneratedFromPalette`.
  IsGeneratedFromPalette = false;
  if (isStatic) return;
  if (staysInPlace) return PlaceAt(Position());
  // `ReleaseAgain` sets the flag just before it calls here. Any other release finds it false and
  // starts the count of pushes afresh.
  if (!std::exchange(wasPushed, false)) timesPushed = 0;
  // The first choice is taken out before the drop, so a release nested inside it doesn't ask the
  // same holder again. The hover target is cleared only afterwards, because `ResolveDrop` reads
  // it.
  ResolveDrop(std::exchange(firstChoice, nullptr));
  hoverInteractor = nullptr;
}

void IObject::ReleaseOnto(Ref<IEntity> holder) {
  firstChoice = holder;
  OnReleased();
  // Needed when `OnReleased` returned without a drop, as for a static object. The holder would
  // otherwise be asked first at some later release.
  firstChoice = nullptr;
}

void IObject::ReleaseInPlace() {
  // A flag, not a direct call to `PlaceAt`, so that whatever overrides of `OnReleased` add still
  // happens.
  staysInPlace = true;
  OnReleased();
  staysInPlace = false;
}

bool IObject::RestsOnRoom() const {
  constexpr float kRounding = 0.01f;
  if (isStatic || parent || moveCoroutine || IsDragged()) return false;
  // `ModifiedPlacedPosition` is written when a move, fall or placing ends, so an object still
  // there hasn't been shifted since.
  if (isWallMount || glm::distance(Position(), ModifiedPlacedPosition) < kRounding) return true;
  // What rolls or drives comes to a halt by itself.
  const auto standsOn = [this](const Ref<engine::Collider>& collider) {
    const auto floor = ISystem()->GetIEntityByInstanceId(collider->InstanceId());
    return floor && floor->id == ID::GROUND;
  };
  // The ray starts just above the bottom edge and ends just below it. With the edge at 3 it runs
  // from 3.01 to 2.99, so small rounding on either side still meets the floor.
  const Vector2 foot{Position().x, Bottom() + kRounding};
  return std::ranges::any_of(engine::Raycast(foot, {0, -1}, 2 * kRounding, Layers::Interactable()),
                             standsOn, &engine::RayHit::collider);
}

void IObject::ReleaseAgain() {
  constexpr int kMaxPushes = 4;
  // Entities that push the object back and forth could go on for ever. Four pushes release it
  // again; the fifth goes on to `DropTo`, which asks no entity.
  if (++timesPushed <= kMaxPushes) {
    wasPushed = true;
    return OnReleased();
  }
  const Ref<IEMainGround> ground = ISystem()->mainGround;
  const float bottom = engine::Clamp(Bottom(), ground->Bottom(), ground->Top());
  DropTo(bottom, ground->GetZOrder(bottom) + (isFloorMount ? kFloorMountDepth : 0));
}

void IObject::ResolveDrop(Ref<IEntity> holder) {
  // A local copy, as the hooks called below may change the member. The hover is ended before the
  // target is asked to take the object.
  if (const Ref<IEntity> target = hoverInteractor) {
    OnHoverExit(target);
    if (OnHandleInteractor(target)) return ReportHandled(target);
  }
  // The holder must pass the filter like any other entity. If it refuses, the search goes on with
  // what lies under the object.
  if (holder && onReleaseFilter.IsMatch(holder->id) && OnHandleInteractor(holder)) {
    return ReportHandled(holder);
  }
  for (const Ref<IEntity>& entity : GetCastedInteractors()) {
    if (OfferTo(entity)) return;
  }
  if (const auto ground = ISystem()->mainGround) ground->OnHandleInteractee(this);
}

/// True when the drop ends at `interactor`.
bool IObject::OfferTo(Ref<IEntity> interactor) {
  // Only this test reads the filter. An entity outside it can still combine with the object,
  // obstruct it or merge with it, tried in that order.
  if (onReleaseFilter.IsMatch(interactor->id) && OnHandleInteractor(interactor)) {
    // An object that scooped the other one up has still to land itself.
    if (interactor->GetNode()->Parent() == GetNode()) return false;
    ReportHandled(interactor);
    return true;
  }
  const Ref<InteractiveSystem> room = ISystem();
  if (room->ComboSystem() && room->ComboSystem()->HandleCombination(this, interactor)) return true;
  if (interactor->OnObstructInteractee(this)) {
    engine::Log("{} obstructed By {}", Name(), interactor->DebugName());
    return true;
  }
  if (!room->mergerSystem || !room->mergerSystem->OnMergerSystem(this, interactor)) return false;
  ReportHandled(interactor);
  return true;
}

bool IObject::OnHandleInteractor(Ref<IEntity> interactor) {
  return interactor->OnHandleInteractee(this);
}

bool IObject::IsPlay() const { return !replaying && !SceneBuilder::IsSceneLoading(); }

void IObject::ReportHandled(Ref<IEntity> handler) const {
  // Loading releases everything, and none of that is the player's doing.
  if (IsPlay()) {
    AnalyticsManager::Builder(fmt::format("{}_{}", ISystem()->townMode, EventName::Interaction))
        .Add(ParameterName::Interaction,
             ChangeObjectName(Name()) + " interacted with " + GetParentName(handler))
        .Send();
  }
  engine::Log("{} handled By {}", Name(), handler->DebugName());
}

}  // namespace zorpa
