#include "entities/stack.h"

#include "engine/scene/schema.h"
#include "entities/placing.h"
#include "entities/records.h"

namespace zorpa {

void IOStack::Describe(engine::Schema<IOStack>& schema) {
  schema.Field("stackLine", &IOStack::stackLine).Field("stackCategory", &IOStack::stackCategory);
}

void IOStack::Init() {
  IOSimple::Init();
  id = ID::STACK;
  onReleaseFilter.AddInteractors({ID::STACK});
}

bool IOStack::OnHandleInteractee(Ref<IObject> interactee) {
  constexpr float kInFront = 0.05f;
  if (interactee == stackedChild) return true;
  if (!IsStacked && Placing::IsBelow(interactee, Bottom())) return false;
  if (parent && parent->id == ID::CHARACTER_HAND) return false;
  const auto item = interactee.As<IOStack>();
  if (item && item->id == ID::STACK && item->stackCategory != stackCategory) return false;
  if (stackedChild) return stackedChild->OnHandleInteractee(interactee);
  // A drop may have climbed here from below, but only one that goes onto this kind stays: loading
  // gives no other back to its holder, and a strawberry let onto a shirt came back loose.
  if (!item || !CanCarry(item) || !item->onReleaseFilter.IsMatch(id)) return false;

  const Vector3 base = Position();
  const float y = item->PositionAfterSettingBottom(base.y + stackLine).y;
  item->SetParent(this);
  // In this item's own space, so that the pile stays whole if it is lifted meanwhile.
  item->MoveTo(GetNode()->InverseTransformPoint({base.x, y, base.z - kInFront}), {}, true);
  item->SetLocalScale(VECTORONE);
  item->IsStacked = true;
  stackedChild = item;
  return true;
}

void IOStack::OnChildRemoved(Ref<IEntity> child) {
  IOSimple::OnChildRemoved(child);
  if (!stackedChild) return;
  stackedChild->IsStacked = false;
  stackedChild->SetLocalScale(VECTORONE);
  stackedChild = nullptr;
}

Json IOStack::ToJSON(Json node) {
  node = Records::OrNew(IOSimple::ToJSON(std::move(node)));
  if (stackedChild) node.Set("stacked child", stackedChild->ToJSON({}));
  return node;
}

void IOStack::FromJSON(const Json& node) {
  IOSimple::FromJSON(node);
  RestoreChild(node["stacked child"]);
}

}  // namespace zorpa
