/*
 * Animates three pieces of scenery: clouds that drift and wrap round the view, a dance floor that
 * changes colour, and an animation held back until loading ends. The clouds move in a per-frame
 * update against limits taken afresh from the room's camera, while the floor runs an endless
 * routine and the animation waits on a condition. Clouds and animation both ask SceneBuilder
 * whether the scene is still loading.
 */
#include "props/scenery/scenery.h"

#include "app/scene_builder.h"
#include "common/extensions.h"
#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"

namespace zorpa {
namespace {

/// How far beyond the view's edge a cloud is out of sight.
constexpr float kCloudMargin = 4;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

void CloudsMoveEffect::Describe(engine::Schema<CloudsMoveEffect>& schema) {
  schema.Field("cloudsTransforms", &CloudsMoveEffect::cloudsTransforms)
      .Field("moveLeftDir", &CloudsMoveEffect::moveLeftDir)
      .Field("speedRange", &CloudsMoveEffect::speedRange)
      .Field("iSystem", &CloudsMoveEffect::iSystem);
}

// With the camera at x = 10 and a view 20 wide, this gives 10 - 10 - 4 = -4, and the right limit
// is 24.
float CloudsMoveEffect::LeftLimit() const {
  return iSystem->CameraPosition().x - iSystem->cameraSize.x / 2 - kCloudMargin;
}

float CloudsMoveEffect::RightLimit() const {
  return iSystem->CameraPosition().x + iSystem->cameraSize.x / 2 + kCloudMargin;
}

void CloudsMoveEffect::OnStarted() {
  if (!iSystem) iSystem = GetComponentInParent<InteractiveSystem>();
  // Speeds and clouds are matched by index. OnUpdate loops over the speeds, so a cloud appended
  // after this would stay still.
  moveSpeeds.resize(cloudsTransforms.size());
  for (float& speed : moveSpeeds) speed = engine::Random::Range(speedRange.x, speedRange.y);
}

void CloudsMoveEffect::OnUpdate() {
  // Until the camera is in its place, the limits would gather the clouds in a heap.
  if (SceneBuilder::IsSceneLoading()) return;
  const float moveDir = moveLeftDir ? -1 : 1;
  for (std::size_t i = 0; i < moveSpeeds.size(); ++i) {
    Vector3 position = cloudsTransforms[i]->Position();
    // A cloud that wraps still takes this frame's step below, so it ends just inside the limit.
    if (moveLeftDir && position.x < LeftLimit()) position.x = RightLimit();
    if (!moveLeftDir && position.x > RightLimit()) position.x = LeftLimit();
    position.x += moveSpeeds[i] * engine::Time::kDelta * moveDir;
    cloudsTransforms[i]->SetPosition(position);
  }
}

void DancePlatform::Describe(engine::Schema<DancePlatform>& schema) {
  schema.Field("colorSprite", &DancePlatform::colorSprite)
      .Field("colorLists", &DancePlatform::colorLists);
}

void DancePlatform::OnStarted() { Start(Flash()); }

engine::Routine DancePlatform::Flash() {
  while (true) {
    colorSprite->SetColor(engine::Random::Pick(colorLists));
    co_await engine::Seconds(kFlashSeconds);
  }
}

void PlayAnimation::Describe(engine::Schema<PlayAnimation>& schema) {
  schema.Field("animator", &PlayAnimation::animator);
}

void PlayAnimation::OnStarted() {
  InvokeExtensions::WaitUntilAndInvoke(
      this, [] { return !SceneBuilder::IsSceneLoading(); }, [this] { PlayAnim(animator, 0); });
}

}  // namespace zorpa
