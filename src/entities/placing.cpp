#include "entities/placing.h"

#include "props/furniture/wrappers.h"

namespace zorpa {

bool Placing::IsBelow(Ref<IObject> object, float line) {
  constexpr float kRounding = 1e-3f;
  return object->Bottom() < line - kRounding;
}

bool Placing::SticksOut(Ref<IObject> object, Rect area, float margin) {
  constexpr float kShareBelow = 0.7f;
  return object->Left() < area.min.x - margin || object->Right() > area.max.x + margin ||
         object->Bottom() < area.min.y - kShareBelow * margin;
}

float Placing::XInside(Ref<IObject> object, Rect area, float scale) {
  const float fromLeft = object->PositionAfterSettingLeft(area.min.x, scale).x;
  const float fromRight = object->PositionAfterSettingRight(area.max.x, scale).x;
  // What is wider than the area sticks out as far at one side as at the other, so that it is let
  // stay there when it comes back.
  if (fromLeft > fromRight) return (fromLeft + fromRight) / 2;
  if (object->Left() < area.min.x) return fromLeft;
  if (object->Right() > area.max.x) return fromRight;
  return object->Position().x;
}

bool Placing::RestOnRim(Ref<IObject> object, const IEntity& holder, Ref<engine::BoxCollider> rim) {
  constexpr float kInFront = 0.1f;
  if (!rim || IsBelow(object, holder.Bottom())) return false;
  if (object.As<IOWrapper>() || object->id == ID::TOYCAR) return false;
  object->DropTo(rim->Bounds().min.y, rim->GetNode()->Position().z - kInFront);
  return true;
}

void Placing::Replace(Ref<IEntity> interactee, Ref<IEntity> interactor, Ref<IObject> product,
                      const std::function<void(Ref<IEntity>)>& dispose) {
  const Ref<IEntity> holder = interactor->Parent();
  std::vector<Ref<IObject>> riders;
  for (const Ref<IEntity>& input : {interactee, interactor}) {
    input->SetParent({});
    for (const Ref<IObject>& object : input->GetComponentsInChildren<IObject>()) {
      if (object->Parent() != input) continue;
      object->SetParent({});
      riders.push_back(object);
    }
    dispose(input);
  }
  // Loose, it stays where its partner was, as it does when the room is loaded again.
  if (holder && product) {
    product->ReleaseOnto(holder);
  } else if (product) {
    product->ReleaseInPlace();
  }
  for (const Ref<IObject>& rider : riders) rider->OnReleased();
}

}  // namespace zorpa
