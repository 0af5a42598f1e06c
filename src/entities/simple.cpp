/*
 * Gives the plain prop its identity, release targets, sprite and dump animation. Moving and
 * releasing run the base behaviour first, then hide or restore the build palette. Dumping replaces
 * a running move with a coroutine that ends by destroying the object.
 */
#include "entities/simple.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace zorpa {

void IOSimple::Describe(engine::Schema<IOSimple>& schema) {
  schema.Field("mergerID", &IOSimple::mergerID).Field("spriteRenderer", &IOSimple::spriteRenderer);
}

void IOSimple::Init() {
  IObject::Init();
  // Set after the base Init. Derived props do the same after this one, as IOStack does, so the
  // last id written stands.
  id = ID::SIMPLE;
  MergeId = mergerID;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::OBSTRUCTWALL, ID::GROUNDSURFACE,
                                  ID::CHARACTER_HAND, ID::BOUNDARIES, ID::BASKET, ID::CHAIR,
                                  ID::GIFTPACKINGAREA, ID::DUSTBIN, ID::TRASH});
  // A renderer on the object itself wins over the one from the scene data, which remains as the
  // fallback.
  if (const auto own = GetComponent<engine::SpriteRenderer>()) spriteRenderer = own;
}

void IOSimple::OnMoved(Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  HideBuildPaletteBeyond(Position().x);
}

void IOSimple::OnReleased() {
  IObject::OnReleased();
  RestoreBuildPalette();
}

bool IOSimple::OnDump() {
  if (ID::IsCharacterAsset(id)) return false;
  // Both routines set the position, so an older one left running would pull against the new
  // animation. A second dump starts the hop again from where the object is.
  dumpCoroutine.Stop();
  moveCoroutine.Stop();
  dumpCoroutine = Start(DumpAnimation());
  return true;
}

engine::Routine IOSimple::DumpAnimation() {
  constexpr float kRiseRate = 2.35f;
  constexpr float kSinkRate = 2.7f;
  constexpr float kPeakScale = 1.2f;
  constexpr float kLastScale = 0.12f;
  ToggleAllColliders(false);
  const Vector3 start = Position();
  // One number drives the whole pose: the eased hop above `start` and the scale between `lowScale`
  // and the peak. Rising, the scale goes from 1 to 1.2; sinking, from 1.2 to 0.12.
  const auto pose = [&](float height, float lowScale) {
    GetNode()->SetPosition(start + Vector3(0, engine::Evaluate(engine::Ease::OutCubic, height), 0));
    SetLocalScale(Vector3(engine::Lerp(lowScale, kPeakScale, height)));
  };
  float height = 0;
  while (height <= 1) {
    pose(height += engine::Time::kDelta * kRiseRate, 1);
    co_await engine::NextFrame();
  }
  // `height` carries on from the rise, so the two halves join without a jump.
  while (height >= 0) {
    pose(height -= engine::Time::kDelta * kSinkRate, kLastScale);
    co_await engine::NextFrame();
  }
  DestroySceneObject();
}

Ref<engine::Sprite> IOSimple::GetSprite() const {
  // On a template Init may not have run, so an empty field is made up for by a lookup.
  const auto renderer = spriteRenderer ? spriteRenderer : GetComponent<engine::SpriteRenderer>();
  return renderer ? renderer->GetSprite() : nullptr;
}

}  // namespace zorpa
