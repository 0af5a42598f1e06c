#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "entities/simple.h"

namespace zorpa {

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
  Ref<engine::RawImage> view;  ///< Has a picture only while the lens is open or opening.
  Rect sceneBounds;
  Vector3 initialLocalPos{0};
  engine::RoutineHandle lensRoutine;
};

}  // namespace zorpa
