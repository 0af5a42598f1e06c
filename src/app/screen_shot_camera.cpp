#include "app/screen_shot_camera.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/storage.h"
#include "common/extensions.h"
#include "engine/collision/collider.h"
#include "engine/platform/gallery.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "palettes/build/scene_creator_palette.h"
#include "props/light/day_night.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

namespace Tweens = engine::Tweens;

constexpr double kRoomHeight = 11.52;
constexpr float kCameraZ = -36;
constexpr float kThumbnailY = -5.76f;
constexpr float kThumbnailZ = -40;
constexpr int kPhotoWidth = 4096;
constexpr int kThumbnailsPerScreenHeight = 4;
constexpr int kDay = 1;

constexpr float kFlashInSeconds = 0.1f;
constexpr float kFlashOutSeconds = 0.25f;
constexpr float kPopUpSeconds = 0.5f;
constexpr Vector3 kTinyPopUp{0.075f};
/// Of the art that the budget let go, decoded a frame before a picture is taken: a few
/// milliseconds each.
constexpr int kPagesPerFrame = 4;

/// The scroller's collider spans the room.
Ref<engine::BoxCollider> ExtentOf(Ref<InteractiveSystem> room) {
  return room->ScrollingListner()->MainCollider();
}

/// Decodes what `camera` shows of the room, over as many frames as that takes, and leaves the frame
/// of the picture free of decoding.
engine::Routine Prepare(Ref<engine::Camera> camera) {
  for (bool isReady = false; camera && !isReady;) {
    isReady = engine::PrepareView(*camera, kPagesPerFrame);
    co_await engine::NextFrame();
  }
}

void Shoot(Ref<engine::Camera> camera, Ref<engine::RenderTarget> picture) {
  camera->SetTarget(picture);
  camera->Render();
  camera->SetTarget(nullptr);
}

/// Much quicker than making the mipmaps that showing the large picture itself would need. The
/// copies go with the picture.
Ref<engine::Texture> HalvedToFitScreen(Ref<engine::Texture> picture) {
  if (picture->Width() <= engine::Screen::Width()) return picture;
  const auto half =
      engine::MakeAsset<engine::RenderTarget>(picture, picture->Width() / 2, picture->Height() / 2);
  engine::Blit(*picture, *half);
  return HalvedToFitScreen(half);
}

engine::Image OpaquePixels(const engine::Texture& texture) {
  engine::Image image = texture.ToImage();
  image.MakeOpaque();
  return image;
}

std::string PhotoName() {
  const auto now = engine::Time::LocalNow();
  return fmt::format("ss_{:02}-{:02}-{:04}_{:02}-{:02}-{:02}.png", now.month, now.day, now.year,
                     now.hour, now.minute, now.second);
}

void SendFeedback(std::string_view answer) {
  AnalyticsManager::Builder(EventName::ScreenShot).Add(ParameterName::Feedback, answer).Send();
}

void FitInParent(Ref<engine::RectTransform> rect, Vector2 shape) {
  const Vector2 room = rect->GetNode()->Parent()->GetComponent<engine::RectTransform>()->Size();
  rect->SetSize(shape * std::min(room.x / shape.x, room.y / shape.y));
}

}  // namespace

void ScreenShotCamera::Describe(engine::Schema<ScreenShotCamera>& schema) {
  schema.Field("cameraButton", &ScreenShotCamera::cameraButton)
      .Field("cameraPrefab", &ScreenShotCamera::cameraPrefab)
      .Field("thumbnailCameraPrefab", &ScreenShotCamera::thumbnailCameraPrefab)
      .Field("ssBg", &ScreenShotCamera::ssBg)
      .Field("alphaBg", &ScreenShotCamera::alphaBg)
      .Field("displayImage", &ScreenShotCamera::displayImage)
      .Field("cameraFlashImage", &ScreenShotCamera::cameraFlashImage)
      .Action("TakeScreenShot", &ScreenShotCamera::TakeScreenShot)
      .Action("SaveImageToDevice", &ScreenShotCamera::SaveImageToDevice)
      .Action("DiscardImage", &ScreenShotCamera::DiscardImage);
}

void ScreenShotCamera::ToggleButtonVisibility(State newState) {
  slide.wanted = GameManager::IsTutorialModeActive() ? State::Hidden : newState;
  ToggleCameraButtonInteraction(newState == State::Visible);
}

void ScreenShotCamera::ToggleCameraButtonInteraction(bool value) {
  cameraButton->SetInteractable(value);
}

void ScreenShotCamera::UIUpdate() { slide.Advance(*cameraButton); }

Vector3 ScreenShotCamera::Position() const {
  return screenshotCamera ? screenshotCamera->GetNode()->Position() : Vector3{0};
}

void ScreenShotCamera::SetPosition(Vector3 position) {
  if (screenshotCamera) screenshotCamera->GetNode()->SetPosition(position);
}

void ScreenShotCamera::SetUpScreenShotCamera(Ref<InteractiveSystem> room) {
  const Vector3 place{ExtentOf(room)->Offset().x, room->CameraPosition().y, kCameraZ};
  screenshotCamera = engine::Instantiate(cameraPrefab, place);
  thumbnailCamera = engine::Instantiate(thumbnailCameraPrefab, place);
  iSystem = room;
  if (const auto dayNight = room->DayNightEntity()) {
    dayNight->OnUpdatingGlobalLightEvent.Subscribe(this, &ScreenShotCamera::ModifyBGOnDayNightTap);
    ModifyBGOnDayNightTap(dayNight->IsDay() ? kDay : 0, 0);
  }
}

