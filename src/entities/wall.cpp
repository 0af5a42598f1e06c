/*
 * Decides where an object dropped against a wall, table, partition or blocked area comes to rest.
 * A handler returns false to refuse the drop and true once it has placed the object or set it
 * moving. Plain walls hang wall mounts, start balls and search downwards for a seat, surface or
 * garment before using the floor. Slanted walls and partitions work out their edge from two points
 * and take depth from the main ground. Smaller z is nearer the viewer, so depth is subtracted to
 * bring things forward.
 */
#include "entities/wall.h"

#include "common/extensions.h"
#include "common/layers.h"
#include "engine/scene/schema.h"
#include "entities/chair.h"
#include "entities/interactive_system.h"
#include "entities/placing.h"
#include "entities/records.h"
#include "entities/scrolling_object.h"
#include "entities/shelf.h"
#include "entities/stack.h"
#include "props/furniture/wrappers.h"
#include "props/toys/ball.h"

namespace zorpa {
namespace {

using Placing::IsBelow;
using Vector3Extension::SetX;
using Vector3Extension::SetY;
using Vector3Extension::SetZ;

/// The gap left between an object and what it stands against.
constexpr float kClearance = 0.05f;

void SizeBox(const IEntity& wall, Vector2 size) {
  // With no offset the box is centred on the node, so half of the size lies on each side of it.
  wall.MainCollider()->SetSize(size);
  wall.MainCollider()->SetOffset({0, 0});
}

bool LandsOnSurface(Ref<IObject> object, Ref<IEntity> entity, Vector2 point) {
  const auto surface = entity.As<IEGroundSurface>();
  // The surface is asked last, since a yes means it has already taken the object. Plain ground is
  // passed over here, as the wall places objects on the floor itself.
  if (!surface || surface->id == ID::GROUND || !object->onReleaseFilter.IsMatch(surface->id) ||
      !surface->OnHandleInteracteeFromTop(object, {point, 0})) {
    return false;
  }
  engine::Log("{} handled by {}", object->Name(), surface->Name());
  return true;
}

bool LandsOnGarment(Ref<IObject> object, Ref<IEntity> entity) {
  // Only the lowest garment of a pile is asked. IOStack hands the drop up to the top one, so
  // asking a stacked garment as well would be redundant.
  const auto garment = entity.As<IOStack>();
  return object->id == ID::BODY_WEAR && garment && garment->id == ID::BODY_WEAR &&
         !garment->IsStacked && garment->OnHandleInteractee(object);
}

/// A child who falls past a free seat sits down on it.
bool SitsOn(Ref<IObject> object, Ref<IEntity> entity) {
  // The object's own handler comes last, because accepting the seat is what ends the search.
  if (!ID::IsCharacter(object->id) || !entity.As<IOChair>() ||
      !object->onReleaseFilter.IsMatch(entity->id) || !object->OnHandleInteractor(entity)) {
    return false;
  }
  engine::Log("{} handled by {}", object->Name(), entity->Name());
  return true;
}

/// `entity` is furniture that would hide most of the object at the foot of the wall.
bool WouldHide(Ref<IEntity> entity, Ref<IObject> object, float wallBottom) {
  // The covered part is the furniture's top minus the wall's foot, and it must exceed half of the
  // object. With the foot at 0 and the top at 1.5, an object 2 high is hidden and one 3 high is
  // not. Furniture is never counted as hidden.
  return entity.As<IOWrapper>() && !object.As<IOWrapper>() && entity->Bottom() < wallBottom &&
         entity->Top() > wallBottom && object->Height() < 2 * (entity->Top() - wallBottom);
}

}  // namespace

void IEWall::Describe(engine::Schema<IEWall>& schema) {
  schema.Field("width", &IEWall::width)
      .Field("height", &IEWall::height)
      .Field("depth", &IEWall::depth);
}

void IEWall::Init() {
  id = ID::WALL;
  SizeBox(*this, {width, height});
}

bool IEWall::OnHandleInteractee(Ref<IObject> interactee) {
  constexpr float kHangingShare = 0.25f;
  if (IsBelow(interactee, Bottom())) return false;
  if (interactee->isWallMount) {
    // Wall mounts keep their x and y and come forward by a quarter of the depth: at z 5 with depth
    // 2 they hang at 4.5.
    interactee->PlaceAt(SetZ(interactee->Position(), Position().z - kHangingShare * depth));
    return true;
  }
  if (const auto ball = interactee.As<IOBall>()) {
    // Balls leave here before the search below, and so roll by their own simulation instead of
    // landing on furniture.
    ball->SetUpSimulation(Bottom(), FootZ(), 0, 0);
    return true;
  }
  return HandleGroundBelow(interactee);
}

bool IEWall::HandleGroundBelow(Ref<IObject> interactee) {
  constexpr std::size_t kMaxHits = 25;
  // The furniture of the storey below must not catch what falls on this one.
  const Vector2 from = interactee->Position();
  const float reach = from.y - ISystem()->StoreyBottom(Bottom());
  auto hits = engine::Raycast(from, {0, -1}, reach, Layers::Interactable());
  if (hits.size() > kMaxHits) hits.resize(kMaxHits);

  float bottom = Bottom();
  float z = FootZ();
  // The furniture in front of which the object will stand, of which only the seats are in reach.
  Ref<IEntity> before;
  for (const engine::RayHit& hit : hits) {
    const Ref<IEntity> entity = ISystem()->GetIEntityByInstanceId(hit.collider->InstanceId());
    // The ray starts inside the object, so its own parts can be hit and must not catch it.
    if (!entity || entity->GetNode()->IsChildOf(interactee->GetNode())) continue;
    // Once covering furniture is found, only what belongs to it still counts, and of that only a
    // seat. A surface farther down can no longer take the object.
    if (before && !entity->GetNode()->IsChildOf(before->GetNode())) continue;
    if (SitsOn(interactee, entity)) return true;
    if (before) continue;
    if (LandsOnSurface(interactee, entity, hit.point) || LandsOnGarment(interactee, entity)) {
      return true;
    }
    if (WouldHide(entity, interactee, bottom)) {
      // The object is to stand in front of the furniture, level with its foot. With that foot at
      // -1 and z 3, it goes to -1 at z 2.95. Only the first such furniture is used, as `before` is
      // then set.
      bottom = entity->Bottom();
      z = entity->Position().z - kClearance;
      before = entity;
    }
  }
  if (interactee->isFloorMount) {
    // Floor mounts lie below the line, so their top meets it; everything else stands on it with
    // its bottom.
    interactee->DropTopToInteractorBottom(bottom);
  } else {
    interactee->DropTo(bottom, z);
  }
  return true;
}

bool IEWallOnly::OnHandleInteractee(Ref<IObject> interactee) {
  // Wall mounts do not hang here but drop to the foot of the wall. A drop from below goes to the
  // base class, which refuses it.
  if (!interactee->isWallMount || IsBelow(interactee, Bottom())) {
    return IEWall::OnHandleInteractee(interactee);
  }
  interactee->DropTo(Bottom(), FootZ());
  return true;
}

void IEObstructWall::Init() {
  IEWall::Init();
  // Overwrites the id that the base Init has just set, so the order matters.
  id = ID::OBSTRUCTWALL;
}

void IETable::Describe(engine::Schema<IETable>& schema) {
  schema.Field("tableHalf", &IETable::tableHalf);
}

void IETable::Init() {
  IEWall::Init();
  // The tops are separate entities and need the table's system before they handle drops.
  for (const auto& top : GetComponentsInChildren<IETableTop>()) top->SetISystem(ISystem());
}

bool IETable::OnHandleInteractee(Ref<IObject> interactee) {
  constexpr float kUnderside = 0.5f;
  const auto wrapper = interactee.As<IOWrapper>();
  if (wrapper && !wrapper->handleByTable) return false;
  const float underside = Position().y + tableHalf - kUnderside;
  // Only what is let go between the feet and the underside falls to the floor under the table.
  // With y 1, tableHalf 1 and Bottom() 0 the underside is 1.5: a bottom at 0.8 drops to 0, while
  // one at 1.6 is refused.
  if (interactee->Bottom() >= underside || interactee->Bottom() <= Bottom()) return false;
  interactee->MoveTo(SetZ(interactee->PositionAfterSettingBottom(Bottom()), FootZ()),
                     LerpFunction::GetGroundHitFunction());
  return true;
}

Json IETable::ToJSON(Json) {
  return Json::Object({{"name", Name()}, {"children", Records::Of(OwnTops())}});
}

void IETable::FromJSON(const Json& node) {
  // Entries are matched by position, not by name: the third top reads children[2]. OwnTops() must
  // therefore give the same order as when the table was saved.
  for (int index = 0; const Ref<IETableTop>& top : OwnTops()) {
    top->SetISystem(ISystem());
    top->FromJSON(node["children"][index++]);
  }
}

/// Without those of a small table that stands on this one, which saves its own.
std::vector<Ref<IETableTop>> IETable::OwnTops() const {
  auto tops = GetComponentsInChildren<IETableTop>();
  // A top belongs to this table when both have the same nearest IObject above them.
  const auto owner = GetComponentInParent<IObject>();
  std::erase_if(tops, [&](const Ref<IETableTop>& top) {
    return top->GetComponentInParent<IObject>() != owner;
  });
  return tops;
}

void SideWall::Describe(engine::Schema<SideWall>& schema) {
  schema.Field("wallDirection", &SideWall::wallDirection)
      .Field("point1", &SideWall::point1)
      .Field("point2", &SideWall::point2)
      .Field("isExtremeLeftWall", &SideWall::isExtremeLeftWall)
      .Field("isExtremeRightWall", &SideWall::isExtremeRightWall);
}

float SideWall::GetYOnSideWall(float x) const {
  // The result is a rise above point1, not a world height, which is why the caller adds Bottom().
  // From (0, 0) to (4, 2), x 1 is a quarter of the way and gives 0.5.
  return engine::InverseLerp(point1.x, point2.x, x) * (point2.y - point1.y);
}

bool SideWall::OnHandleInteractee(Ref<IObject> interactee) {
  if (IsBelow(interactee, Bottom())) return false;
  Vector3 target = interactee->Position();
  // Only the room's outermost walls push objects back in. Should both sides apply, the right one
  // overwrites the left.
  if (isExtremeLeftWall && interactee->Left() < Left()) {
    target = interactee->PositionAfterSettingLeft(Left());
  }
  if (isExtremeRightWall && interactee->Right() > Right()) {
    target = interactee->PositionAfterSettingRight(Right());
  }
  const bool facesRight = wallDirection == WallDirection::RIGHTFACING;
  // Measured at the edge that faces the wall: the left one when the wall faces right.
  const float line =
      Bottom() + GetYOnSideWall(facesRight ? interactee->Left() : interactee->Right());
  // Objects above the slanted line come down to just over it; lower ones keep their height. The
  // depth below is taken for whichever is lower, the line or the object's bottom.
  if (interactee->Bottom() > line) {
    target.y = interactee->PositionAfterSettingBottom(line).y + kClearance;
  }
  target.z = ISystem()->mainGround->GetZOrder(std::min(line, interactee->Bottom()));
  interactee->MoveTo(target);
  return true;
}

void IEWallPartition::Describe(engine::Schema<IEWallPartition>& schema) {
  schema.Field("wallDirection", &IEWallPartition::wallDirection)
      .Field("point1", &IEWallPartition::point1)
      .Field("point2", &IEWallPartition::point2)
      .Field("leftPartition", &IEWallPartition::leftPartition)
      .Field("rightPartition", &IEWallPartition::rightPartition);
}

float IEWallPartition::GetXOnSideWall(float bottom) const {
  // An offset like GetYOnSideWall's, but sideways for a given height. From (0, 0) to (1, 4), a
  // bottom at 1 gives 0.25.
  return engine::InverseLerp(point1.y, point2.y, bottom) * (point2.x - point1.x);
}

bool IEWallPartition::OnHandleInteractee(Ref<IObject> interactee) {
  if (IsBelow(interactee, Bottom())) return false;
  const Vector3 position = interactee->Position();
  // The object leaves on the side where its position already is; dead centre counts as left.
  const bool onRight = position.x > Position().x;
  const float pushedX = onRight ? interactee->PositionAfterSettingLeft(Right() + kClearance).x
                                : interactee->PositionAfterSettingRight(Left() - kClearance).x;
  const auto facing = onRight ? WallDirection::RIGHTFACING : WallDirection::LEFTFACING;

  // With Right() at 1 and an object from 0.4 to 2, the push is 0.65 and the right edge would reach
  // 2.65. A neighbour starting at 2.5 leaves no room, so the object drops to the foot at its
  // present x.
  if (ReachesNeighbour(interactee, pushedX - position.x, onRight)) {
    interactee->DropTo(Bottom(), ISystem()->mainGround->GetZOrder(Bottom()));
  } else if (wallDirection == facing && interactee->Bottom() < point2.y) {
    StandBesideFoot(interactee, onRight);
  } else {
    // With room to spare the object slides clear at its own height, and OnCharacterMoved follows
    // the slide.
    interactee->MoveTo(SetX(position, pushedX), LerpFunction::Slide().Then(OnCharacterMoved));
  }
  return true;
}

bool IEWallPartition::ReachesNeighbour(Ref<IObject> object, float push, bool onRight) const {
  // A side without a neighbour never blocks, and merely touching one does.
  return onRight ? rightPartition && object->Right() + push >= rightPartition->Left()
                 : leftPartition && object->Left() + push <= leftPartition->Right();
}

void IEWallPartition::StandBesideFoot(Ref<IObject> object, bool onRight) const {
  const float foot = (onRight ? Left() : Right()) + GetXOnSideWall(object->Bottom());
  Vector3 target = object->Position();
  // An object already clear of the slanted foot keeps its x and only gets its depth.
  if (onRight && object->Left() < foot) {
    target = object->PositionAfterSettingLeft(foot + kClearance);
  } else if (!onRight && object->Right() > foot) {
    target = object->PositionAfterSettingRight(foot - kClearance);
  }
  object->MoveTo(SetZ(target, ISystem()->mainGround->GetZOrder(object->Bottom())));
}

void IEObstructArea::Describe(engine::Schema<IEObstructArea>& schema) {
  schema.Field("handleLeft", &IEObstructArea::handleLeft)
      .Field("handleRight", &IEObstructArea::handleRight)
      .Field("handleTop", &IEObstructArea::handleTop)
      .Field("handleBottom", &IEObstructArea::handleBottom);
}

bool IEObstructArea::OnHandleInteractee(Ref<IObject> interactee) {
  if (!interactee.As<IOWrapper>() || IsBelow(interactee, Bottom())) return false;
  interactee->MoveTo(Distance(interactee), LerpFunction::Slide().Then(OnInteracteeMove));
  return true;
}

Vector3 IEObstructArea::Distance(Ref<IObject> interactee) const {
  constexpr float kGap = 1;
  constexpr float kClosed = std::numeric_limits<float>::infinity();
  const Vector3 p = interactee->Position();
  // Each open side gives the distance from the object's position to that edge, and the nearest
  // wins. Infinity keeps a closed side from being nearest. The comparisons are strict, so a tie
  // falls to the later side.
  const float left = handleLeft ? p.x - Left() : kClosed;
  const float right = handleRight ? Right() - p.x : kClosed;
  const float top = handleTop ? Top() - p.y : kClosed;
  const float bottom = handleBottom ? p.y - Bottom() : kClosed;
  if (left < std::min({right, top, bottom})) {
    // The whole object must clear the edge, so its reach beyond its position is added. With Left()
    // at 0, position 3 and right edge 4, x becomes 0 - 1 - 1 = -2 and the right edge ends at -1.
    return SetX(p, Left() - (interactee->Right() - p.x) - kGap);
  }
  if (right < std::min(top, bottom)) return SetX(p, Right() + (p.x - interactee->Left()) + kGap);
  if (top < bottom) return SetY(p, Top() + (interactee->Top() - p.y) + kGap);
  return SetY(p, Bottom() - (p.y - interactee->Bottom()) - kGap);
}

void IOObstructTouchWall::Describe(engine::Schema<IOObstructTouchWall>& schema) {
  schema.Field("width", &IOObstructTouchWall::width)
      .Field("height", &IOObstructTouchWall::height)
      .Field("depth", &IOObstructTouchWall::depth);
}

void IOObstructTouchWall::Init() {
  isStatic = true;
  id = ID::WALL;
  SizeBox(*this, {width, height});
}

bool IOObstructTouchWall::OnHandleInteractee(Ref<IObject> interactee) {
  // Balls are refused, unlike on IEWall, which starts their simulation.
  if (IsBelow(interactee, Bottom()) || interactee.As<IOBall>()) return false;
  interactee->DropTo(Bottom(), Position().z - depth);
  return true;
}

Ref<IObject> IOObstructTouchWall::OnPointerDown(Vector2 worldPoint, int pointerId) {
  // Down, drag and up all go to the scrolling listener, so a finger on this wall is handled there
  // for its whole gesture.
  return ISystem()->scrollingListner->OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOObstructTouchWall::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  return ISystem()->scrollingListner->OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> IOObstructTouchWall::OnPointerUp(Vector2 worldPoint, int pointerId) {
  return ISystem()->scrollingListner->OnPointerUp(worldPoint, pointerId);
}

}  // namespace zorpa
