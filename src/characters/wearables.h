#pragma once

#include <string>

#include "entities/simple.h"

namespace engine {
class Animator;
}

namespace zorpa {

/// A thing that stays in sight while it is worn, at an anchor on its wearer.
class WornItem : public IOSimple {
 public:
  void Init() override;
  /// Comes upright, and takes its own drawing order again unless it goes onto a character.
  void SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform = {}) override;
  /// Does nothing while it is worn.
  void OnReleased() override;

  /// Of its sorting group, or without one of its picture.
  virtual void SetSortingOrder(int order);

 private:
  int originalSortingOrder = 0;
};

class HeadWear : public WornItem {
 public:
  static void Describe(engine::Schema<HeadWear>& schema);

  void Init() override;
  bool OnHandleInteractor(Ref<IEntity> interactor) override;

 private:
  std::string characterHandleAudio = "sfx_wearableAttached";
};

/// Unlike the others, it can also be held in a hand.
class EyeWear : public WornItem {
 public:
  void Init() override;
};

/// Glasses that play "anim1" while worn and "anim0" once picked up.
class EyeWearAdvance : public EyeWear {
 public:
  static void Describe(engine::Schema<EyeWearAdvance>& schema);

  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  /// Always lies over the whole face.
  void SetSortingOrder(int order) override;

 private:
  void OnEnabled() override;

  Ref<engine::Animator> animator;
};

// Characters have no slot for these three, so they fall at the feet.

class BandAid : public WornItem {
 public:
  void Init() override;
};

class NeckWear : public WornItem {
 public:
  void Init() override;
};

class MaskWear : public WornItem {
 public:
  void Init() override;
};

class IOPacifier : public WornItem {
 public:
  static void Describe(engine::Schema<IOPacifier>& schema);

  void Init() override;
  void SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform = {}) override;

  void SetSprite(bool inMouth);

 private:
  Ref<engine::Sprite> firstSprite;  ///< Lying free.
  Ref<engine::Sprite> secSprite;    ///< In a mouth.
};

/// A pair of shoes. It can't be picked up: characters get theirs from their records.
class FootWear : public IOSimple {
 public:
  static void Describe(engine::Schema<FootWear>& schema);

  void Init() override;
  void SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform = {}) override;
  Ref<IObject> OnPointerDown(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerDrag(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerUp(Vector2, int) override { return {}; }

  Ref<engine::SpriteRenderer> RFoot;
  Ref<engine::SpriteRenderer> LFoot;
};

/// A baby's garment, which unfolds while it is carried. Babies don't put it on.
class NewBornBabyWear : public IOSimple {
 public:
  static void Describe(engine::Schema<NewBornBabyWear>& schema);

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;

 private:
  Ref<engine::Sprite> folded;
  Ref<engine::Sprite> hanged;
};

}  // namespace zorpa
