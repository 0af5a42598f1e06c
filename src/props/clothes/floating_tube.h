#pragma once

#include "engine/render/sprite_renderer.h"
#include "entities/simple.h"

namespace zorpa {

class CharacterBehaviour;

/// A swim ring, whose two halves go in front of and behind whoever wears it.
class IOFloatingTube : public IOSimple {
 public:
  static void Describe(engine::Schema<IOFloatingTube>& schema);

  void Init() override;
  /// `content` is the character's waist.
  void PlaceOnCharacter(Ref<CharacterBehaviour> character, Ref<Node> content);
  void OnRemovedFromCharacter();

 private:
  Ref<engine::SpriteRenderer> frontRenderer;
  Ref<engine::SpriteRenderer> backRenderer;
  int frontSortingOrder = 3;
  int backSortingOrder = -20;
  Vector2 offsetPos{0};  ///< Counts only on a ring with a `RestPoint`.

  Ref<engine::SortingGroup> sortingGroup;
  Ref<RestPoint> restPoint;
};

}  // namespace zorpa
