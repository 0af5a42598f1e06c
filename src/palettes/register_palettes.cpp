/*
 * Registers with the engine the classes of the palettes for characters, expressions and building,
 * together with the surfaces, papers and other pieces that building uses.
 */
#include "palettes/register_palettes.h"

#include "engine/scene/schema.h"
#include "palettes/build/creator_content.h"
#include "palettes/build/room_selector.h"
#include "palettes/build/scene_creator_palette.h"
#include "palettes/build/trash.h"
#include "palettes/characters/batch.h"
#include "palettes/characters/batch_palette_content.h"
#include "palettes/characters/character_palette.h"
#include "palettes/expressions/animation_content.h"
#include "palettes/expressions/animation_palette.h"
#include "palettes/papers/custom_bg_paper.h"
#include "palettes/papers/plain_papers.h"

namespace zorpa {

void RegisterPaletteClasses() {
  engine::Register<PalettePlaceHolder, CharacterPaletteData, CharacterPalette, BatchPaletteContent,
                   Batch, AnimationAssetManager, AnimationPalette, AnimationContent,
                   AnimationDisplayThumbnail, AnimationThumbnail>();
  engine::Register<SceneCreatorPaletteData, CreatorCategory, EntityCategory, EntitySubCategory,
                   SceneCreatorPalette, CreatorContent>();
  // PlainSurface and PlainPaper are absent because their constructors are protected: only the
  // classes derived from them can be created. IESkinnedGround is listed beside its base, as a
  // class in its own right.
  engine::Register<IESkinnedBG, IESkinnedGround, IOCustomBgPaper, IESkinnedWall, IESkinnedFloor,
                   IOWallpaper, IOFloorpaper>();
  engine::Register<IETrash, RoomSelector, LongPressEventTrigger>();
}

}  // namespace zorpa
