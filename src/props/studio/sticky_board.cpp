#include "props/studio/sticky_board.h"

#include "engine/scene/schema.h"
#include "entities/records.h"
#include "props/base/overhang.h"

namespace zorpa {

namespace {

constexpr float kPinnedDepth = 1;

}  // namespace

void IOStickyBoard::Describe(engine::Schema<IOStickyBoard>& schema) {
  schema.Field("content", &IOStickyBoard::content);
}

bool IOStickyBoard::OnHandleInteractee(Ref<IObject> interactee) {
  if (!content) content = GetNode();
  interactee->SetParent(this, content);
  // It catches what is let go anywhere over it, and pins it on the cork, where it is touched.
  const Rect cork = TouchCollider()->Bounds();
  const Vector2 place = Vector2(interactee->Position()) - Overhang(interactee->Bounds(), cork);
  interactee->MoveTo({place, content->Position().z - kPinnedDepth});
  // What was binned or merged away is gone without being taken off.
  std::erase(stickyObjectList, nullptr);
  stickyObjectList.push_back(interactee);
  return true;
}

Json IOStickyBoard::ToJSON(Json node) {
  Json record = Records::OrNew(IObject::ToJSON(std::move(node)));
  record.Set("name", Name());
  record.Set("children", Records::Of(stickyObjectList));
  return record;
}

void IOStickyObject::Init() {
  IOSimple::Init();
  id = ID::STICKYOBJECT;
  onReleaseFilter.AddInteractors({ID::STICKYBOARD});
}

}  // namespace zorpa
