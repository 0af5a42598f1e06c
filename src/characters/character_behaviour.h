#pragma once

#include <vector>

#include "characters/character_base.h"
#include "characters/skin_data.h"
#include "characters/wearable_handlers.h"

namespace zorpa {

class BodyPart;
class CharacterHand;

/// A person or an animal: it is dressed, seated, put to bed, fed, and holds a thing in each hand.
class CharacterBehaviour : public CharacterBase {
 public:
  static constexpr int LEFT_HAND_ANIM_LAYER = 1;
  static constexpr int RIGHT_HAND_ANIM_LAYER = 2;

  static void Describe(engine::Schema<CharacterBehaviour>& schema);

  void Init() override;
  void OnRegistered() override;
  /// Puts on a hat, glasses or a garment. Hands and mouth take things themselves.
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  /// What it does not take falls at its feet.
  bool OnObstructInteractee(Ref<IObject> interactee) override;
  bool OnHandleInteractor(Ref<IEntity> interactor) override;
  void SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform = {}) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  Json ToJSON(Json node) override;
  /// Only chooses what is worn and held: `Init` makes those things.
  void FromJSON(const Json& node) override;
  void IUpdate() override;
  void OnMoved(Vector2 moveVector) override;

  void ScaleInPalette() override { SetLocalScale(Vector3{paletteScaleFactor}); }
  void PlaceInsidePalette() override;
  /// A baby stays in the room; other things come along.
  void OnLeavingRoom() override;

  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const Json& node) override;
  std::vector<std::string> GetStates() const override;
  Ref<IState> AddStateComponent(Ref<Node> stateObject) override;

  /// Shows an expression until the next one. It is not saved.
  void ChangeAnimationSprite(const AnimationInfo& info);
  std::vector<Ref<CharacterHand>> Hands() const;

  /// Only its bounds are read.
  Ref<engine::BoxCollider> headCollider;
  WearablesData wearablesData;
  SkinData skinData;

 private:
  void Lean();
  bool StackOnGarmentBelow(Ref<BodyWear> garment) const;
  Json PartsToJSON() const;

  float paletteScaleFactor = 0.6f;
  std::vector<Ref<BodyPart>> bodyParts;

  Json partsData;  ///< What the hands are to hold, until `Init`.
  Ref<engine::ParticleSystem> expressionVfx;
  float moveDirection = 0;
  float lerpValue = 0;  ///< The lean, from -1 to 1.
};

/// Fits only the garments made for her.
class PregnantCharacter : public CharacterBehaviour {
 public:
  bool OnHandleInteractee(Ref<IObject> interactee) override;
};

}  // namespace zorpa
