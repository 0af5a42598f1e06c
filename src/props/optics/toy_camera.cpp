/*
 * Takes a picture of the room on a tap and turns it into a print. The frame is drawn at once, but
 * read back, saved and printed only after a delay, all within one routine that also blocks further
 * taps. The file has to be written before the print is made, because the print later loads its
 * pixels from it.
 */
#include "props/optics/toy_camera.h"

#include "app/sound_manager.h"
#include "app/storage.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "props/base/spawning.h"
#include "props/optics/live_view.h"
#include "props/optics/photo.h"

namespace zorpa {

namespace {

constexpr float kDevelopingSeconds = 1.2f;
constexpr float kPrintInFront = 0.25f;

}  // namespace

void IOCamera::Describe(engine::Schema<IOCamera>& schema) {
  schema.Field("photoCamera", &IOCamera::photoCamera)
      .Field("photoPrefab", &IOCamera::photoPrefab)
      .Field("vfxCameraFlash", &IOCamera::vfxCameraFlash)
      .Field("handleByCharacterHand", &IOCamera::handleByCharacterHand)
      .Field("sfxCameraClick", &IOCamera::sfxCameraClick, ReadSoundKey);
}

void IOCamera::Init() {
  IOSimple::Init();
  id = ID::CAMERA;
  onReleaseFilter.RemoveInteractors({ID::BASKET});
  if (!handleByCharacterHand) onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  AttachTarget(photoCamera, IOPhoto::kSide);
  // Keeps the camera from drawing every frame; Render still draws on demand.
  photoCamera->SetEnabled(false);
}

bool IOCamera::OnTap(Vector2, int) {
  // One picture at a time: they share a single target, and a second Render would replace the first
  // before it is read.
  if (!screenshotRoutine) screenshotRoutine = Start(TakeScreenshot());
  return true;
}

engine::Routine IOCamera::TakeScreenshot() {
  PlaySound(sfxCameraClick);
  photoCamera->Render();
  vfxCameraFlash->Play();
  co_await engine::EndOfFrame();
  co_await engine::Seconds(kDevelopingSeconds);
  engine::Image picture = photoCamera->Target()->ToImage();
  const std::string file = engine::Random::NewGuid() + "_SavedScreen.png";
  // The PNG is encoded before the picture is moved into the print.
  if (StorageManager::TryWrite(file, picture.ToPng())) GetPhoto(file, std::move(picture));
}

void IOCamera::GetPhoto(std::string photoPath, engine::Image picture) {
  const Ref<IOPhoto> print = SpawnInRoom(*this, photoPrefab, Position());
  print->DropTo(Bottom(), Position().z - kPrintInFront);
  // The print's own scale does not count in IOPhoto::ShownSide, so growing from zero does not
  // shrink the picture it keeps.
  print->SetPhotoData(std::move(photoPath), std::move(picture));
  print->SetLocalScale(VECTORZERO);
  print->SetLocalScaleLerped(VECTORONE);
}

}  // namespace zorpa
