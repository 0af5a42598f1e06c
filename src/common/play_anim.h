#pragma once

#include "common/vocabulary.h"

namespace engine {
class Animator;
}

namespace zorpa {

/// Plays the state "anim" + `state`: 0 is at rest, closed or off. `animator` may be empty.
void PlayAnim(Ref<engine::Animator> animator, int state);

}  // namespace zorpa
