/*
 * Settles dropped objects on shelves and table tops. A drop is first tested for kind, and on a
 * shelf for position too; then its place is worked out in world space, and the object becomes a
 * child of the holder. Both holders keep `childrenList` sorted far to near and copy that order to
 * the sibling indices of the nodes. Depth must therefore be set before an object is adopted.
 * Removal takes the child off the list again.
 */
#include "entities/shelf.h"

#include "common/extensions.h"
#include "engine/scene/schema.h"
#include "entities/placing.h"
#include "props/furniture/wrappers.h"

namespace zorpa {
namespace {

/// Seats, cars and most furniture stay on the floor.
bool MayStandOnFurniture(Ref<IObject> object) {
  if (object->id == ID::CHAIR || object->id == ID::TOYCAR) return false;
  // For a wrapper its own flag decides alone. The advanced flag is read just for the rest, and an
  // object of neither type is let on.
  if (const auto wrapper = object.As<IOWrapper>()) return wrapper->handleByTable;
  const auto advanced = object.As<IOSimpleAdvanced>();
  return !advanced || advanced->isHandleByTable;
}

void AdoptInDepthOrder(Ref<IEntity> holder, std::vector<Ref<IObject>>& children,
                       Ref<IObject> object) {
  object->SetParent(holder);
  children.push_back(object);
  // Sorting reads the depth the object has now, so callers set it first. The farthest child then
  // gets sibling index 0.
  IObject::SortFarToNear(children);
  for (int index = 0; const Ref<IObject>& child : children) {
    child->GetNode()->SetSiblingIndex(index++);
  }
}

/// Takes the object in and moves it to `place`, a point of the world, in the holder's own space:
/// a thing still on its way then goes along with furniture that is carried off meanwhile.
void MoveOnto(Ref<IEntity> holder, std::vector<Ref<IObject>>& children, Ref<IObject> object,
              Vector3 place, LerpFunction move = {}) {
  // The depth comes at once, and the order of the children goes by it.
  object->SetPosition(Vector3Extension::SetZ(object->Position(), place.z));
  AdoptInDepthOrder(holder, children, object);
  // The conversion uses the holder's space, to match the parent set a line earlier.
  object->MoveTo(holder->GetNode()->InverseTransformPoint(place), std::move(move), true);
}

}  // namespace

void IEShelf::Describe(engine::Schema<IEShelf>& schema) {
  schema.Field("baseLine", &IEShelf::baseLine)
      .Field("keepInsideColliderArea", &IEShelf::keepInsideColliderArea)
      .Field("obstructCollider", &IEShelf::obstructCollider)
      .Field("boundaryOffset", &IEShelf::boundaryOffset);
}

// The position itself must lie between the edges, ends included, even on a shelf that slides
// objects inwards. Sliding therefore corrects overhang and never fetches an object from beside the
// shelf.
bool IEShelf::Accepts(Ref<IObject> object) const {
  if (!MayStandOnFurniture(object)) return false;
  if (ID::IsCharacter(object->id) && !handleCharacter) return false;
  if (object->Position().x < Left() || object->Position().x > Right()) return false;
  return !keepInsideColliderArea || !Placing::SticksOut(object, Bounds(), boundaryOffset);
}

bool IEShelf::OnHandleInteractee(Ref<IObject> interactee) {
  if (!Accepts(interactee)) return false;
  const float board = Position().y + baseLine;
  const float bottom = interactee->Bottom();
  Vector3 target = interactee->Position();
  if (keepInsideColliderArea) target.x = Placing::XInside(interactee, Bounds());
  if (bottom > board) {
    MoveOnto(this, childrenList, interactee,
             {target.x, interactee->PositionAfterSettingBottom(board).y, Position().z},
             LerpFunction::GetGroundHitFunction());
  } else {
    // At or below the board an object keeps its height, but is lifted to the shelf's lower edge if
    // it hangs under it. With the edge at 2 and the object's bottom at 1.5, `raised` is 2 and the
    // target goes up by 0.5.
    const float raised = std::max(bottom, Bottom());
    MoveOnto(this, childrenList, interactee,
             {target.x, target.y + raised - bottom, GetZOrder(raised)});
  }
  return true;
}

float IEShelf::GetZOrder(float bottom) const {
  // Depth grows evenly from StartZ() at the lower edge to StartZ() + depth at the board. With
  // height 4 and baseLine 1 the span is 3, so a bottom 1.5 above the edge gets half the depth. The
  // test below keeps a zero span out of the division.
  const float newHeight = height / 2 + baseLine;
  if (newHeight <= 0) return Position().z;
  return StartZ() + depth * (bottom - Bottom()) / newHeight;
}

bool IEShelf::OnObstructInteractee(Ref<IObject> interactee) {
  return Placing::RestOnRim(interactee, *this, obstructCollider);
}

void IEShelf::OnChildAttached(Ref<IEntity> child) { OnChildAdded.Raise(child.As<IObject>()); }

void IEShelf::OnChildRemoved(Ref<IEntity> child) {
  // Listeners are told while the child is still in `childrenList`.
  OnChildDetached.Raise(child.As<IObject>());
  std::erase(childrenList, child);
}

bool IETableTop::OnHandleInteractee(Ref<IObject> interactee) {
  if (interactee->id == ID::CHARACTER || !MayStandOnFurniture(interactee)) return false;
  const Vector3 position = interactee->Position();
  // What hangs below the top's lower edge is raised to it, and its depth is taken for that new
  // height. Anything else keeps its height and changes only in depth, before the adoption sorts by
  // it.
  if (const float lift = Bottom() - interactee->Bottom(); lift > 0) {
    MoveOnto(this, childrenList, interactee, {position.x, position.y + lift, GetZOrder(Bottom())});
  } else {
    interactee->PlaceAt(Vector3Extension::SetZ(position, GetZOrder(interactee->Bottom())));
    AdoptInDepthOrder(this, childrenList, interactee);
  }
  return true;
}

void IETableTop::OnChildRemoved(Ref<IEntity> child) { std::erase(childrenList, child); }

}  // namespace zorpa
