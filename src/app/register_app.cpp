/*
 * Registers the app module's components and assets with the engine, so that content can refer to
 * them by class.
 */
#include "app/register_app.h"

#include "app/asset_loader.h"
#include "app/game_manager.h"
#include "app/game_update.h"
#include "app/gm_delegate.h"
#include "app/localization.h"
#include "app/scene_builder.h"
#include "app/scene_transition.h"
#include "app/screen_manager.h"
#include "app/screen_shot_camera.h"
#include "app/sound_manager.h"
#include "app/widgets/fade_in_out_scroll.h"
#include "app/widgets/layout_groups.h"
#include "app/widgets/radio_toggle_group.h"
#include "app/widgets/rollivant.h"
#include "app/widgets/safe_area.h"
#include "app/world_asset_manager.h"
#include "engine/scene/schema.h"

namespace zorpa {

// Called from RegisterGameClasses at launch, before anything is loaded. A new class of this module
// that content names belongs in one of these lists, with its header included above. The separate
// calls only group related classes, such as the layout groups.
void RegisterAppClasses() {
  engine::Register<GameManager, SceneBuilder, SceneTransition, ScreenShotCamera>();
  engine::Register<AssetLoader, CustomAssetManager, WorldAssetManager>();
  engine::Register<SoundManager, SoundDataScriptable, LocalizedText>();
  engine::Register<ScreenManager, UIScreen, GameUpdateScreen>();
  engine::Register<GameUpdater, GM_Delegate, DebugBehaviour>();
  engine::Register<CustomLayoutGroup, CustomGridLayoutGroup>();
  engine::Register<Rollivant, GridLayoutData, CustomPaddingData>();
  engine::Register<ExtendedSafeArea, RadioToggleGroup, FadeInOutScroll, LandingPage_Scriptable>();
}

}  // namespace zorpa
