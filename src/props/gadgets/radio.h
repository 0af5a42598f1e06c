#pragma once

#include <string>
#include <vector>
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "entities/simple.h"

namespace zorpa {

/// Each tap tunes to the next station, and after the last switches it off.
class IORadio : public IOSimple {
 public:
  static void Describe(engine::Schema<IORadio>& schema);

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  void KeepPlayerNearListener() const;

  std::vector<std::string> soundNames;  ///< The stations' sound keys. An empty one is silence.
  Ref<engine::Animator> animator;
  Ref<engine::ParticleSystem> particleEffect;
  Ref<engine::AudioSource> audioSource;  ///< On a child, as it keeps a depth of its own.

  int currentState = -1;
};

}  // namespace zorpa
