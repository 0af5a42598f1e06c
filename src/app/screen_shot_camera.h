#pragma once

#include <optional>

#include "app/button_slide.h"
#include "engine/platform/gallery.h"
#include "engine/render/image.h"

namespace engine {
class Camera;
class RawImage;
class Texture;
class UiImage;
}  // namespace engine

namespace zorpa {

class InteractiveSystem;

/// The overlay's camera button with its photo of the whole room, and the room's thumbnail.
class ScreenShotCamera : public engine::Component {
 public:
  static void Describe(engine::Schema<ScreenShotCamera>& schema);

  /// Nothing needs preparing before a room is set up.
  void Init() {}

  bool IsShowing() const { return slide.wanted == State::Visible; }
  /// The button stays out of sight during the tutorial.
  void ToggleButtonVisibility(State newState);
  void ToggleCameraButtonInteraction(bool value);
  void UIUpdate();

  /// Where the photo camera stands. Outside a room it is nowhere, and can't be moved.
  Vector3 Position() const;
  void SetPosition(Vector3 position);

  void SetUpScreenShotCamera(Ref<InteractiveSystem> room);
  void OnSceneUnload();

  void TakeScreenShot();
  void SaveImageToDevice();
  void DiscardImage();
  /// Writes the room's id followed by ".png". Does nothing outside a room.
  void CaptureThumbnail();

 private:
  void ModifyBGOnDayNightTap(int state, float lightFactor);
  bool CanCapture() const;
  engine::Routine ScreenShotCoroutine();
  engine::Routine CaptureScreenShotCoroutine(Ref<InteractiveSystem> room);
  void DisplayNewScreenShotImageUI();
  /// Keeping waits for no file, so a failure is told once it is known, in a dialog of its own. Then
  /// the `bytes` of the photo that the writer took are given back.
  engine::Routine TellIfNotKept(engine::Gallery::Saving saving, std::int64_t bytes);
  void ResetUIOnComplete();

  Ref<engine::Button> cameraButton;
  Ref<engine::Camera> cameraPrefab;
  Ref<engine::Camera> thumbnailCameraPrefab;
  Ref<Node> ssBg;
  Ref<Node> alphaBg;
  Ref<engine::RawImage> displayImage;
  Ref<engine::UiImage> cameraFlashImage;

  Ref<InteractiveSystem> iSystem;
  Ref<engine::Camera> screenshotCamera;
  Ref<engine::Camera> thumbnailCamera;
  engine::RoutineHandle captureRoutine;
  ButtonSlide slide;
  /// The photo, opaque, until it is kept or thrown away.
  std::optional<engine::Image> tex;
  /// The same, small enough for the screen, while its pop-up is up.
  Ref<engine::Texture> shown;
  bool awaitsAnswer = false;
};

}  // namespace zorpa
