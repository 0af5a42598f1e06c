#include "app/screen_shot_camera.h"

#include "app/game_manager.h"
#include "app/localization.h"
#include "app/sound_manager.h"
#include "app/storage.h"
#include "common/extensions.h"
#include "engine/collision/collider.h"
#include "engine/platform/gallery.h"
#include "engine/render/batch.h"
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
#include "services/plugin_manager.h"
#include "services/ui_manager.h"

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
constexpr const char* kAlbum = "Dwelloro ScreenShots";
/// Also its id in the localisation table.
constexpr std::string_view kNotKept = "The photo could not be saved.";

constexpr float kFlashInSeconds = 0.1f;
constexpr float kFlashOutSeconds = 0.25f;
constexpr float kPopUpSeconds = 0.5f;
constexpr Vector3 kTinyPopUp{0.075f};
/// Of the art that the budget let go, decoded and given to the device a frame, behind the flash
/// before the picture is drawn: a few milliseconds each.
constexpr int kPagesPerFrame = 4;
/// A photo is drawn a band of rows a frame, each about a screen's worth of pixels.
constexpr int kBandsPerPhoto = 8;

/// The scroller's collider spans the room.
Ref<engine::BoxCollider> ExtentOf(Ref<InteractiveSystem> room) {
  return room->ScrollingListner()->MainCollider();
}

/// What `camera` sees now, to be drawn into `picture` later.
engine::Recording Record(Ref<engine::Camera> camera, Ref<engine::RenderTarget> picture) {
  camera->SetTarget(picture);
  engine::Recording recording = engine::RecordView(*camera);
  camera->SetTarget(nullptr);
  return recording;
}

void Shoot(Ref<engine::Camera> camera, Ref<engine::RenderTarget> picture) {
  camera->SetTarget(picture);
  camera->Render();
  camera->SetTarget(nullptr);
}

