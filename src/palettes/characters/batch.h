#pragma once

#include <span>
#include <string>
#include <vector>

#include "palettes/palette_object.h"

namespace zorpa {

class CharacterPalette;

/// One page of the character palette: a row of characters while loaded, else of placeholders.
class Batch : public engine::Component {
 public:
  void Init(std::span<const std::string> guids, Ref<CharacterPalette> owner);
  /// One character a frame. Characters may come and go meanwhile, and a load that was stopped can
  /// be run again.
  engine::Routine Load();
  /// Saves and ends its characters, leaving placeholders, or with `dispose` ends the page.
  void Unload(bool dispose);
  void UpdatePositions(bool lerp);

  /// Takes it into the row at the place where it hangs.
  void OnCharacterDropped(Ref<PaletteObject> paletteObject);
  void RemoveObjectFromBatch(Ref<PaletteObject> paletteObject);
  Ref<PaletteObject> GetDragCharacter(Vector2 worldPoint) const;

  /// From left to right.
  const std::vector<Ref<PaletteObject>>& Slots() const { return paletteObjects; }
  bool IsLoaded() const { return isLoaded; }

 private:
  Ref<PalettePlaceHolder> GetPlaceHolder(const std::string& guid);
  bool Replace(Ref<PalettePlaceHolder> placeHolder);
  void AddObjectInBatch(Ref<PaletteObject> paletteObject);

  Ref<CharacterPalette> palette;
  std::vector<Ref<PaletteObject>> paletteObjects;
  bool isLoaded = false;
};

}  // namespace zorpa
