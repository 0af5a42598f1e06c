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

/// Gives the clips of its node's animator the action "PlaySound", which takes a sound key.
class ClipSounds : public engine::Component {
 public:
  static void Describe(engine::Schema<ClipSounds>& schema);

 private:
  /// Silent while a room loads, when every prop plays the clip of its saved state.
  void PlaySound(std::string key);
};

/// Runs its node's audio source for as long as the particle system there emits.
class EffectSound : public engine::Component {
 public:
  static void Describe(engine::Schema<EffectSound>& schema);

 private:
  void OnUpdate() override;
};

}  // namespace zorpa
