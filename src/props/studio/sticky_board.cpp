#include "props/studio/sticky_board.h"

#include "engine/scene/schema.h"
#include "entities/records.h"
#include "props/base/overhang.h"

namespace zorpa {

namespace {

constexpr float kPinnedDepth = 1;
/// Keeps a later sticker on top of the earlier ones for the finger too.
constexpr float kDepthPerSticker = 0.001f;

}  // namespace

void IOStickyBoard::Describe(engine::Schema<IOStickyBoard>& schema) {
  schema.Field("content", &IOStickyBoard::content);
}

bool IOStickyBoard::OnHandleInteractee(Ref<IObject> interactee) {
  if (!content) content = GetNode();
  interactee->SetParent(this, content);
  const Vector2 place = Vector2(interactee->Position()) - Overhang(interactee->Bounds(), Bounds());
  const float depth = kPinnedDepth + kDepthPerSticker * stickyObjectList.size();
  interactee->MoveTo({place, content->Position().z - depth});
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
