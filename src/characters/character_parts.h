#pragma once

#include <string>

#include "entities/object.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

class CharacterBase;

/// A part of a character that things are dropped on or held over. Its node's name is its save key.
class CharacterPart : public IEntity {
 public:
  /// Learns its owner and joins the owner's room.
  virtual void ReInitialize(Ref<CharacterBase> owner);

  Ref<CharacterBase> character;
};

/// Holds one thing, or a baby.
class CharacterHand : public CharacterPart {
 public:
  static void Describe(engine::Schema<CharacterHand>& schema);

  void Init() override { id = ID::CHARACTER_HAND; }
  /// Eases the arm into its holding pose and out of it.
  void IEUpdate() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> removed) override;
  /// Adds nothing for an empty hand or a baby, which has its own record.
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  /// Drops what it holds at the character's feet, where it settles on whatever lies there.
  void RemoveItemFromHand();
  bool IsLeftHand() const { return isLeftHand; }
  Ref<IObject> Child() const { return child; }

  engine::Event<> OnChildAddedCallback;
  engine::Event<> OnChildRemovedCallback;

 private:
  void Take(Ref<IObject> item);
  Quaternion GripRotation(const RestPoint& grip) const;

  bool isLeftHand = false;
  float layerWeight = 0;
  Ref<IObject> child;
};

/// Opens for food that is held over it, and eats what is dropped on it.
class CharacterMouth : public CharacterPart {
 public:
  static void Describe(engine::Schema<CharacterMouth>& schema);

  void Init() override { id = ID::CHARACTER_MOUTH; }
  /// Not in bed.
  bool OnHandleInteractee(Ref<IObject> interactee) override;

  void OpenMouth(Ref<IObject> eatable = {});
  void CloseMouth(Ref<IObject> eatable = {});
  /// The sound, and crumbs of that colour.
  void PlayEatingEffect(Color color);

  std::string eatingAudio;
  std::string openMouthAudio;
  Ref<engine::ParticleSystem> eatingEffect;  ///< A template; may be empty.
  Ref<engine::SpriteRenderer> characterMouth;
  Ref<engine::Sprite> openMouth;

 private:
  Ref<engine::Sprite> normalCharacterMouth;
};

/// A baby eats just as everyone else does.
using BabyMouth = CharacterMouth;

/// What hair tools work on. A dye is not saved.
class CharacterHair : public CharacterPart {
 public:
  static void Describe(engine::Schema<CharacterHair>& schema);

  void Init() override { id = ID::CHARACTER_HAIR; }

  Color HairColor() const;
  void ChangeHairColor(Color color);

 private:
  Ref<engine::SpriteRenderer> backHair;
  Ref<engine::SpriteRenderer> frontHair;
};

}  // namespace zorpa
