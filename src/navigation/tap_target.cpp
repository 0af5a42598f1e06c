/*
 * Squashes a tapped piece of scenery and plays its sound, for subclasses to call from their tap
 * handlers.
 */
#include "navigation/tap_target.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/scene/schema.h"

namespace zorpa {

void TapTarget::Describe(engine::Schema<TapTarget>& schema) {
  schema.Field("tapSound", &TapTarget::tapSound);
}

void TapTarget::AnswerTap() const {
  constexpr Vector3 kSquash{0.08f, -0.1f, 0};
  constexpr float kSeconds = 0.35f;
  constexpr int kVibrato = 8;
  engine::Tweens::Kill(GetNode(), true);
  // The punch follows the node's own scale: at scale 2 it is 0.16 and -0.2.
  engine::Tweens::PunchScale(GetNode(), kSquash * LocalScale(), kSeconds, kVibrato);
  engine::Audio::PlayOneShot(tapSound);
}

}  // namespace zorpa
