#pragma once

#include <string>

#include "entities/entity.h"

namespace engine {
class Animator;
}

namespace zorpa {

class BabyCharacter;
class CharacterBehaviour;

/// Where one character or baby lies down. Other things only come to rest on it.
class IEBed : public IEntity {
 public:
  static void Describe(engine::Schema<IEBed>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  bool OnObstructInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  /// Its own GUID, or else its furniture group's.
  std::string GetPrefabGuidForStaticObject() const override;
  /// The sleeper has arrived.
  virtual void OnObjectPlaced(Ref<IObject> object);

  Ref<CharacterBehaviour> GetCharacter() const { return currentCharacter; }
  bool IsCharacterPresent() const { return static_cast<bool>(currentCharacter); }

  bool rightOriented = false;  ///< The head lies to the right.
  bool isVertical = false;     ///< The sleeper stays upright, as in a cot.
  float verticalScale = 1;     ///< The sleeper's scale.
  bool isBabyOnly = false;

 protected:
  Vector3 sleepPoint{0};  ///< The local position of the sleeper's head.
  Vector3 baseLine{0};    ///< From the bed's position to its lying surface.
  bool ObstructHandle = true;
  bool playAnimOnHandle = false;
  Ref<engine::Animator> anim;
  std::string CharSleepSound;

 private:
  Vector3 SleepingPlace(Ref<IObject> sleeper, Ref<Node> head, Ref<Node> figure) const;
  void ShowOccupied(bool occupied) const;

  Ref<CharacterBehaviour> currentCharacter;
  Ref<BabyCharacter> _babyCharacter;
};

}  // namespace zorpa
