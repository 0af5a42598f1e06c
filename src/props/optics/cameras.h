#pragma once

#include <string>
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "entities/simple.h"

namespace zorpa {

class IOPhoto;

/// A toy camera. A tap takes a picture of what it sees, and a moment later the print pops out.
class IOCamera : public IOSimple {
 public:
  static void Describe(engine::Schema<IOCamera>& schema);

  void Init() override;
  void InitAsPaletteObject() override { vfxCameraFlash->Stop(); }
  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  engine::Routine TakeScreenshot();
  void GetPhoto(std::string photoPath, engine::Image picture);

  Ref<engine::Camera> photoCamera;
  Ref<IOPhoto> photoPrefab;
  Ref<engine::ParticleSystem> vfxCameraFlash;
  bool handleByCharacterHand = false;
  std::string sfxCameraClick = "sfx_camera click";

  engine::RoutineHandle screenshotRoutine;
};

/// Shows who stands before it while the room is played in, and a painted gleam otherwise.
class IOMirror : public IObject {
 public:
  static void Describe(engine::Schema<IOMirror>& schema);

  void Init() override;
  void InitInPlayMode() override;
  void InitInCreateMode() override { ShowLivePicture(false); }
  void InitAsPaletteObject() override { ShowLivePicture(false); }

 private:
  void ShowLivePicture(bool live) const;

  Ref<engine::RawImage> targetImage;
  Ref<Node> MirrorImage;
  Ref<engine::Camera> mirrorCamera;
};

/// While it is held, a lens grows out of it and shows the room enlarged.
class IOMagnifyingGlass : public IOSimple {
 public:
  static void Describe(engine::Schema<IOMagnifyingGlass>& schema);

  void Init() override;
  void IUpdate() override;
  void OnSelected() override;
  void OnReleased() override;

  /// Of the lens, in the world.
  Rect ColliderBounds() const { return magnifyingGlassCollider->Bounds(); }

 private:
  engine::Routine ScaleGlass(bool opens, float scaleSpeed);

  Ref<Node> glassParent;     ///< Scaled to open and close.
  Ref<Node> glassTransform;  ///< The lens, with a box collider, a camera and a raw image.

  Ref<engine::BoxCollider> magnifyingGlassCollider;
  Ref<engine::Camera> cam;
  Rect sceneBounds;
  Vector3 initialLocalPos{0};
  engine::RoutineHandle lensRoutine;
};

}  // namespace zorpa
