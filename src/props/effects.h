#pragma once

#include "common/vocabulary.h"

namespace engine {
class ParticleSystem;
}

namespace zorpa {

class InteractiveSystem;

/// Plays or stops an effect, which may be empty.
void SetPlaying(Ref<engine::ParticleSystem> effect, bool playing);

/// A copy of an effect's template under `parent`; empty without a template.
Ref<engine::ParticleSystem> AttachEffect(Ref<engine::ParticleSystem> original, Ref<Node> parent,
                                         Vector3 localPosition);

/// The puff with which one thing turns into another, if the room has one.
void PlayPoof(Ref<InteractiveSystem> room, Vector3 position, Ref<Node> parent = {});

}  // namespace zorpa
