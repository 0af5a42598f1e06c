#pragma once

#include <vector>

#include "palettes/palette_object.h"

namespace zorpa {

/// The characters that stand in one room.
class ISystemTab : public engine::Object {
 public:
  std::vector<Ref<PaletteObject>> ApplyPlacement() { return {}; }
  void SaveObjectData(Ref<PaletteObject>) {}
};

}  // namespace zorpa
