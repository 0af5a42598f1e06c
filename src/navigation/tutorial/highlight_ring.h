#pragma once

#include "common/vocabulary.h"

namespace zorpa {

/// The ring and the hole that a step's highlight draws around what it points at. The buttons
/// line the edges of the screen, so the ring shrinks, never below `smallest` of its size, until a
/// circle of `radius` around it fits whole in the main camera's view, and where that is not
/// enough it moves inwards.
class HighlightRing : public engine::Component {
 public:
  static void Describe(engine::Schema<HighlightRing>& schema);

 private:
  void OnUpdate() override;

  float radius = 1.3f;    ///< World units, at the highlight's full size.
  float smallest = 0.6f;  ///< Of the full size.
};

}  // namespace zorpa
