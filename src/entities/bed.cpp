/*
 * Takes in one sleeper, slides it so that its head meets the sleep point, and lets it go again
 * when it is removed as a child. OnHandleInteractee accepts and records the sleeper, SleepingPlace
 * works out the target, and OnChildRemoved undoes the sleeper's state. Things that are to rest on
 * the bed go through OnObstructInteractee, which drops them onto the lying surface. The two
 * occupant references decide whether the bed is free.
 */
#include "entities/bed.h"

#include "app/sound_manager.h"
#include "characters/baby_character.h"
#include "characters/character_behaviour.h"
#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "entities/placing.h"

namespace zorpa {

void IEBed::Describe(engine::Schema<IEBed>& schema) {
  schema.Field("rightOriented", &IEBed::rightOriented)
      .Field("isVertical", &IEBed::isVertical)
      .Field("verticalScale", &IEBed::verticalScale)
      .Field("sleepPoint", &IEBed::sleepPoint)
      .Field("baseLine", &IEBed::baseLine)
      .Field("ObstructHandle", &IEBed::ObstructHandle)
      .Field("playAnimOnHandle", &IEBed::playAnimOnHandle)
      .Field("anim", &IEBed::anim)
      .Field("isBabyOnly", &IEBed::isBabyOnly)
      .Field("CharSleepSound", &IEBed::CharSleepSound, ReadSoundKey);
}

void IEBed::Init() { id = ID::BED; }

bool IEBed::OnHandleInteractee(Ref<IObject> interactee) {
  // Both are set before the slide starts, so a bed is taken while its sleeper is still on the way.
  if (currentCharacter || _babyCharacter) return false;
  const auto baby = interactee.As<BabyCharacter>();
  const auto character = interactee.As<CharacterBehaviour>();
  // A baby may use any free bed, a character only one that is not for babies, and anything else
  // none.
  if (!baby && (!character || isBabyOnly)) return false;

  // A sleeper that was only just picked up may still be on its way up, and the head's place is
  // taken as it stands.
  if (const Ref<engine::Animator> animator = baby ? baby->animator : character->animator) {
    animator->FinishBlends();
  }
  interactee->SetParent(this);
  _babyCharacter = baby;
  currentCharacter = character;
  const Vector3 place =
      baby ? SleepingPlace(baby, baby->headTransform, baby->animator->GetNode())
           : SleepingPlace(character, character->headTransform, character->animator->GetNode());
  // The bed may be gone before the slide ends, so the callback checks its reference first.
  const auto arrive = [self = Ref(this)](Ref<IObject> object) {
    if (self) self->OnObjectPlaced(object);
  };
  interactee->MoveTo(place, LerpFunction::Slide().Then(arrive), true);
  PlaySound(CharSleepSound);
  ShowOccupied(true);
  return true;
}

/// The local position that brings the head to the sleep point, once the sleeper has lain down.
Vector3 IEBed::SleepingPlace(Ref<IObject> sleeper, Ref<Node> head, Ref<Node> figure) const {
  // From the sleeper's origin to its head, in its present pose and at the scale that it will have
  // in bed.
  const Vector2 toHead = verticalScale * Vector2(head->Position() - sleeper->Position());
  // Upright, the offset keeps its direction, so subtracting it puts the head on the point.
  if (isVertical) return sleepPoint - Vector3(toHead, 0);
  // Lying down turns the offset by a quarter. With the head 2 above the origin and to lie on the
  // right, this is (-2, 0): the origin goes 2 to the left of the sleep point.
  const Vector2 fromHead = Vector2(-toHead.y, toHead.x) * (rightOriented ? 1.f : -1.f);
  // The figure's own height within the sleeper is taken off, as it would otherwise lift the body
  // above the point.
  return sleepPoint + Vector3(fromHead.x, fromHead.y - figure->LocalPosition().y, 0);
}

void IEBed::OnObjectPlaced(Ref<IObject>) { ShowOccupied(true); }

void IEBed::ShowOccupied(bool occupied) const {
  if (playAnimOnHandle) PlayAnim(anim, occupied ? 1 : 0);
}

bool IEBed::OnObstructInteractee(Ref<IObject> interactee) {
  const Vector3 surface = Position() + baseLine;
  // Returns false for an object that counts as below the surface, so the bed does not pull it up.
  if (!ObstructHandle || Placing::IsBelow(interactee, surface.y)) return false;
  interactee->DropTo(surface.y, surface.z);
  return true;
}

void IEBed::OnChildRemoved(Ref<IEntity> child) {
  if (child == currentCharacter) {
    // The sleeper is reset through the reference before that is cleared, which makes the bed free
    // again.
    currentCharacter->SetLocalScale(VECTORONE);
    currentCharacter->CurrentBed = nullptr;
    currentCharacter = nullptr;
  } else if (child == _babyCharacter) {
    _babyCharacter->SetLocalScale(VECTORONE);
    _babyCharacter->CurrentBed = nullptr;
    _babyCharacter = nullptr;
  }
  ShowOccupied(false);
}

std::string IEBed::GetPrefabGuidForStaticObject() const {
  return prefabGuid.empty() ? IEntity::GetPrefabGuidForStaticObject() : prefabGuid;
}

}  // namespace zorpa
