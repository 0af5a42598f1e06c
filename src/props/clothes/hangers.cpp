/*
 * Hangs one item on each hanger and switches garments between their hung and free looks. The base
 * class runs the whole exchange, while the subclasses decide what fits, how it is told that it
 * hangs, and where it goes. The towel keeps its own hung flag, which its stacking and its release
 * both consult, so SetHanging must run on both hanging and removal.
 */
#include "props/clothes/hangers.h"

#include "characters/body_wear.h"
#include "characters/wearables.h"
#include "common/extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace zorpa {

void IEHanger::Describe(engine::Schema<IEHanger>& schema) {
  schema.Field("hangPoint", &IEHanger::hangPoint);
}

bool IEHanger::OnHandleInteractee(Ref<IObject> interactee) {
  // A hanger that is full refuses further items, whatever they are.
  if (child || !Accepts(interactee)) return false;
  interactee->SetParent(this);
  // Comes before PlaceFor, because a towel changes its sprite and collider when hung and its top
  // edge should be that of the open shape.
  SetHanging(interactee, true);
  interactee->MoveTo(PlaceFor(interactee), {}, true);
  child = interactee;
  return true;
}

Vector3 IEHanger::PlaceFor(Ref<IObject> item) const {
  return Vector3Extension::SetY(hangPoint, item->PositionAfterSettingTop(hangPoint.y).y);
}

void IEHanger::OnChildRemoved(Ref<IEntity> removed) {
  // Anything other than the hung item may leave without freeing the hanger.
  if (removed != child) return;
  SetHanging(child, false);
  child = nullptr;
}

Json IEHanger::ToJSON(Json node) {
  return child ? Json::Object({{"child", child->ToJSON({})}}) : node;
}

bool IEBodywearHanger::Accepts(Ref<IObject> item) const {
  // The cast is checked here because SetHanging uses its result unchecked.
  return item->id == ID::BODY_WEAR && item.As<BodyWear>();
}

void IEBodywearHanger::SetHanging(Ref<IObject> item, bool hangs) const {
  const Ref<BodyWear> garment = item.As<BodyWear>();
  hangs ? garment->HangBodyWear() : garment->RemoveFromHanger();
}

bool IEHeadWearHanger::Accepts(Ref<IObject> item) const {
  return item->id == ID::HEAD_WEAR && item.As<HeadWear>();
}

bool IETowelHanger::Accepts(Ref<IObject> item) const {
  return item->id == ID::TOWEL && item.As<IOTowel>();
}

void IETowelHanger::SetHanging(Ref<IObject> item, bool hangs) const {
  const Ref<IOTowel> towel = item.As<IOTowel>();
  hangs ? towel->HangTowel() : towel->RemoveFromHanger();
}

void IOTowel::Describe(engine::Schema<IOTowel>& schema) {
  schema.Field("towelRenderer", &IOTowel::towelRenderer)
      .Field("openStateSprite", &IOTowel::openStateSprite);
}

void IOTowel::Init() {
  IOStack::Init();
  id = ID::TOWEL;
  onReleaseFilter.AddInteractors({ID::TOWEL, ID::TOWELHANGER});
  // Whatever sprite the renderer starts with becomes the folded look, so the towel must be set up
  // folded.
  foldedSprite = towelRenderer->GetSprite();
}

bool IOTowel::OnHandleInteractee(Ref<IObject> interactee) {
  return !isHanged && IOStack::OnHandleInteractee(interactee);
}

void IOTowel::OnSelected() {
  IOStack::OnSelected();
  Unfold();
}

void IOTowel::OnReleased() {
  IOStack::OnReleased();
  // A hung towel stays open when let go.
  if (!isHanged) Show(foldedSprite);
}

void IOTowel::HangTowel() {
  isHanged = true;
  Unfold();
}

void IOTowel::Unfold() {
  // A towel with others stacked on it stays folded, even while carried.
  if (!IsChildStackPresent()) Show(openStateSprite);
}

void IOTowel::Show(Ref<engine::Sprite> sprite) {
  towelRenderer->SetSprite(sprite);
  ColliderExtension::ClampToSprite(TouchCollider(), sprite);
}

}  // namespace zorpa
