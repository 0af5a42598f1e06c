/*
 * Tilts a plank according to which of its two chairs are taken. Both chairs report arrivals and
 * departures, and either event leads to FollowRiders, which replaces the running movement with the
 * one that suits the new count. Two riders get an endless rocking and one gets a single tip to
 * that side. Init must have subscribed to the chairs before riders come and go.
 */
#include "props/rides/see_saw.h"

#include "app/sound_manager.h"
#include "engine/scene/schema.h"
#include "entities/records.h"

namespace zorpa {

void IOSeeSaw::Describe(engine::Schema<IOSeeSaw>& schema) {
  schema.Field("leftAngle", &IOSeeSaw::leftAngle)
      .Field("rightAngle", &IOSeeSaw::rightAngle)
      .Field("leftChair", &IOSeeSaw::leftChair)
      .Field("rightChair", &IOSeeSaw::rightChair)
      .Field("squeakSound", &IOSeeSaw::squeakSound, ReadSoundKey);
}

void IOSeeSaw::Init() {
  for (const Ref<IOChair>& chair : {leftChair, rightChair}) {
    chair->OnObjectAdded.Subscribe(this, &IOSeeSaw::OnCharacterAttachedToSeeSaw);
    chair->OnObjectRemoved.Subscribe(this, &IOSeeSaw::OnCharacterRemovedFromSeeSaw);
    chair->SetISystem(ISystem());
  }
}

void IOSeeSaw::OnCharacterAttachedToSeeSaw(Ref<IObject>) {
  PlaySound(squeakSound);
  FollowRiders();
}

void IOSeeSaw::FollowRiders() {
  // The old routine must stop first, or two routines would set the rotation in the same frame.
  // With no riders nothing new starts, and the plank rests at the tilt it had.
  movement.Stop();
  const int riders = leftChair->ISChild() + rightChair->ISChild();
  if (riders > 0) movement = Start(riders == 2 ? TriggerSeeSawAction() : TriggerSeeSawOneSide());
}

float IOSeeSaw::Tilt() const {
  const float degrees = GetNode()->LocalEulerAngles().z;
  // Maps the upper half of the circle to negative angles so that the tilt can be compared with end
  // angles on either side of zero: 350 becomes -10.
  return degrees > 180 ? degrees - 360 : degrees;
}

engine::Routine IOSeeSaw::TriggerSeeSawAction() {
  for (float phase = engine::InverseLerp(leftAngle, rightAngle, Tilt());;) {
    phase += engine::Time::kDelta;
    // PingPong folds the growing phase into 0 to 1, where 0 is the left angle and 1 the right. A
    // phase of 1.25 gives 0.75, on the way back to the left. The loop has no end of its own and
    // runs until FollowRiders stops it.
    const float tilt = engine::Easing::InOutQuad(leftAngle, rightAngle, engine::PingPong(phase, 1));
    SetLocalRotation(engine::Euler(0, 0, tilt));
    co_await engine::NextFrame();
  }
}

engine::Routine IOSeeSaw::TriggerSeeSawOneSide() {
  // This runs with exactly one rider, so an empty left chair means that the right one is taken.
  const bool toLeft = leftChair->ISChild();
  const float start = Tilt();
  const float end = toLeft ? leftAngle : rightAngle;
  for (float progress = engine::InverseLerp(toLeft ? rightAngle : leftAngle, end, start);
       progress <= 1;) {
    progress += engine::Time::kDelta;
    SetLocalRotation(engine::Euler(0, 0, engine::Easing::InOutQuad(start, end, progress)));
    co_await engine::NextFrame();
  }
}

Json IOSeeSaw::ToJSON(Json node) {
  Json record = Records::OrNew(IObject::ToJSON(std::move(node)));
  record.Set("name", Name());
  // The order is part of the saved format: FromJSON reads index 0 into the left chair and index 1
  // into the right.
  record.Set("children", Json::Array({leftChair->ToJSON({}), rightChair->ToJSON({})}));
  return record;
}

void IOSeeSaw::FromJSON(const Json& node) {
  leftChair->FromJSON(node["children"][0]);
  rightChair->FromJSON(node["children"][1]);
}

}  // namespace zorpa
