/*
 * Shows a sculpture as one of a list of sprites, moved on by ChangeSprite and back by every second
 * tap. Each change goes through ShowStage, which keeps the index, the sprite and both colliders in
 * step, and the index is what gets saved.
 */
#include "props/studio/sculpture.h"

#include "common/extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/records.h"
#include "props/base/effects.h"

namespace zorpa {

void IOSculpture::Describe(engine::Schema<IOSculpture>& schema) {
  schema.Field("spritesToChange", &IOSculpture::spritesToChange)
      .Field("poofEffect", &IOSculpture::poofEffect)
      .Field("isCompletedAtStart", &IOSculpture::isCompletedAtStart);
}

void IOSculpture::Init() {
  IOSimple::Init();
  id = ID::SCULPTURE;
  if (isCompletedAtStart) ShowStage(LastStage());
}

bool IOSculpture::ChangeSprite() {
  if (currentIndex == LastStage()) return false;
  SetPlaying(poofEffect, true);
  ShowStage(currentIndex + 1);
  return true;
}

bool IOSculpture::OnTap(Vector2, int) {
  SetPlaying(poofEffect, true);
  if (++tapCount % 2 == 0) ShowStage(currentIndex - 1);
  return true;
}

void IOSculpture::ShowStage(int stage) {
  // The clamp lets callers pass a stage outside the list: at stage 0 an undo asks for -1 and gets
  // 0. The list needs at least one sprite, or at() throws.
  currentIndex = engine::Clamp(stage, 0, LastStage());
  const Ref<engine::Sprite> sprite = spritesToChange.at(currentIndex);
  spriteRenderer->SetSprite(sprite);
  ColliderExtension::ClampToSprite(MainCollider(), sprite);
  ColliderExtension::CopyFrom(TouchCollider(), MainCollider());
}

Json IOSculpture::ToJSON(Json node) {
  Json record = Records::OrNew(IOSimple::ToJSON(std::move(node)));
  record.Set("state", currentIndex);
  return record;
}

void IOSculpture::FromJSON(const Json& node) {
  if (!node.IsNull()) ShowStage(node["state"].AsInt());
}

}  // namespace zorpa
