#include "palettes/register_palettes.h"

#include "engine/scene/schema.h"
#include "palettes/animation_content.h"
#include "palettes/animation_palette.h"
#include "palettes/batch.h"
#include "palettes/batch_palette_content.h"
#include "palettes/character_palette.h"
#include "palettes/creator_content.h"
#include "palettes/custom_bg_paper.h"
#include "palettes/plain_papers.h"
#include "palettes/room_selector.h"
#include "palettes/scene_creator_palette.h"
#include "palettes/trash.h"

namespace zorpa {

void RegisterPaletteClasses() {
  engine::Register<PalettePlaceHolder, CharacterPaletteData, CharacterPalette, BatchPaletteContent,
                   Batch, AnimationAssetManager, AnimationPalette, AnimationContent,
                   AnimationDisplayThumbnail, AnimationThumbnail>();
  engine::Register<SceneCreatorPaletteData, CreatorCategory, EntityCategory, EntitySubCategory,
                   SceneCreatorPalette, CreatorContent>();
  engine::Register<IESkinnedBG, IESkinnedGround, IOCustomBgPaper, IESkinnedWall, IESkinnedFloor,
                   IOWallpaper, IOFloorpaper>();
  engine::Register<IETrash, RoomSelector, LongPressEventTrigger>();
}

}  // namespace zorpa
