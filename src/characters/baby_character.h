#pragma once

#include "engine/animation/animator.h"
#include "palettes/palette_object.h"

namespace zorpa {

/// A newborn.
class BabyCharacter : public PaletteObject {
 public:
  Ref<Node> headTransform;
  Ref<engine::Animator> animator;
};

}  // namespace zorpa
