#pragma once

#include <string>
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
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

}  // namespace zorpa
