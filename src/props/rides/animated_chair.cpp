/*
 * Plays one animation while the seat is taken and another once it is empty, and lets the occupant
 * ride on the moving part. The base chair handles each change first, and the parent and scale set
 * here then override its result.
 */
#include "props/rides/animated_chair.h"

#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"

namespace zorpa {

void IOAnimatedChair::Describe(engine::Schema<IOAnimatedChair>& schema) {
  schema.Field("parentTransform", &IOAnimatedChair::parentTransform);
}

void IOAnimatedChair::Init() {
  IOChair::Init();
  anim = GetComponent<engine::Animator>();
}

void IOAnimatedChair::OnObjectPlaced(Ref<IObject> object) {
  IOChair::OnObjectPlaced(object);
  // The moving part is optional. Without it the occupant keeps the parent and scale that IOChair
  // gave it, and only the animation changes.
  if (parentTransform) {
    object->GetNode()->SetParent(parentTransform);
    object->SetLocalScaleLerped(Vector3{scaleFactor});
  }
  PlayAnim(anim, 1);
}

void IOAnimatedChair::OnChildRemoved(Ref<IEntity> removed) {
  IOChair::OnChildRemoved(removed);
  PlayAnim(anim, 0);
  if (const Ref<IObject> object = removed.As<IObject>()) {
    // Undoes the turn and the scale that the occupant may have taken on while it hung under the
    // moving part.
    object->SetLocalRotation(engine::kNoRotation);
    object->SetLocalScaleLerped(VECTORONE);
  }
}

}  // namespace zorpa
