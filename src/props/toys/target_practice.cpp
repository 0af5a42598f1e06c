/*
 * Answers a hit by playing animation 1 and the hit effect together; hitVfx must be set, since
 * GetHit dereferences it directly.
 */
#include "props/toys/target_practice.h"

#include "common/play_anim.h"
#include "engine/scene/schema.h"

namespace zorpa {

void IOTargetPractice::Describe(engine::Schema<IOTargetPractice>& schema) {
  schema.Field("animator", &IOTargetPractice::animator).Field("hitVfx", &IOTargetPractice::hitVfx);
}

void IOTargetPractice::GetHit() {
  PlayAnim(animator, 1);
  hitVfx->Play();
}

}  // namespace zorpa
