/*
 * Carries one rider at a time down a slide. OnHandleInteractee claims the slide and moves the
 * rider to the top, the end of that move starts the StartSliding routine, and OnSlideEnded frees
 * the slide at the foot. The reference obj marks the slide as taken through all of this, and
 * OnChildRemoved clears it early if the rider is taken off on the way.
 */
#include "props/rides/slide.h"

#include "app/sound_manager.h"
#include "characters/character_behaviour.h"
#include "common/extensions.h"
#include "engine/scene/schema.h"

namespace zorpa {

void IESlide::Describe(engine::Schema<IESlide>& schema) {
  schema.Field("moveFrom", &IESlide::moveFrom)
      .Field("moveTo", &IESlide::moveTo)
      .Field("content", &IESlide::content)
      .Field("speed", &IESlide::speed)
      .Field("slideAudio", &IESlide::slideAudio, ReadSoundKey)
      .Field("onlyCharacter", &IESlide::onlyCharacter);
}

bool IESlide::OnHandleInteractee(Ref<IObject> interactee) {
  if (obj || (onlyCharacter && interactee->id != ID::CHARACTER)) return false;
  interactee->SetParent(this, content);
  // Set before the move to the top begins, so a second rider is refused while the first is still
  // on its way there.
  obj = interactee;
  interactee->MoveTo(moveFrom->Position(),
                     LerpFunction::Slide().Then([slide = Ref(this)](Ref<IObject> rider) {
                       slide->CharacterPlaced(rider);
                     }));
  return true;
}

void IESlide::OnChildRemoved(Ref<IEntity> child) {
  // At the foot the slide lets its rider go itself, and is not free until the rider is down.
  if (child != obj || isLettingGo) return;
  ride.Stop();
  obj = nullptr;
}

void IESlide::CharacterPlaced(Ref<IObject> character) { ride = Start(StartSliding(character)); }

engine::Routine IESlide::StartSliding(Ref<IObject> character) {
  const Vector3 start = character->LocalPosition();
  PlaySound(slideAudio);
  {
    character->ToggleAllColliders(false);
    // Restores the colliders however this block is left, provided that the rider still exists. The
    // block closes before OnSlideEnded, so a character can be touched again by the time it is
    // released.
    const engine::ScopeExit makeTouchable([character] {
      if (character) character->ToggleAllColliders(true);
    });
    for (float progress = 0; character && progress <= 1;) {
      progress += engine::Time::kDelta * speed;
      // Both ends are local positions under the content node, which is why moveTo has to be its
      // direct child. With a speed of 0.5 the ride lasts about two seconds.
      character->SetLocalPosition(Vector3Extension::Lerp(start, moveTo->LocalPosition(), progress,
                                                         engine::Easing::InOutQuad));
      co_await engine::NextFrame();
    }
  }
  OnSlideEnded(character);
}

void IESlide::OnSlideEnded(Ref<IObject> character) {
  if (const Ref<CharacterBehaviour> walker = character.As<CharacterBehaviour>()) {
    // Clearing the parent can call back into OnChildRemoved, which would stop the very routine
    // that is running this code. The flag makes that call return early.
    isLettingGo = true;
    const engine::ScopeExit done([this] { isLettingGo = false; });
    walker->SetParent({});
    walker->ChangeStateTo("Stand");
    walker->OnReleased();
  }
  // Reached for other objects as well: they stay where they are at the foot, and the slide can
  // take its next rider.
  obj = nullptr;
}

}  // namespace zorpa
