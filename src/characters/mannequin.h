#pragma once

#include "common/vocabulary.h"

namespace engine {
class SpriteRenderer;
}

namespace zorpa {

class BodyWear;

/// The renderers on which a figure shows the seven pieces of an outfit.
struct OutfitRenderers {
  static void Describe(engine::Schema<OutfitRenderers>& schema);

  void Show(const BodyWear& bodyWear) const;

  Ref<engine::SpriteRenderer> rightHand;
  Ref<engine::SpriteRenderer> leftHand;
  Ref<engine::SpriteRenderer> shirt;
  Ref<engine::SpriteRenderer> lower;
  Ref<engine::SpriteRenderer> drape;
  Ref<engine::SpriteRenderer> rightLeg;
  Ref<engine::SpriteRenderer> leftLeg;
};

/// The figure that shows a garment unfolded, as that garment's child.
class Mannequin : public engine::Component {
 public:
  static void Describe(engine::Schema<Mannequin>& schema);
  static Ref<Mannequin> Template();

  void SetBodyWear(const BodyWear& bodyWear) const { pieces.Show(bodyWear); }

 private:
  OutfitRenderers pieces;
};

}  // namespace zorpa
