/*
 * The reactions from which hand tools are put together: animation, particles, sound, rotation,
 * pictures and hair colour. Some work only between OnEnter and OnExit, while others subscribe in
 * Init to the tool's select and release events and need no target. The particle actions share one
 * course, in which OnEnter picks the effect for the target's kind, Prepare adjusts it, and only
 * then does it play. A false from OnEnter or OnHover counts for the whole tool, so actions that
 * merely decorate return true.
 */
#include "props/hand_tools/hover_actions.h"

#include "app/sound_manager.h"
#include "characters/character_parts.h"
#include "common/extensions.h"
#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "props/base/effects.h"
#include "props/kitchen/eatable.h"
#include "props/studio/sculpture.h"
#include "props/toys/target_practice.h"

namespace zorpa {
namespace {

constexpr float kTipOverSeconds = 0.5f;
constexpr float kTipBackSeconds = 0.4f;

void ReadSoundKeys(std::vector<std::string>& keys, const Json& json, const engine::Reader& reader) {
  // SoundHoverAction picks a key at random, which needs at least one to pick from.
  if (json.Items().empty()) reader.Fail("needs a list of at least one sound key");
  keys.clear();
  for (const Json& item : json.Items()) ReadSoundKey(keys.emplace_back(), item, reader);
}

}  // namespace

void AnimationHoverAction::Describe(engine::Schema<AnimationHoverAction>& schema) {
  schema.Field("animator", &AnimationHoverAction::animator)
      .Action("AnimationCallback", &AnimationHoverAction::AnimationCallback);
}

bool AnimationHoverAction::OnEnter(Ref<IObject>, Ref<IEntity> interactor) {
  animator->Restart("anim1");
  // Kept because AnimationCallback gets no argument and has to know what is being hovered.
  currInteractor = interactor;
  return true;
}

void AnimationHoverAction::OnExit(Ref<IObject>, Ref<IEntity>) {
  PlayAnim(animator, 0);
  currInteractor = nullptr;
}

// Registered by name in Describe, so that the hit can fall at a chosen moment of the animation and
// not on entering. OnExit clears the target, which keeps a late call from hitting what the tool
// has left.
void AnimationHoverAction::AnimationCallback() {
  if (const auto target = currInteractor.As<IOTargetPractice>()) target->GetHit();
}

void EffectHoverAction::Describe(engine::Schema<EffectHoverAction>& schema) {
  schema.Field("particleSpawnPos", &EffectHoverAction::particleSpawnPos);
}

void EffectHoverAction::AddData(HoverID entityID) {
  if (!iSystem->hoverDataScriptable) return;
  vfxData = iSystem->hoverDataScriptable->GetInteractorVfxData(entityID);
  // Taken by reference: each effect from the data is replaced in the map by the attached one, so
  // OnEnter finds an effect that already sits on the tool and is stopped.
  for (auto& [kind, effect] : vfxData) {
    effect = AttachEffect(effect, GetNode(), particleSpawnPos);
    effect->Stop();
  }
}

bool EffectHoverAction::OnEnter(Ref<IObject>, Ref<IEntity> interactor) {
  const auto found = vfxData.find(interactor->id);
  // A kind without an effect refuses the hover for the whole tool. Without hover data the map is
  // empty, and then this holds for every kind.
  if (found == vfxData.end()) return false;
  currentVfx = found->second;
  // Comes after the choice and before the start, so that it can work on `currentVfx` and its
  // colours count from the first particle.
  Prepare(interactor);
  currentVfx->Play();
  return true;
}

void EffectHoverAction::OnExit(Ref<IObject>, Ref<IEntity>) { SetPlaying(currentVfx, false); }

void AnimationVfxHoverAction::Describe(engine::Schema<AnimationVfxHoverAction>& schema) {
  schema.Field("animator", &AnimationVfxHoverAction::animator);
}

void AnimationVfxHoverAction::Init(Ref<InteractiveSystem> interactiveSystem,
                                   Ref<IOHover> hoverObject) {
  HoverAction::Init(interactiveSystem, hoverObject);
  // An animator set in the data wins; only an empty one is looked up on this node.
  if (!animator) animator = GetComponent<engine::Animator>();
}

void AnimationVfxHoverAction::Prepare(Ref<IEntity>) { PlayAnim(animator, 1); }

void AnimationVfxHoverAction::OnExit(Ref<IObject> interactee, Ref<IEntity> interactor) {
  PlayAnim(animator, 0);
  // The base call is what stops the particles; without it they would play on after the hover.
  EffectHoverAction::OnExit(interactee, interactor);
}

void VfxHoverAction::Describe(engine::Schema<VfxHoverAction>& schema) {
  schema.Field("changeColorOverLife", &VfxHoverAction::changeColorOverLife)
      .Field("colorGradient", &VfxHoverAction::colorGradient);
}

void VfxHoverAction::Prepare(Ref<IEntity> interactor) {
  const Ref<CharacterHair> hair = interactor.As<CharacterHair>();
  // For targets other than hair, the effect keeps the colours it came with.
  if (!hair) return;
  if (hoverEntity->id == ID::SCISSOR) {
    // White is no tint at all: such hair has its colour in its picture.
    const Color color = hair->HairColor();
    // White hair thus gives black clippings, and red hair gives red ones.
    currentVfx->SetStartColor(color == engine::kWhite ? engine::kBlack : color);
  }
  if (changeColorOverLife) currentVfx->SetColorOverLife(colorGradient);
}

void SoundHoverAction::Describe(engine::Schema<SoundHoverAction>& schema) {
  schema.Field("hoverSounds", &SoundHoverAction::hoverSounds, ReadSoundKeys)
      .Field("playAudioInLoop", &SoundHoverAction::playAudioInLoop)
      .Field("audioPlayer", &SoundHoverAction::audioPlayer);
}

void SoundHoverAction::Init(Ref<InteractiveSystem> interactiveSystem, Ref<IOHover> hoverObject) {
  HoverAction::Init(interactiveSystem, hoverObject);
  // Clips are fetched ahead only for looping, because single sounds are played by their key. Keys
  // without a clip are skipped, so the list can end up empty, and OnEnter checks for that.
  if (!playAudioInLoop) return;
  for (const std::string& key : hoverSounds) {
    if (const auto clip = iSystem->Audio()->GetAudioClip(key)) hoverAudioClipList.push_back(clip);
  }
}

bool SoundHoverAction::OnEnter(Ref<IObject>, Ref<IEntity>) {
  // A single sound goes through the tool, while a loop needs a player of its own so that OnExit
  // can stop it. Without a player or clips the loop stays silent, but the hover still begins.
  if (!playAudioInLoop) {
    hoverEntity->PlaySound(engine::Random::Pick(hoverSounds));
  } else if (audioPlayer && !hoverAudioClipList.empty()) {
    audioPlayer->SetClip(engine::Random::Pick(hoverAudioClipList));
    audioPlayer->Play();
  }
  return true;
}

void SoundHoverAction::OnExit(Ref<IObject>, Ref<IEntity>) {
  // Only the loop is cut off; a single sound is left to play out.
  if (playAudioInLoop && audioPlayer) audioPlayer->Stop();
}

void RotateHoverAction::Describe(engine::Schema<RotateHoverAction>& schema) {
  schema.Field("fromRotate", &RotateHoverAction::fromRotate)
      .Field("toRotate", &RotateHoverAction::toRotate);
}

bool RotateHoverAction::OnEnter(Ref<IObject> interactee, Ref<IEntity>) {
  RotateEntity(interactee, toRotate);
  return true;
}

void RotateHoverAction::OnExit(Ref<IObject> interactee, Ref<IEntity>) {
  // The way back leads to a fixed angle from the data, not to the angle that the tool had on
  // entering.
  RotateEntity(interactee, fromRotate);
}

void RotateHoverAction::RotateEntity(Ref<IObject> entity, float degrees) {
  entity->SetLocalRotationLerped(engine::Euler(0, 0, degrees));
}

void SpriteChangeHoverAction::Describe(engine::Schema<SpriteChangeHoverAction>& schema) {
  schema.Field("timeToChangeSprite", &SpriteChangeHoverAction::timeToChangeSprite);
}

bool SpriteChangeHoverAction::OnEnter(Ref<IObject>, Ref<IEntity> interactor) {
  // These are the two kinds that OnHover can change. Refusing others here keeps the tool's
  // remaining actions from running on them as well.
  return interactor.As<IOEatable>() || interactor.As<IOSculpture>();
}

bool SpriteChangeHoverAction::OnHover(Ref<IObject>, Ref<IEntity> interactor) {
  if (const auto food = interactor.As<IOEatable>()) {
    // Food is told on every frame and any pacing is left to it; the timer below serves sculptures
    // only.
    food->ChangeSpriteOnStacked();
    return true;
  }
  const Ref<IOSculpture> sculpture = interactor.As<IOSculpture>();
  if (!sculpture) return false;
  timer += engine::Time::kDelta;
  // Time gathers until it exceeds the limit. With a limit of 0.5 and steps of 0.25, two frames
  // only wait, since 0.5 is not above 0.5; the third changes the picture and sets the timer back
  // to 0.
  if (timer <= timeToChangeSprite) return true;
  timer = 0;
  // The sculpture's answer is passed on, so a false from it ends the hover.
  return sculpture->ChangeSprite();
}

void HairColorChangeHoverAction::Describe(engine::Schema<HairColorChangeHoverAction>& schema) {
  schema.Field("endColor", &HairColorChangeHoverAction::endColor)
      .Field("changeSpeed", &HairColorChangeHoverAction::changeSpeed)
      .Field("hoverCollider", &HairColorChangeHoverAction::hoverCollider);
}

void HairColorChangeHoverAction::Init(Ref<InteractiveSystem> interactiveSystem,
                                      Ref<IOHover> hoverObject) {
  HoverAction::Init(interactiveSystem, hoverObject);
  // The event brings the former holder, which is of no use here, so the lambda drops it.
  hoverEntity->OnBeforeEntitySelect.Subscribe(this,
                                              [this](Ref<IEntity>) { ModifyInteracteeCollider(); });
  hoverEntity->OnBeforeEntityReleased.Subscribe(this, [this] { ResetInteracteeCollider(); });
}

void HairColorChangeHoverAction::ModifyInteracteeCollider() {
  // From selection to release the tool meets others with the shape of `hoverCollider`. The swap
  // comes before the tool's own selection code, and the main shape returns before its release
  // code, so that the release already works with the normal shape.
  ColliderExtension::CopyFrom(hoverEntity->InteracteeCollider(), hoverCollider);
}

void HairColorChangeHoverAction::ResetInteracteeCollider() {
  ColliderExtension::CopyFrom(hoverEntity->InteracteeCollider(), hoverEntity->MainCollider());
}

bool HairColorChangeHoverAction::OnEnter(Ref<IObject>, Ref<IEntity> interactor) {
  // OnHover blends from this colour and not from the hair's present one; otherwise each frame
  // would blend an already blended colour again and the change would not be even.
  if (const auto hair = interactor.As<CharacterHair>()) startColor = hair->HairColor();
  return true;
}

bool HairColorChangeHoverAction::OnHover(Ref<IObject>, Ref<IEntity> interactor) {
  if (const auto hair = interactor.As<CharacterHair>()) {
    timer += engine::Time::kDelta * changeSpeed;
    hair->ChangeHairColor(engine::Lerp(startColor, endColor, timer));
  }
  return true;
}

void OnSelectVfxAction::Describe(engine::Schema<OnSelectVfxAction>& schema) {
  schema.Field("vfxEffect", &OnSelectVfxAction::vfxEffect)
      .Field("playOnCharacterHand", &OnSelectVfxAction::playOnCharacterHand);
}

void OnSelectVfxAction::Init(Ref<InteractiveSystem> interactiveSystem, Ref<IOHover> hoverObject) {
  HoverAction::Init(interactiveSystem, hoverObject);
  hoverEntity->OnAfterEntitySelect.Subscribe(this, &OnSelectVfxAction::PlayVfxOnSelect);
  // The event after the release is used because only then is the new holder known.
  hoverEntity->OnAfterEntityReleased.Subscribe(this, &OnSelectVfxAction::OnReleased);
}

void OnSelectVfxAction::PlayVfxOnSelect() { SetPlaying(vfxEffect, true); }

void OnSelectVfxAction::OnReleased(Ref<IEntity> parent) {
  // No parent means that nothing took the tool. With the flag set, the effect plays on in a
  // character's hand but stops when the tool is put down elsewhere; without the flag, it stops in
  // both cases.
  const bool isInHand = parent && parent->id == ID::CHARACTER_HAND;
  if (!playOnCharacterHand || !isInHand) SetPlaying(vfxEffect, false);
}

void RotateOnSelectHoverAction::Describe(engine::Schema<RotateOnSelectHoverAction>& schema) {
  schema.Field("fromRotate", &RotateOnSelectHoverAction::fromRotate)
      .Field("toRotate", &RotateOnSelectHoverAction::toRotate)
      .Field("dripColor", &RotateOnSelectHoverAction::dripColor)
      .Field("vfx_effect", &RotateOnSelectHoverAction::vfx_effect);
}

void RotateOnSelectHoverAction::Init(Ref<InteractiveSystem> interactiveSystem,
                                     Ref<IOHover> hoverObject) {
  HoverAction::Init(interactiveSystem, hoverObject);
  // The tool tips over once its selection is complete, and starts to right itself before its
  // release is handled.
  hoverEntity->OnAfterEntitySelect.Subscribe(this, &RotateOnSelectHoverAction::SelectRotateObject);
  hoverEntity->OnBeforeEntityReleased.Subscribe(this, &RotateOnSelectHoverAction::ResetObject);
}

void RotateOnSelectHoverAction::SelectRotateObject() {
  // The drip waits for the end of the turn, so that nothing flows from a tool that is still
  // upright. The effect is optional, and without one the tool only tips.
  TurnTo(toRotate, kTipOverSeconds).OnComplete([this] {
    if (!vfx_effect) return;
    vfx_effect->SetStartColor(dripColor);
    vfx_effect->Play();
  });
}

void RotateOnSelectHoverAction::ResetObject() {
  // Stopped before the turn back begins, so the dripping ends at once and not 0.4 seconds later.
  SetPlaying(vfx_effect, false);
  TurnTo(fromRotate, kTipBackSeconds);
}

engine::Tween RotateOnSelectHoverAction::TurnTo(float degrees, float seconds) {
  // Both directions share one handle. If the tool is let go 0.2 seconds into the tilt, the
  // unfinished turn is killed first; otherwise two tweens would pull the node towards different
  // angles.
  turn.Kill();
  turn = engine::Tweens::Rotate(GetNode(), {0, 0, degrees}, seconds);
  return turn;
}

}  // namespace zorpa
