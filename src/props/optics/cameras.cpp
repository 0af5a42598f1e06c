/*
 * Draws the room through cameras that belong to props, each into a square render target of its own
 * that is attached in Init. The toy camera draws one frame per tap, waits, reads the pixels back,
 * stores them as a file and spawns a print. The mirror and the magnifying glass hand their target
 * to a raw image, so what the camera sees appears there directly. Their targets stay attached, and
 * it is the camera or its node that is switched off while the view is not shown.
 */
#include "props/optics/cameras.h"

#include "app/sound_manager.h"
#include "app/storage.h"
#include "common/extensions.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "entities/scrolling_object.h"
#include "props/base/overhang.h"
#include "props/base/spawning.h"
#include "props/optics/photo.h"

namespace zorpa {

namespace {

// From the click to the print. Further taps in this time start no new picture.
constexpr float kDevelopingSeconds = 1.2f;
// Taken off the toy camera's z, as a smaller z is nearer the viewer: at z 5 the print lands at
// 4.75.
constexpr float kPrintInFront = 0.25f;

constexpr int kLiveViewSide = 512;  ///< Pixels.
/// Before even what is being carried.
constexpr float kMirrorCameraZ = -46;

// Both speeds are in openings per second: 3 takes about a third of a second, 3.5 a little less.
constexpr float kLensOpeningSpeed = 3;
constexpr float kLensClosingSpeed = 3.5f;
constexpr float kLensReturn = 0.25f;  ///< The share of the way back, each frame.

/// Gives the camera a square picture of its own to draw into.
Ref<engine::RenderTarget> AttachTarget(Ref<engine::Camera> camera, int side) {
  camera->SetTarget(engine::MakeAsset<engine::RenderTarget>(camera, side, side));
  return camera->Target();
}

}  // namespace

void IOCamera::Describe(engine::Schema<IOCamera>& schema) {
  schema.Field("photoCamera", &IOCamera::photoCamera)
      .Field("photoPrefab", &IOCamera::photoPrefab)
      .Field("vfxCameraFlash", &IOCamera::vfxCameraFlash)
      .Field("handleByCharacterHand", &IOCamera::handleByCharacterHand)
      .Field("sfxCameraClick", &IOCamera::sfxCameraClick, ReadSoundKey);
}

// The photo camera stays disabled and draws only when TakeScreenshot calls Render. The target has
// to be there before that, as the pixels are read back from it.
void IOCamera::Init() {
  IOSimple::Init();
  id = ID::CAMERA;
  onReleaseFilter.RemoveInteractors({ID::BASKET});
  if (!handleByCharacterHand) onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  AttachTarget(photoCamera, IOPhoto::kSide);
  photoCamera->SetEnabled(false);
}

bool IOCamera::OnTap(Vector2, int) {
  // The running routine is the lock: a tap during it is still taken, but starts nothing.
  if (!screenshotRoutine) screenshotRoutine = Start(TakeScreenshot());
  return true;
}

engine::Routine IOCamera::TakeScreenshot() {
  PlaySound(sfxCameraClick);
  // Drawn before the flash starts, so the flash is not in the picture. The disabled camera draws
  // nothing more during the wait, so the target still holds this moment when it is read.
  photoCamera->Render();
  vfxCameraFlash->Play();
  co_await engine::EndOfFrame();
  co_await engine::Seconds(kDevelopingSeconds);
  engine::Image picture = photoCamera->Target()->ToImage();
  // A fresh identifier for each picture keeps one photo from overwriting another. When the file
  // can't be written, no print appears.
  const std::string file = engine::Random::NewGuid() + "_SavedScreen.png";
  if (StorageManager::TryWrite(file, picture.ToPng())) GetPhoto(file, std::move(picture));
}

void IOCamera::GetPhoto(std::string photoPath, engine::Image picture) {
  const Ref<IOPhoto> print = SpawnInRoom(*this, photoPrefab, Position());
  print->DropTo(Bottom(), Position().z - kPrintInFront);
  print->SetPhotoData(std::move(photoPath), std::move(picture));
  // The print starts at nothing and grows to full size.
  print->SetLocalScale(VECTORZERO);
  print->SetLocalScaleLerped(VECTORONE);
}

void IOMirror::Describe(engine::Schema<IOMirror>& schema) {
  schema.Field("targetImage", &IOMirror::targetImage)
      .Field("MirrorImage", &IOMirror::MirrorImage)
      .Field("mirrorCamera", &IOMirror::mirrorCamera);
}

void IOMirror::Init() {
  id = ID::MIRROR;
  isStatic = true;
  targetImage->SetTexture(AttachTarget(mirrorCamera, kLiveViewSide));
}

// The eye keeps its x and y and moves only in depth, to stand in front of everything it should
// show.
void IOMirror::InitInPlayMode() {
  ShowLivePicture(true);
  const Ref<Node> eye = mirrorCamera->GetNode();
  eye->SetPosition(Vector3Extension::SetZ(eye->Position(), kMirrorCameraZ));
}

// The live picture and the painted one swap places, so exactly one of them is active. Switching
// off the camera's node along with the picture spares drawing a view that nobody sees.
void IOMirror::ShowLivePicture(bool live) const {
  mirrorCamera->GetNode()->SetActive(live);
  targetImage->GetNode()->SetActive(live);
  MirrorImage->SetActive(!live);
}

void IOMagnifyingGlass::Describe(engine::Schema<IOMagnifyingGlass>& schema) {
  schema.Field("glassParent", &IOMagnifyingGlass::glassParent)
      .Field("glassTransform", &IOMagnifyingGlass::glassTransform);
}

// The scene's bounds and the lens's resting place are read once here, and IUpdate and OnSelected
// rely on both. The lens starts at scale zero with its camera off, which is the shut state that
// OnReleased tests for.
void IOMagnifyingGlass::Init() {
  IOSimple::Init();
  glassParent->SetLocalScale(VECTORZERO);
  magnifyingGlassCollider = glassParent->GetComponentInChildren<engine::BoxCollider>();
  sceneBounds = ISystem()->ScrollingListner()->Bounds();
  initialLocalPos = glassTransform->LocalPosition();
  cam = GetComponentInChildren<engine::Camera>();
  cam->SetEnabled(false);
  glassParent->GetComponentInChildren<engine::RawImage>()->SetTexture(
      AttachTarget(cam, kLiveViewSide));
}

void IOMagnifyingGlass::IUpdate() {
  IOSimple::IUpdate();
  Vector3 place = glassTransform->LocalPosition();
  // While held, the lens is pushed back by as much as it sticks out of the scene, measured anew
  // each frame from where its collider is now.
  if (IsDragged()) place = {Vector2(place) - Overhang(ColliderBounds(), sceneBounds), 0};
  // A quarter of the remaining way is covered each frame, so a lens 8 units off is at 6, then 4.5.
  // This runs after release too, and brings the lens back smoothly.
  glassTransform->SetLocalPosition(engine::Lerp(place, initialLocalPos, kLensReturn));
}

void IOMagnifyingGlass::OnSelected() {
  IOSimple::OnSelected();
  cam->SetEnabled(true);
  glassTransform->SetLocalPosition(initialLocalPos);
  // A closing still under way has to stop first: it would fight over the scale and switch the
  // camera off at its end, under an open lens.
  lensRoutine.Stop();
  lensRoutine = Start(ScaleGlass(true, kLensOpeningSpeed));
}

void IOMagnifyingGlass::OnReleased() {
  // Loading releases it too, with the lens shut.
  if (cam->Enabled()) {
    lensRoutine.Stop();
    lensRoutine = Start(ScaleGlass(false, kLensClosingSpeed));
  }
  IOSimple::OnReleased();
}

// The curve is quick at first: at half progress the eased value is 0.875, so an opening lens has
// that scale and a closing one 0.125. The loop ends with the first step past 1; steps of 0.4 give
// 0.4, 0.8 and 1.2. The camera is switched only after that, so a closing lens shows a live view
// until it is gone.
engine::Routine IOMagnifyingGlass::ScaleGlass(bool opens, float scaleSpeed) {
  for (float progress = 0; progress <= 1;) {
    progress += engine::Time::kDelta * scaleSpeed;
    const float eased = engine::Evaluate(engine::Ease::OutCubic, progress);
    glassParent->SetLocalScale(Vector3{opens ? eased : 1 - eased});
    co_await engine::NextFrame();
  }
  cam->SetEnabled(opens);
}

}  // namespace zorpa