void ScreenShotCamera::OnSceneUnload() {
  if (const auto dayNight = iSystem ? iSystem->DayNightEntity() : nullptr) {
    dayNight->OnUpdatingGlobalLightEvent.Unsubscribe(this);
  }
  iSystem = nullptr;
  DiscardImage();
}

void ScreenShotCamera::ModifyBGOnDayNightTap(int state, float) {
  const auto dayNight = iSystem->DayNightEntity();
  screenshotCamera->SetBackgroundColor(state == kDay ? dayNight->BgDayColor()
                                                     : dayNight->BgNightColor());
}

bool ScreenShotCamera::CanCapture() const { return iSystem && !captureRoutine; }

void ScreenShotCamera::TakeScreenShot() {
  if (!CanCapture() || tex || GameManager::IsTutorialModeActive()) return;
  // Where a finger changes storey, no lift button has brought the photo camera along.
  if (const auto scroller = iSystem->ScrollingListner(); !scroller->lockY) {
    const float storey = iSystem->multilevelCameraTracks[scroller->multiLevelIndex];
    SetPosition(Vector3Extension::SetY(Position(), storey));
  }
  const Vector2 extent = ExtentOf(iSystem)->Size();
  engine::Log("({:.2f}, {:.2f})", extent.x, extent.y);
  captureRoutine = Start(ScreenShotCoroutine());
}

engine::Routine ScreenShotCamera::ScreenShotCoroutine() {
  const Ref<GameManager> game = GameManager::Instance();
  game->ToggleBackButtonInteraction(false);
  cameraFlashImage->GetNode()->SetActive(true);
  const engine::ScopeExit restore([game, flash = cameraFlashImage] {
    if (flash) flash->GetNode()->SetActive(false);
    if (game) game->ToggleBackButtonInteraction(true);
  });

  // Making so large a picture and drawing it each take a long frame, which the flash hides.
  const double roomWidth = ExtentOf(iSystem)->Size().x;
  const int height = static_cast<int>(kPhotoWidth / (roomWidth / kRoomHeight));
  const auto photo = engine::MakeAsset<engine::RenderTarget>(iSystem, kPhotoWidth, height);
  photo->Clear(engine::kBlack);
  co_await Tweens::Tint(cameraFlashImage, engine::kWhite, kFlashInSeconds);
  co_await engine::NextFrame();
  co_await Prepare(screenshotCamera);
  if (!iSystem) co_return;
  Shoot(screenshotCamera, photo);
  co_await Tweens::Fade(cameraFlashImage, 0, kFlashOutSeconds);

  // The back key may have left the room meanwhile.
  if (!iSystem) co_return;
  tex = photo;
  displayImage->SetTexture(HalvedToFitScreen(photo));
  DisplayNewScreenShotImageUI();
}

void ScreenShotCamera::DisplayNewScreenShotImageUI() {
  alphaBg->SetActive(true);
  ssBg->SetActive(true);
  FitInParent(displayImage->GetRect(), tex->Size());
  ssBg->SetLocalScale(kTinyPopUp);
  Tweens::Scale(ssBg, Vector3{1}, kPopUpSeconds);
  PlaySound("photo_show");
  awaitsAnswer = true;
}

void ScreenShotCamera::SaveImageToDevice() {
  if (!awaitsAnswer) return;
  ResetUIOnComplete();
  engine::Gallery::Save(OpaquePixels(*tex), "Dwelloro ScreenShots", PhotoName());
  SendFeedback("Pass");
}

void ScreenShotCamera::DiscardImage() {
  if (!awaitsAnswer) return;
  ResetUIOnComplete();
  SendFeedback("Fail");
}

void ScreenShotCamera::ResetUIOnComplete() {
  awaitsAnswer = false;
  Tweens::Kill(ssBg);
  Tweens::Scale(ssBg, kTinyPopUp, kPopUpSeconds).SetOwner(this).OnComplete([this] {
    ssBg->SetActive(false);
    alphaBg->SetActive(false);
    engine::Assets::Release(std::exchange(tex, nullptr));
  });
}

void ScreenShotCamera::CaptureThumbnail() {
  if (CanCapture() && !iSystem->sceneId.empty())
    captureRoutine = Start(CaptureScreenShotCoroutine(iSystem));
}

engine::Routine ScreenShotCamera::CaptureScreenShotCoroutine(Ref<InteractiveSystem> room) {
  thumbnailCamera->GetNode()->SetPosition({ExtentOf(room)->Offset().x, kThumbnailY, kThumbnailZ});
  co_await engine::EndOfFrame();

  const auto showPalette = [palette = room->creator.palette](bool shown) {
    if (palette) palette->GetNode()->SetActive(shown);
  };
  showPalette(false);
  const engine::ScopeExit restore([showPalette] { showPalette(true); });

  const int side = engine::Screen::Height() / kThumbnailsPerScreenHeight;
  const auto thumbnail = engine::MakeAsset<engine::RenderTarget>(room, side, side);
  Shoot(thumbnailCamera, thumbnail);
  StorageManager::TryWrite(room->sceneId + ".png", OpaquePixels(*thumbnail).ToPng());
  engine::Assets::Release(thumbnail);
}

}  // namespace zorpa
