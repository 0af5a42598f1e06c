#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "entities/object.h"

namespace zorpa {

/// Eats what he is given, and at a tap hands out a present whenever his dial is full.
class IOSanta : public IObject {
 public:
  static void Describe(engine::Schema<IOSanta>& schema);

  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  bool OnTap(Vector2 worldPos, int pointerId) override;
  void OnChildRemoved(Ref<IEntity> child) override;

 private:
  bool isGiftReady() const { return engine::Time::Now() >= nextGiftTimer; }
  void GiveGift();
  void Laugh() const;
  void PlayAnimation(std::string_view animationName) const;
  void ResetGiftTimer();

  std::vector<Ref<IObject>> gifts;
  Ref<Node> giftParent;          ///< His hands.
  Ref<Node> giftReadyTransform;  ///< Shown in place of the dial while a present can be had.
  Ref<engine::Canvas> canvas;
  Ref<engine::UiImage> timerImage;
  std::string sfxSantaLaugh = "sfx_santa laugh";
  std::string sfxSantaGift = "sfx_santa gift";
  int delayBetweenGifts = 45;  ///< Seconds.

  Ref<IObject> gift;  ///< Until it is taken.
  Ref<engine::Animator> animator;
  float nextGiftTimer = 0;
};

}  // namespace zorpa
