/*
 * Brings water to several fields at once, from a held can or from a fixed sprinkler fed by a pipe.
 * Both keep their fields in a Sprinkler list and call Watering to give each one a frame of growth.
 * The fixed sprinkler ignores its tap until the last repair step of the pipe calls Startsprinkler,
 * and from then on the tap fills or clears its list.
 */
#include "props/farm/watering.h"

#include <algorithm>
#include <ranges>
#include "common/play_anim.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "props/base/simple_tap.h"

namespace zorpa {

namespace {

constexpr int kTapOpen = 1;
constexpr std::size_t kMaxCollidersInArea = 75;
constexpr float kSecondsPerRepairStep = 1;

}  // namespace

void Sprinkler::Watering() {
  for (const Ref<IGrowingField>& field : fields) {
    if (field) field->CultivateGrowable();
  }
}

// A field listed twice would be watered twice per pass and grow at double speed, so duplicates are
// dropped. Null is ignored, which lets callers pass a failed cast straight in.
void Sprinkler::AddField(Ref<IGrowingField> field) {
  if (field && std::find(fields.begin(), fields.end(), field) == fields.end()) {
    fields.push_back(field);
  }
}

// Only fields not yet ripe are listed. One that ripens while listed stays there, but
// CultivateGrowable then returns early and does nothing more to it.
bool WateringCan::OnHoverEnter(Ref<IEntity> interactor) {
  if (!IsThirsty(interactor)) return IOPouringTool::OnHoverEnter(interactor);
  sprinkler.AddField(interactor.As<IGrowingField>());
  return true;
}

bool WateringCan::OnHover(Ref<IEntity> interactor) {
  sprinkler.Watering();
  return IOPouringTool::OnHover(interactor);
}

void WateringCan::OnHoverExit(Ref<IEntity> interactor) {
  sprinkler.RemoveField(interactor.As<IGrowingField>());
  IOPouringTool::OnHoverExit(interactor);
}

void GroundSprinkler::Describe(engine::Schema<GroundSprinkler>& schema) {
  schema.Field("sprinkleEffect", &GroundSprinkler::sprinkleEffect)
      .Field("tap", &GroundSprinkler::tap)
      .Field("areaCollider", &GroundSprinkler::areaCollider);
}

void GroundSprinkler::Init() {
  isStatic = true;
  tap->OnTapped.Subscribe(this, [this](int state) { OnTap(state); });
  sprinkleEffect->Stop();
}

void GroundSprinkler::IUpdate() {
  IObject::IUpdate();
  // Runs every update whatever the tap's state; a closed tap has left the list empty.
  sprinkler.Watering();
}

void GroundSprinkler::Startsprinkler(bool isPipeFixed) {
  // Must be set before OnTap, which does nothing while the pipe is not fixed.
  isFixed = isPipeFixed;
  tap->SetCurrentState(kTapOpen);
  OnTap(kTapOpen);
}

// Fields are gathered only when the tap opens, so one that comes into the area later is not
// watered until the tap is opened again.
void GroundSprinkler::OnTap(int currentState) {
  if (!isFixed) return;
  if (currentState == kTapOpen) {
    AddGrowingField();
    sprinkleEffect->Play();
  } else {
    sprinkler.ClearFieldList();
    sprinkleEffect->Stop();
  }
}

void GroundSprinkler::AddGrowingField() {
  std::vector<Ref<engine::Collider>> found = engine::CollidersOverlapping(*areaCollider);
  // The cap applies before fields are told apart from other things: of 80 colliders the last 5 are
  // dropped, whatever they belong to.
  if (found.size() > kMaxCollidersInArea) found.resize(kMaxCollidersInArea);
  for (const Ref<engine::Collider>& collider : found) {
    sprinkler.AddField(
        ISystem()->GetIEntityByInstanceId(collider->InstanceId()).As<IGrowingField>());
  }
}

void IOPipeLine::Describe(engine::Schema<IOPipeLine>& schema) {
  schema.Field("pipeSprites", &IOPipeLine::pipeSprites)
      .Field("pipe", &IOPipeLine::pipe)
      .Field("waterSprinkler", &IOPipeLine::waterSprinkler)
      .Field("waterParticles", &IOPipeLine::waterParticles)
      .Field("AudioSource3d", &IOPipeLine::AudioSource3d)
      .Action("AE_FixPipeLine", &IOPipeLine::FixPipeLine);
}

void IOPipeLine::Init() {
  id = ID::WATER_PIPE;
  pipeFixAnimator = GetComponent<engine::Animator>();
  PlayAnim(pipeFixAnimator, 0);
  initialEmittedParticles = waterParticles->Rate();
  AudioSource3d->Stop();
}

void IOPipeLine::FixPipeLine() {
  // With no sprites the index test fails at once, so Fix never divides by a step count of zero.
  if (index < StepCount() && !fixPipeCoroutine) fixPipeCoroutine = Start(Fix());
}

// The wait keeps the routine alive for a second, which holds off the next step. Only the step that
// uses up the sprites goes on to start the water.
engine::Routine IOPipeLine::Fix() {
  pipe->SetSprite(pipeSprites[index++]);
  DecreaseEmissionRate();
  co_await engine::Seconds(kSecondsPerRepairStep);
  if (index < StepCount()) co_return;
  // Equal cuts take a rate of 30 over three steps to 20, 10 and 0, but float rounding can leave a
  // trace, which this removes.
  waterParticles->SetRate(0);
  PlayAnim(pipeFixAnimator, 1);
  AudioSource3d->Play();
  StartWater();
}

void IOPipeLine::DecreaseEmissionRate() {
  waterParticles->SetRate(waterParticles->Rate() - initialEmittedParticles / StepCount());
}

void IOPipeLine::StartWater() {
  for (const Ref<GroundSprinkler>& fed : waterSprinkler) fed->Startsprinkler(true);
}

}  // namespace zorpa
