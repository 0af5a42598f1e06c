/*
 * Eats food and gives presents by a timer. A tap makes him laugh until the time has come, then
 * brings out one gift. The timer starts again only when that gift leaves him, in OnChildRemoved,
 * so until then he stays ready but gives no second one. Eating does not touch the timer.
 */
#include "props/gifts/santa.h"

#include "app/scene_builder.h"
#include "app/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "props/base/spawning.h"
#include "props/kitchen/eatable.h"

namespace zorpa {

namespace {

constexpr float kEatingSeconds = 0.5f;

}  // namespace

void IOSanta::Describe(engine::Schema<IOSanta>& schema) {
  schema.Field("gifts", &IOSanta::gifts)
      .Field("giftParent", &IOSanta::giftParent)
      .Field("giftReadyTransform", &IOSanta::giftReadyTransform)
      .Field("canvas", &IOSanta::canvas)
      .Field("timerImage", &IOSanta::timerImage)
      .Field("sfxSantaLaugh", &IOSanta::sfxSantaLaugh, ReadSoundKey)
      .Field("sfxSantaGift", &IOSanta::sfxSantaGift, ReadSoundKey)
      .Field("delayBetweenGifts", &IOSanta::delayBetweenGifts);
}

void IOSanta::Init() {
  id = ID::SANTA;
  onReleaseFilter.AddInteractors({ID::WALL});
  animator = GetComponent<engine::Animator>();
  canvas->SetWorldCamera(ISystem()->Camera());
}

void IOSanta::IUpdate() {
  IObject::IUpdate();
  canvas->GetNode()->SetActive(!isGiftReady());
  giftReadyTransform->SetActive(isGiftReady());
  // Fills as the moment comes nearer: with a delay of 45 and 15 seconds left it shows 1 - 15 / 45,
  // about 0.67. The delay is the divisor and must not be 0.
  timerImage->SetFillAmount(1 - (nextGiftTimer - engine::Time::Now()) / delayBetweenGifts);
}

bool IOSanta::OnHandleInteractee(Ref<IObject> interactee) {
  // Loading releases everything, also the biscuits that merely stand beside him.
  if (!interactee.As<IOEatable>() || SceneBuilder::IsSceneLoading()) return false;
  // The food's position itself must lie inside his collider; an overlap at the edge is not enough.
  if (!InteracteeCollider()->OverlapPoint(interactee->Position())) return false;
  // Switched off at once, so that the food cannot be touched during the half second in which it
  // shrinks.
  interactee->ToggleAllColliders(false);
  engine::Tweens::Scale(interactee->GetNode(), VECTORZERO, kEatingSeconds).OnComplete([interactee] {
    interactee->DestroySceneObject();
  });
  // With a gift in his hands the giving animation is left alone.
  if (!gift) PlayAnimation("Santa_eating");
  return true;
}

bool IOSanta::OnTap(Vector2, int) {
  // The timer starts at 0, so the first gift can be had at once. When he is ready but still holds
  // a gift, or has none listed, the tap is consumed without effect.
  if (!isGiftReady()) {
    Laugh();
  } else if (!gift && !gifts.empty()) {
    GiveGift();
  }
  return true;
}

void IOSanta::GiveGift() {
  PlaySound(sfxSantaGift);
  PlayAnimation("Santa_Giving Gift");
  gift = SpawnInRoom(*this, engine::Random::Pick(gifts), giftParent->Position());
  gift->SetParent(this, giftParent);
}

void IOSanta::Laugh() const {
  PlaySound(sfxSantaLaugh);
  PlayAnimation(engine::Random::Range(0, 2) == 0 ? "Santa_Laghting" : "Santa_Laghting 1");
}

void IOSanta::OnChildRemoved(Ref<IEntity> child) {
  // Other children may leave him too, and must not restart the dial.
  if (child != gift) return;
  gift->SetLocalScale(VECTORONE);
  gift = nullptr;
  PlayAnimation("Santa_Idle");
  ResetGiftTimer();
}

void IOSanta::PlayAnimation(std::string_view animationName) const {
  if (animator) animator->Play(animationName);
}

void IOSanta::ResetGiftTimer() { nextGiftTimer = engine::Time::Now() + delayBetweenGifts; }

}  // namespace zorpa
