#pragma once

#include "engine/animation/animator.h"
#include "palettes/palette_object.h"

namespace zorpa {

class IEBed;

/// A person or an animal that lives in the rooms.
class CharacterBehaviour : public PaletteObject {
 public:
  Ref<Node> headTransform;
  Ref<engine::Animator> animator;
  Ref<IEBed> CurrentBed;
};

}  // namespace zorpa
