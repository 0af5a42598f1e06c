/*
 * Starts, stops and copies particle effects, and ties sounds to animation clips and to emission.
 * AttachEffect and PlayPoof both instantiate a template, but only PlayPoof also starts its copy,
 * through SetPlaying. The two components need no calls from props: one relays sound keys, the
 * other compares its node's particles and audio on every update.
 */
#include "props/base/effects.h"

#include "app/scene_builder.h"
#include "app/sound_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "props/kitchen/merger.h"

namespace zorpa {

void SetPlaying(Ref<engine::ParticleSystem> effect, bool playing) {
  if (effect) playing ? effect->Play() : effect->Stop();
}

Ref<engine::ParticleSystem> AttachEffect(Ref<engine::ParticleSystem> original, Ref<Node> parent,
                                         Vector3 localPosition) {
  if (!original) return {};
  // The offset is in the parent's space, so it is converted before the copy is placed.
  return engine::Instantiate(original, parent->TransformPoint(localPosition), parent->Rotation(),
                             parent);
}

void PlayPoof(Ref<InteractiveSystem> room, Vector3 position, Ref<Node> parent) {
  const Ref<MergerScriptable> rules = room->mergerScriptable;
  if (!rules || !rules->poofParticle) return;
  const Ref<Node> poof =
      engine::Instantiate(rules->poofParticle, position, engine::kNoRotation, parent);
  SetPlaying(poof->GetComponent<engine::ParticleSystem>(), true);
}

void ClipSounds::Describe(engine::Schema<ClipSounds>& schema) {
  schema.Action("PlaySound", &ClipSounds::PlaySound);
}

void ClipSounds::PlaySound(std::string key) {
  // The qualifier matters: a bare PlaySound would find this method and call itself without end.
  if (!SceneBuilder::IsSceneLoading()) zorpa::PlaySound(key);
}

void EffectSound::Describe(engine::Schema<EffectSound>& schema) {
  schema.Requires<engine::ParticleSystem>().Requires<engine::AudioSource>();
}

void EffectSound::OnUpdate() {
  const auto source = GetComponent<engine::AudioSource>();
  const bool emitting = GetComponent<engine::ParticleSystem>()->IsEmitting();
  // Acts only when the two disagree, so a playing clip is not restarted every frame, while one
  // that runs out during emission starts again.
  if (emitting != source->IsPlaying()) emitting ? source->Play() : source->Stop();
}

}  // namespace zorpa
