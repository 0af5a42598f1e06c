/*
 * Keeps up to three objects bouncing, each driven by a routine of its own. OnHandleInteractee
 * adopts an object and stores it in jumpers with the handle of its Jump routine, and
 * OnChildRemoved stops that routine and drops the entry. Characters also restart their jump
 * animation at each landing. Saving walks the same list but leaves characters out.
 */
#include "props/rides/trampoline.h"

#include "characters/character_behaviour.h"
#include "common/extensions.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "entities/records.h"

namespace zorpa {

namespace {

constexpr std::size_t kMaxJumpers = 3;
constexpr float kJumperZ = -0.1f;
/// Below this height a jumper is on the mat.
constexpr float kLandingHeight = 0.25f;

}  // namespace

void IETrampoline::Describe(engine::Schema<IETrampoline>& schema) {
  schema.Field("jumpHeight", &IETrampoline::jumpHeight)
      .Field("characterOnly", &IETrampoline::characterOnly);
}

void IETrampoline::Init() {
  id = ID::TRAMPOLINE;
  animator = GetComponent<engine::Animator>();
}

bool IETrampoline::OnHandleInteractee(Ref<IObject> interactee) {
  // Entries whose object is gone would otherwise still count towards the limit of three.
  std::erase_if(jumpers, [](const Jumper& jumper) { return !jumper.object; });
  if (characterOnly && interactee->id != ID::CHARACTER) return false;
  // Something held lower than the trampoline's bottom is refused, as is a fourth jumper.
  if (interactee->Bottom() < Bottom() || jumpers.size() >= kMaxJumpers) return false;
  interactee->SetParent(this);
  const Vector3 start = Vector3Extension::SetZ(interactee->LocalPosition(), kJumperZ);
  jumpers.push_back({interactee, Start(Jump(interactee, start))});
  return true;
}

engine::Routine IETrampoline::Jump(Ref<IObject> interactee, Vector3 initPos) {
  bool wasOnMat = false;
  for (float time = 0; interactee; time += engine::Time::kDelta) {
    // Adding 1 starts the bounce on the mat. With a jumpHeight of 2, time 0 gives height 0, time
    // 0.5 gives 2 - 2 * 0.25 = 1.5 and time 1 gives the full 2, so one bounce spans 2 units of
    // time, quick near the mat and slow at the top.
    const float height = engine::Easing::InQuad(jumpHeight, 0, engine::PingPong(time + 1, 1));
    interactee->SetLocalPosition(initPos + Vector3{0, height, 0});
    const bool isOnMat = height < kLandingHeight;
    // Fires only on the frame that enters the landing zone, not on each frame spent in it. The
    // first frame counts as a landing too, because the height is 0 and wasOnMat starts false.
    if (isOnMat && !wasOnMat) OnLanding(interactee);
    wasOnMat = isOnMat;
    co_await engine::NextFrame();
  }
}

void IETrampoline::OnLanding(Ref<IObject> jumper) const {
  if (const auto character = jumper.As<CharacterBehaviour>()) {
    character->animator->Restart("JumpingAtPlace");
  }
  if (animator) animator->Restart("anim0");
}

void IETrampoline::OnChildRemoved(Ref<IEntity> child) {
  // Jump runs for as long as its object exists, so without this stop it would go on setting the
  // position of something that has been taken away.
  for (const Jumper& jumper : jumpers) {
    if (jumper.object == child) jumper.routine.Stop();
  }
  std::erase_if(jumpers, [&](const Jumper& jumper) { return jumper.object == child; });
}

Json IETrampoline::ToJSON(Json node) {
  Json children = Json::Array();
  for (const auto& [object, routine] : jumpers) {
    if (!object || ID::IsCharacter(object->id)) continue;
    Json child = object->ToJSON({});
    // The height of the moment is not saved. Each child gets a y between 0.25 and 1 above the
    // trampoline's own position and keeps its x and z.
    const float y = Position().y + engine::Random::Range(0.25f, 1.f);
    child.Set("pos", Vector3Extension::SetY(object->Position(), y));
    children.Push(std::move(child));
  }
  Json record = Records::OrNew(IObject::ToJSON(std::move(node)));
  record.Set("name", Name());
  record.Set("children", std::move(children));
  return record;
}

}  // namespace zorpa
