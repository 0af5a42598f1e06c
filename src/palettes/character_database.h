#pragma once

#include "palettes/palette_object.h"

namespace zorpa {

/// Keeps every character's state across rooms.
class CharacterDatabase {
 public:
  void SaveCharacterState(Ref<PaletteObject>) {}
  void SaveAll() {}
};

}  // namespace zorpa
