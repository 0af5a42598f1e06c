/*
 * Opens a lens with a live view of the room while the magnifying glass is held, and keeps a render
 * target only for that time. Selecting it enables the camera, attaches a target if there is none
 * and starts the opening; releasing it starts the closing, whose last step lets the target go.
 * Both run through one routine handle, and the old routine must be stopped before a new one
 * starts.
 */
#include "props/optics/magnifier.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "props/base/overhang.h"
#include "props/optics/live_view.h"

namespace zorpa {
namespace {

constexpr float kLensOpeningSpeed = 3;
constexpr float kLensClosingSpeed = 3.5f;
constexpr float kLensReturn = 0.25f;  ///< The share of the way back, each frame.

}  // namespace

void IOMagnifyingGlass::Describe(engine::Schema<IOMagnifyingGlass>& schema) {
  schema.Field("glassParent", &IOMagnifyingGlass::glassParent)
      .Field("glassTransform", &IOMagnifyingGlass::glassTransform);
}

// No target is made here, so a glass that is never picked up costs no picture. The raw image is
// remembered for OnSelected to fill.
void IOMagnifyingGlass::Init() {
  IOSimple::Init();
  glassParent->SetLocalScale(VECTORZERO);
  magnifyingGlassCollider = glassParent->GetComponentInChildren<engine::BoxCollider>();
  sceneBounds = ISystem()->ScrollingListner()->Bounds();
  initialLocalPos = glassTransform->LocalPosition();
  cam = GetComponentInChildren<engine::Camera>();
  cam->SetEnabled(false);
  view = glassParent->GetComponentInChildren<engine::RawImage>();
}

void IOMagnifyingGlass::IUpdate() {
  IOSimple::IUpdate();
  Vector3 place = glassTransform->LocalPosition();
  if (IsDragged()) place = {Vector2(place) - Overhang(ColliderBounds(), sceneBounds), 0};
  // The pull towards the resting place also acts while the glass is held, against the push from
  // the scene's edge. From 4 units away one frame leaves 3.
  glassTransform->SetLocalPosition(engine::Lerp(place, initialLocalPos, kLensReturn));
}

void IOMagnifyingGlass::OnSelected() {
  IOSimple::OnSelected();
  cam->SetEnabled(true);
  // Picked up again while still closing, the lens has its target yet, and goes on using it.
  if (!cam->Target()) view->SetTexture(AttachTarget(cam, kLiveViewSide));
  glassTransform->SetLocalPosition(initialLocalPos);
  // Must come before the new start: a closing left to finish would release the target that the
  // opening lens is showing.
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

// Scale follows eased progress, and the camera and target change only after the loop. A routine
// stopped midway therefore leaves both as they were.
engine::Routine IOMagnifyingGlass::ScaleGlass(bool opens, float scaleSpeed) {
  for (float progress = 0; progress <= 1;) {
    progress += engine::Time::kDelta * scaleSpeed;
    const float eased = engine::Evaluate(engine::Ease::OutCubic, progress);
    glassParent->SetLocalScale(Vector3{opens ? eased : 1 - eased});
    co_await engine::NextFrame();
  }
  cam->SetEnabled(opens);
  // A shut lens keeps no picture of its own.
  if (!opens) {
    // No wait lies between these two steps, so no frame comes between releasing the target and
    // clearing it from the image.
    DetachTarget(cam);
    view->SetTexture(nullptr);
  }
}

}  // namespace zorpa
