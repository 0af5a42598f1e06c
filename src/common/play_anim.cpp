/*
 * Builds the state's name from a number; without an animator nothing happens.
 */
#include "common/play_anim.h"

#include "engine/animation/animator.h"

namespace zorpa {

void PlayAnim(Ref<engine::Animator> animator, int state) {
  if (animator) animator->Play("anim" + std::to_string(state));
}

}  // namespace zorpa