/// Much quicker than making the mipmaps that showing the large picture itself would need.
Ref<engine::RenderTarget> Halved(Ref<const engine::Object> owner, Ref<engine::Texture> picture) {
  const auto half = engine::MakeAsset<engine::RenderTarget>(
      owner, picture->Width() / 2, picture->Height() / 2, engine::Filter::Smooth, false);
  engine::Blit(*picture, *half);
  return half;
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

/// As the game's other dialogs; the one button only closes it.
void TellNotKept() {
  PluginManager::Instance()->UI().showDialog("Zorpa", Localize(kNotKept, kNotKept),
                                             {Localize("ok", "OK")}, {});
}

/// In memory.
std::int64_t BytesOf(const engine::Image& image) {
  return std::int64_t{image.Width()} * image.Height() * engine::Image::kChannels;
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
  if (!CanCapture() || shown || GameManager::IsTutorialModeActive()) return;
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

  // The room as it is at the tap. So large a picture is drawn behind the flash a band a frame,
  // and read back a frame later, when the device is done with it.
  const double roomWidth = ExtentOf(iSystem)->Size().x;
  const int height = static_cast<int>(kPhotoWidth / (roomWidth / kRoomHeight));
  const Ref<InteractiveSystem> room = iSystem;
  // The allocator holds free what the room let go of, about 30 MB with 300 prints, and the photo's
  // pictures would be put beside it.
  engine::GiveBackFreedMemory();
  const auto photo = engine::MakeAsset<engine::RenderTarget>(room, kPhotoWidth, height);
  const engine::Recording view = Record(screenshotCamera, photo);
  const engine::Tween flash =
      Tweens::NewSequence(cameraFlashImage)
          .Append(Tweens::Tint(cameraFlashImage, engine::kWhite, kFlashInSeconds))
          .Append(Tweens::Fade(cameraFlashImage, 0, kFlashOutSeconds));
  const auto isLeft = [this, room] { return !iSystem || iSystem != room; };
  // Making its pictures takes a frame of its own.
  co_await engine::NextFrame();
  if (isLeft()) co_return;
  // It is drawn a band at a time into a picture a band high, and each band is halved at once into
  // the first of the pictures that fit the screen: the whole picture on the device would take as
  // much again as its pixels, and more with its masks. Only a screen as wide as the photo shows it
  // whole.
  const int bandRows = ((height + kBandsPerPhoto - 1) / kBandsPerPhoto + 1) / 2 * 2;
  const bool isShrunk = kPhotoWidth > engine::Screen::Width();
  const Ref<engine::RenderTarget> drawn =
      isShrunk ? engine::MakeAsset<engine::RenderTarget>(room, kPhotoWidth, bandRows) : photo;
  const Ref<engine::RenderTarget> half =
      isShrunk ? engine::MakeAsset<engine::RenderTarget>(room, kPhotoWidth / 2, height / 2,
                                                         engine::Filter::Smooth, false)
               : nullptr;
  if (half) engine::Assets::Release(photo);
  drawn->BindForDrawing();
  // Decoding the art leaves holes, a few megabytes a frame.
  do {
    co_await engine::NextFrame();
    if (isLeft()) co_return;
    engine::GiveBackFreedMemory();
  } while (!view.Prepare(kPagesPerFrame));
  engine::GiveBackFreedMemory();

  // Not while the art is decoded, which takes the most memory.
  engine::Image pixels(kPhotoWidth, height);
  const auto readBack = [&](int top, int rows) {
    engine::Image band = drawn->ReadRows(half ? 0 : top, rows);
    band.MakeOpaque();
    pixels.Paste(band, top);
    if (!half) return;
    // The last band may be shorter, on the top rows of its picture: the rest falls below the half.
    const int below = half->Height() - top / 2 - bandRows / 2;
    engine::Blit(
        *drawn, *half,
        engine::Rect::FromSize({0, float(below)}, {float(half->Width()), float(bandRows / 2)}));
  };
  for (int top = 0; top < height; top += bandRows) {
    const int rows = std::min(bandRows, height - top);
    view.Prepare(0);
    view.Draw(*drawn, top, rows);
    co_await engine::NextFrame();
    if (isLeft()) co_return;
    readBack(top, rows);
    // What the driver took to draw the band it has let go of now.
    engine::GiveBackFreedMemory();
  }
  if (half) engine::Assets::Release(drawn);

  // A picture that fits the screen, and its mipmaps for the pop-up's growth, a step a frame.
  Ref<engine::Texture> fitted = half ? half : drawn;
  while (fitted->Width() > engine::Screen::Width()) {
    const Ref<engine::Texture> larger = std::exchange(fitted, Halved(room, fitted));
    co_await engine::NextFrame();
    if (isLeft()) co_return;
    engine::Assets::Release(larger);
  }
  // The allocator would sit on the holes of the large picture and its bands.
  engine::CountFreedPixels(BytesOf(pixels));
  fitted->Bind(true);
  co_await flash;
  if (isLeft()) co_return;
  tex = std::move(pixels);
  shown = fitted;
  displayImage->SetTexture(shown);
  DisplayNewScreenShotImageUI();
}

void ScreenShotCamera::DisplayNewScreenShotImageUI() {
  alphaBg->SetActive(true);
  ssBg->SetActive(true);
  FitInParent(displayImage->GetRect(), {tex->Width(), tex->Height()});
  ssBg->SetLocalScale(kTinyPopUp);
  Tweens::Scale(ssBg, Vector3{1}, kPopUpSeconds);
  PlaySound("photo_show");
  awaitsAnswer = true;
}

void ScreenShotCamera::SaveImageToDevice() {
  if (!awaitsAnswer) return;
  ResetUIOnComplete();
  const std::int64_t bytes = BytesOf(*tex);
  const engine::Gallery::Saving saving =
      engine::Gallery::Save(*std::exchange(tex, std::nullopt), kAlbum, PhotoName());
  SendFeedback("Pass");
  Start(TellIfNotKept(saving, bytes));
}

engine::Routine ScreenShotCamera::TellIfNotKept(engine::Gallery::Saving saving,
                                                std::int64_t bytes) {
  co_await engine::Until([saving] { return saving.IsDone(); });
  // The writer has let go of the pixels and of their encoding.
  engine::CountFreedPixels(2 * bytes);
  if (!saving.Succeeded()) TellNotKept();
}

void ScreenShotCamera::DiscardImage() {
  if (!awaitsAnswer) return;
  ResetUIOnComplete();
  const std::int64_t bytes = BytesOf(*tex);
  tex.reset();
  engine::CountFreedPixels(bytes);
  SendFeedback("Fail");
}

void ScreenShotCamera::ResetUIOnComplete() {
  awaitsAnswer = false;
  Tweens::Kill(ssBg);
  Tweens::Scale(ssBg, kTinyPopUp, kPopUpSeconds).SetOwner(this).OnComplete([this] {
    ssBg->SetActive(false);
    alphaBg->SetActive(false);
    engine::Assets::Release(std::exchange(shown, nullptr));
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
