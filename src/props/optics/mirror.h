#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "entities/object.h"

namespace zorpa {

/// Shows who stands before it while the room is played in, and a painted gleam otherwise.
class IOMirror : public IObject {
 public:
  /// Of a room, that show a live picture; the others show their painted gleam. Each draws its part
  /// of the room again in every frame in which its view is on the screen, into a picture of its
  /// own.
  static constexpr int kMostLiveMirrors = 3;

  static void Describe(engine::Schema<IOMirror>& schema);

  void Init() override;
  void InitInPlayMode() override;
  void InitInCreateMode() override { ShowLivePicture(false); }
  void InitAsPaletteObject() override { ShowLivePicture(false); }

  /// It has a picture of its own, which only a live mirror keeps.
  bool IsLive() const;

 private:
  int LiveMirrorsBesides() const;
  void ShowLivePicture(bool live);

  Ref<engine::RawImage> targetImage;
  Ref<Node> MirrorImage;
  Ref<engine::Camera> mirrorCamera;
};

}  // namespace zorpa
