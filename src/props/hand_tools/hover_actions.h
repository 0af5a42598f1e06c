#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "props/hand_tools/hover.h"
#include "props/hand_tools/hover_data.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace zorpa {

/// Plays "anim1" over anything that the tool reacts to.
class AnimationHoverAction : public HoverAction {
 public:
  static void Describe(engine::Schema<AnimationHoverAction>& schema);

  bool OnEnter(Ref<IObject> interactee, Ref<IEntity> interactor) override;
  void OnExit(Ref<IObject> interactee, Ref<IEntity> interactor) override;

 private:
  /// An action for the clip, at the moment of the hit.
  void AnimationCallback();

  Ref<engine::Animator> animator;
  Ref<IEntity> currInteractor;
};

/// Plays the effect that the hover data gives for the kind under the tool, and refuses a kind that
/// has none.
class EffectHoverAction : public HoverAction {
 public:
  static void Describe(engine::Schema<EffectHoverAction>& schema);

  void AddData(HoverID entityID) override;
  bool OnEnter(Ref<IObject> interactee, Ref<IEntity> interactor) override;
  void OnExit(Ref<IObject> interactee, Ref<IEntity> interactor) override;

 protected:
  /// `currentVfx` is about to play.
  virtual void Prepare(Ref<IEntity> interactor) = 0;

  Ref<engine::ParticleSystem> currentVfx;

 private:
  Vector3 particleSpawnPos{0};
  EffectsByKind vfxData;
};

/// The effect, with "anim1".
class AnimationVfxHoverAction : public EffectHoverAction {
 public:
  static void Describe(engine::Schema<AnimationVfxHoverAction>& schema);

  void Init(Ref<InteractiveSystem> interactiveSystem, Ref<IOHover> hoverObject) override;
  void OnExit(Ref<IObject> interactee, Ref<IEntity> interactor) override;

 private:
  void Prepare(Ref<IEntity> interactor) override;

  /// The one on its own node by default.
  Ref<engine::Animator> animator;
};

/// The effect, coloured when it is over hair.
class VfxHoverAction : public EffectHoverAction {
 public:
  static void Describe(engine::Schema<VfxHoverAction>& schema);

 private:
  void Prepare(Ref<IEntity> interactor) override;

  bool changeColorOverLife = false;
  engine::Gradient colorGradient;
};

/// Plays one of its sounds, picked at random.
class SoundHoverAction : public HoverAction {
 public:
  static void Describe(engine::Schema<SoundHoverAction>& schema);

  void Init(Ref<InteractiveSystem> interactiveSystem, Ref<IOHover> hoverObject) override;
  bool OnEnter(Ref<IObject> interactee, Ref<IEntity> interactor) override;
  void OnExit(Ref<IObject> interactee, Ref<IEntity> interactor) override;

 private:
  std::vector<std::string> hoverSounds{"default"};
  /// On `audioPlayer`, until the hover ends.
  bool playAudioInLoop = false;
  Ref<engine::AudioSource> audioPlayer;
  std::vector<Ref<engine::AudioClip>> hoverAudioClipList;
};

/// Tilts the tool.
class RotateHoverAction : public HoverAction {
 public:
  static void Describe(engine::Schema<RotateHoverAction>& schema);

  bool OnEnter(Ref<IObject> interactee, Ref<IEntity> interactor) override;
  void OnExit(Ref<IObject> interactee, Ref<IEntity> interactor) override;

 private:
  static void RotateEntity(Ref<IObject> entity, float degrees);

  float fromRotate = 0;
  float toRotate = 0;
};

/// Cuts food at once, and carves a sculpture step by step.
class SpriteChangeHoverAction : public HoverAction {
 public:
  static void Describe(engine::Schema<SpriteChangeHoverAction>& schema);

  bool OnEnter(Ref<IObject> interactee, Ref<IEntity> interactor) override;
  bool OnHover(Ref<IObject> interactee, Ref<IEntity> interactor) override;
  void OnExit(Ref<IObject>, Ref<IEntity>) override { timer = 0; }

 private:
  float timeToChangeSprite = 1;  ///< Seconds.
  float timer = 0;
};

/// Dyes hair, the more the longer it is held there.
class HairColorChangeHoverAction : public HoverAction {
 public:
  static void Describe(engine::Schema<HairColorChangeHoverAction>& schema);

  void Init(Ref<InteractiveSystem> interactiveSystem, Ref<IOHover> hoverObject) override;
  bool OnEnter(Ref<IObject> interactee, Ref<IEntity> interactor) override;
  bool OnHover(Ref<IObject> interactee, Ref<IEntity> interactor) override;
  void OnExit(Ref<IObject>, Ref<IEntity>) override { timer = 0; }

 private:
  void ModifyInteracteeCollider();
  void ResetInteracteeCollider();

  Color endColor;
  float changeSpeed = 0.75f;  ///< Whole changes a second.
  /// What the tool reaches while it is held.
  Ref<engine::BoxCollider> hoverCollider;
  Color startColor;
  float timer = 0;
};

/// Plays an effect while the tool is held.
class OnSelectVfxAction : public HoverAction {
 public:
  static void Describe(engine::Schema<OnSelectVfxAction>& schema);

  void Init(Ref<InteractiveSystem> interactiveSystem, Ref<IOHover> hoverObject) override;

 private:
  void PlayVfxOnSelect();
  void OnReleased(Ref<IEntity> parent);

  Ref<engine::ParticleSystem> vfxEffect;
  /// It goes on in a character's hand.
  bool playOnCharacterHand = false;
};

/// Tips its node over while the tool is held, and then drips.
class RotateOnSelectHoverAction : public HoverAction {
 public:
  static void Describe(engine::Schema<RotateOnSelectHoverAction>& schema);

  void Init(Ref<InteractiveSystem> interactiveSystem, Ref<IOHover> hoverObject) override;

 private:
  void SelectRotateObject();
  void ResetObject();
  /// In place of any turn that is running.
  engine::Tween TurnTo(float degrees, float seconds);

  float fromRotate = 0;
  float toRotate = 0;
  Color dripColor;
  Ref<engine::ParticleSystem> vfx_effect;
  engine::Tween turn;
};

}  // namespace zorpa
