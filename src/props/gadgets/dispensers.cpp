/*
 * Makes new objects from random prefabs, in two ways. The spawner fills its slot at a tap and
 * remembers the item until OnChildRemoved frees the slot. The heap keeps nothing, and passes each
 * new object straight to the finger that touched it.
 */
#include "props/gadgets/dispensers.h"

#include "app/sound_manager.h"
#include "common/play_anim.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "props/base/spawning.h"

namespace zorpa {

void IOAnimatedObjectSpawner::Describe(engine::Schema<IOAnimatedObjectSpawner>& schema) {
  schema.Field("items", &IOAnimatedObjectSpawner::items)
      .Field("animator", &IOAnimatedObjectSpawner::animator)
      .Field("slot", &IOAnimatedObjectSpawner::slot)
      .Field("lerpTime", &IOAnimatedObjectSpawner::lerpTime)
      .Field("startPoint", &IOAnimatedObjectSpawner::startPoint)
      .Field("endPoint", &IOAnimatedObjectSpawner::endPoint)
      .Field("easeType", &IOAnimatedObjectSpawner::easeType);
}

bool IOAnimatedObjectSpawner::OnTap(Vector2, int) {
  // One item at a time: while the slot is full, the tap is still consumed but makes nothing.
  if (!_child) spawnObject(engine::Random::Pick(items));
  return true;
}

void IOAnimatedObjectSpawner::spawnObject(Ref<IObject> prefab) {
  _child = SpawnInRoom(*this, prefab, slot->Position());
  _child->SetParent(this, slot);
  _child->SetLocalRotation(engine::kNoRotation);
  // With an animator the clip moves the item, so the glide below is skipped.
  if (animator) return animator->Restart("anim1");
  _child->GetNode()->SetPosition(GetNode()->TransformPoint(startPoint));
  glide = engine::Tweens::Move(_child->GetNode(), GetNode()->TransformPoint(endPoint), lerpTime)
              .SetEase(easeType);
}

void IOAnimatedObjectSpawner::OnChildRemoved(Ref<IEntity>) {
  // An item taken during its glide would otherwise still be pulled towards the end point.
  glide.Kill();
  PlayAnim(animator, 0);
  _child = nullptr;
}

void IOInstantiate::Describe(engine::Schema<IOInstantiate>& schema) {
  schema.Field("Items", &IOInstantiate::Items)
      .Field("spawnSound", &IOInstantiate::spawnSound, ReadSoundKey);
}

void IOInstantiate::Init() {
  IOSimple::Init();
  isStatic = true;
}

Ref<IObject> IOInstantiate::OnPointerDown(Vector2 worldPoint, int pointerId) {
  PlaySound(spawnSound);
  // The new object receives the same touch, so one gesture both creates and drags it.
  return SpawnInRoom(*this, engine::Random::Pick(Items), {worldPoint, 0})
      ->OnPointerDown(worldPoint, pointerId);
}

}  // namespace zorpa
