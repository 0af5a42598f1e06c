#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "entities/object.h"

namespace zorpa {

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

}  // namespace zorpa
