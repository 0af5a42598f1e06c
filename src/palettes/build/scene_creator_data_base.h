#pragma once

#include <string>
#include <vector>

#include "palettes/build/build_catalogue.h"
#include "palettes/build/palette_wrapper.h"

namespace zorpa {

class SceneCreatorPalette;

/// Turns the palette's catalogue entries, in the palette's order, into cards.
class SceneCreatorDataBase {
 public:
  explicit SceneCreatorDataBase(Ref<SceneCreatorPalette> palette) : sceneCreatorPalette(palette) {}

  /// Throws for a paper subcategory without a paper template.
  PaletteWrappers GetWrappers(subCategoryName category) const;
  PaletteWrappers GetThemedWrappers(const CreatorCategory::Themes& theme) const;

  PaletteWrappers GenerateWrappers(const std::vector<IEntityContainer>& items) const;
  PaletteWrappers GenerateWrappers(const std::vector<BgContainer>& papers,
                                   const std::string& templateGuid) const;

 private:
  Ref<SceneCreatorPalette> sceneCreatorPalette;
};

}  // namespace zorpa
