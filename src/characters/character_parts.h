#pragma once

#include "entities/entity.h"

namespace zorpa {

/// Opens for food that is held to it.
class CharacterMouth : public IEntity {
 public:
  void OpenMouth(Ref<IObject> eatable) {}
  void CloseMouth(Ref<IObject> eatable) {}
};

/// What the salon's tools work on.
class CharacterHair : public IEntity {
 public:
  Color HairColor() const { return engine::kWhite; }
  void ChangeHairColor(Color color) {}
};

}  // namespace zorpa
