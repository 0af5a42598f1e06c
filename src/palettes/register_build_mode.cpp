/*
 * Registers the build palette with its data, the surfaces and their papers, and the trash and room
 * selector with the engine.
 */
#include "palettes/register_build_mode.h"

#include "engine/scene/schema.h"
#include "palettes/creator_content.h"
#include "palettes/custom_bg_paper.h"
#include "palettes/plain_papers.h"
#include "palettes/room_selector.h"
#include "palettes/scene_creator_palette.h"
#include "palettes/trash.h"

namespace zorpa {

// These three lists match the last three in RegisterPaletteClasses; a class added to one is not
// thereby in the other.
void RegisterBuildModeClasses() {
  engine::Register<SceneCreatorPaletteData, CreatorCategory, EntityCategory, EntitySubCategory,
                   SceneCreatorPalette, CreatorContent>();
  engine::Register<IESkinnedBG, IESkinnedGround, IOCustomBgPaper, IESkinnedWall, IESkinnedFloor,
                   IOWallpaper, IOFloorpaper>();
  engine::Register<IETrash, RoomSelector, LongPressEventTrigger>();
}

}  // namespace zorpa
