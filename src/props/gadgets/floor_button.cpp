/*
 * Moves the camera to the button's storey by unlocking vertical scrolling for the length of the
 * trip. A routine then brings the screenshot camera to the new height and locks scrolling again.
 */
#include "props/gadgets/floor_button.h"

#include "app/game_manager.h"
#include "app/screen_shot_camera.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"

namespace zorpa {

namespace {

constexpr float kTravelSeconds = 0.5f;

}  // namespace

void IOFloorButton::Describe(engine::Schema<IOFloorButton>& schema) {
  schema.Field("floorIndex", &IOFloorButton::floorIndex)
      .Field("tapSound", &IOFloorButton::tapSound, ReadSoundKey);
}

bool IOFloorButton::OnTap(Vector2, int) {
  PlaySound(tapSound);
  // A lock still pending from an earlier tap would cut this trip short: after taps at 0 and 0.3,
  // it would fall at 0.5, just 0.2 into the second trip.
  lockRoutine.Stop();
  const Ref<IOScrollingObject> scroller = ISystem()->ScrollingListner();
  scroller->lockY = false;
  scroller->SetMultilevelIndex(floorIndex, false);
  lockRoutine = Start(ToggleCamLockY());
  return true;
}

engine::Routine IOFloorButton::ToggleCamLockY() {
  co_await engine::Seconds(kTravelSeconds);
  const Ref<ScreenShotCamera> photos = GameManager::Instance()->screenShotCamera;
  photos->SetPosition(Vector3Extension::SetY(photos->Position(), ISystem()->CameraPosition().y));
  ISystem()->ScrollingListner()->lockY = true;
}

}  // namespace zorpa
