/*
 * Makes the animation classes known to the engine through a single call to `Register`.
 */
#include "engine/animation/register_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/schema.h"

namespace engine {

void RegisterAnimationClasses() { Register<Animator, AnimatorController, ParticleSystem>(); }

}  // namespace engine
