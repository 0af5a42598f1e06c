// An object in the hand. Its drop is in object_drop.cpp, and its moves in object_motion.cpp.

#include "entities/object.h"

#include "app/scene_config.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "common/layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "entities/scrolling_object.h"
#include "palettes/build/scene_creator_palette.h"
#include "palettes/build/trash.h"
#include "services/ads_handler.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

using engine::Time::kDelta;

// A model that is neither a circle nor a polygon gets a box.
Ref<engine::Collider> AddColliderLike(Ref<Node> node, Ref<engine::Collider> model) {
  if (model.As<engine::CircleCollider>()) return node->AddComponent<engine::CircleCollider>();
  if (model.As<engine::PolygonCollider>()) return node->AddComponent<engine::PolygonCollider>();
  return node->AddComponent<engine::BoxCollider>();
}

/// The collider on the child of that name, or else a copy of `model` there.
Ref<engine::Collider> FetchCollider(Ref<Node> owner, std::string_view childName,
                                    engine::Layer layer, Ref<engine::Collider> model) {
  const Ref<Node> child = TransformExtension::FetchChild(owner, childName);
  if (const auto given = child->GetComponent<engine::Collider>()) return given;
  // Only a child that had no collider is put on `layer`. One that content has given keeps its own
  // layer, place and shape.
  child->SetLayer(layer);
  const Ref<engine::Collider> made = AddColliderLike(child, model);
  ColliderExtension::CopyFrom(made, model);
  return made;
}

// Without an ads service the height is 0, so held objects may then rise to the very top of the
// scrolling area.
float BannerHeight() {
  const Ref<AdsHandler> ads = AdsHandler::Instance();
  return ads ? ads->GetBannerHeightInUnits(AdPlacements::Default) : 0;
}

}  // namespace

void IObject::Describe(engine::Schema<IObject>& schema) {
  schema.Field("worldName", &IObject::worldName)
      .Field("category", &IObject::category)
      .Field("isStatic", &IObject::isStatic)
      .Field("dropSound", &IObject::dropSound, ReadSoundKey)
      .Field("isWallMount", &IObject::isWallMount)
      .Field("isFloorMount", &IObject::isFloorMount)
      .Field("speedMultiplier", &IObject::speedMultiplier)
      .Field("elevationOffset", &IObject::elevationOffset);
}

void IObject::OnCreated() {
  IEntity::OnCreated();
  // Asked for its side effect. Making the interactee collider first asks for the touch collider,
  // so both are found or copied and cached before anything uses them.
  InteracteeCollider();
}

void IObject::OnRegistered() {
  ISystem()->RegisterIObject(this);
  // The room finds the object by this collider. `TouchCollider` caches its answer, so
  // `OnUnRegistered` takes out the same one.
  ISystem()->RegisterTouchCollider(TouchCollider(), this);
}

void IObject::OnUnRegistered() {
  ISystem()->UnRegisterIObject(this);
  ISystem()->UnRegisterTouchCollider(TouchCollider());
}

Json IObject::ToJSON(Json node) {
  const Ref<InteractiveSystem> room = ISystem();
  // An object without a prefab that sits directly under the room is a fixture, and `node` goes
  // back unchanged. One without a prefab but under another parent is still written, with a null
  // "guid".
  if (!room || (prefabGuid.empty() && GetNode()->Parent() == room->GetNode())) return node;
  const auto textOrNull = [](const std::string& text) { return text.empty() ? Json() : text; };
  node.Set("name", Name());
  node.Set("guid", textOrNull(prefabGuid));
  node.Set("path", textOrNull(path));
  node.Set("pos", Position());
  node.Set("rot", Records::FromRotation(GetNode()->Rotation()));
  return node;
}

Ref<IObject> IObject::OnPointerDown(Vector2 worldPoint, int pointerId) {
  // A second finger can't take over an object that is already held.
  if (IsDragged()) return {};
  touchPoint = worldPoint;
  prevPos = currPos = Position();
  // Keeps the grip where the finger landed, so the object doesn't jump to it. A touch at (2, 1) on
  // an object at (2.5, 1.5) gives an offset of (0.5, 0.5).
  offset = currPos - worldPoint;
  // Must come before `OnSelected`, which sets the position: `OnMoved` looks for a hover target
  // only when `IsDragged()` is already true.
  draggingPointerId = pointerId;
  if (!isStatic) OnSelected();
  return this;
}

Ref<IObject> IObject::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  if (pointerId != draggingPointerId) return {};
  touchPoint = worldPoint;
  // The object itself is moved in `IUpdate`. A static one keeps the pointer, but neither scrolls
  // the room nor moves.
  if (!isStatic) ISystem()->iInputSystem->AutoScroll();
  return this;
}

Ref<IObject> IObject::OnPointerUp(Vector2, int pointerId) {
  if (pointerId != draggingPointerId) return {};
  LetGo();
  return this;
}

void IObject::LetGo() {
  // Cleared before the drop, so that `IsDragged()` is false throughout it. The moves of the drop
  // then neither look for hover targets nor get drawn to the dustbin, and a lift still waiting
  // ends.
  draggingPointerId = EMPTY;
  if (!isStatic) OnReleased();
}

// Detaches the object, brings it to the drag depth and ends a move or fall still running, which
// would otherwise pull against the finger.
void IObject::OnSelected() {
  if (!IsGeneratedFromPalette) SendOnSelectEvent();
  SetParent({});
  SetPosition(Vector3Extension::SetZ(Position(), InteractiveSystem::DRAG_Z_ORDER));
  moveCoroutine.Stop();
  liftCoroutine.Stop();
  liftCoroutine = Start(Lift());
  const Ref<InteractiveSystem> room = ISystem();
  if (room->IsCreateMode() && room->creator.palette) {
    // Taken once per drag. `HideBuildPaletteBeyond` and the wait in `IObjectGeneratedFromPalette`
    // both measure against this edge.
    CreatorPaletteLeft = room->creator.palette->Left();
  }
}

void IObject::SendOnSelectEvent() {
  // The rename is done even while loading or replaying. Only the event below is kept for the
  // player's own doing.
  GetNode()->SetName(ChangeObjectName(Name()));
  if (!IsPlay()) return;
  const bool isPremade = ISystem()->townMode == "PR";
  AnalyticsManager::Builder(isPremade ? EventName::PR_Interaction : EventName::CR_Interaction)
      .Add(ParameterName::Entity, Name())
      .Send();
}

void IObject::Replay(const std::function<void()>& moves) {
  // The earlier value is kept and put back, so a replay inside another one doesn't end the outer
  // one early. The scope guard does this even when `moves` throws.
  const bool wasReplaying = std::exchange(replaying, true);
  const engine::ScopeExit done([this, wasReplaying] { replaying = wasReplaying; });
  moves();
}

// Raises only `offset`; `IUpdate` then carries the object up to it. The short wait means that a
// quick tap doesn't lift it. Over eleven steps, one a frame, `offset.y` goes from its present
// value to `elevationOffset` above it, so from 0.5 to 1.6 with the default of 1.1.
engine::Routine IObject::Lift() {
  constexpr float kDelay = 0.2f;
  constexpr int kSteps = 10;
  co_await engine::Seconds(kDelay);
  if (!IsDragged()) co_return;
  const float from = offset.y;
  for (int step = 0; step <= kSteps; ++step) {
    offset.y = engine::Easing::OutCirc(from, from + elevationOffset, float(step) / kSteps);
    co_await engine::NextFrame();
  }
}

void IObject::IUpdate() {
  if (!IsDragged()) return;
  const IInputSystem& input = *ISystem()->iInputSystem;
  // The pointer now belongs to another object, or to none, so this one is released as if the
  // finger had gone up. The test stands before the static one, so static objects give up the
  // pointer too.
  if (input.GetPointerEventListener(draggingPointerId) != this) return LetGo();
  if (isStatic) return;

  touchPoint = input.GetCurrentWorldPosition(draggingPointerId);
  currPos = touchPoint + offset;
  // Measuring from the step before is what makes the object trail the finger.
  speed = currPos - prevPos;
  // Stored before the step, so the next frame measures from one step back. With frames of 0.02 s
  // and a multiplier of 10, an object at 0 with its goal at 1 goes to 0.2, then 0.4, then 0.56.
  prevPos = Position();
  SetPosition(Position() + Vector3(speed * speedMultiplier * kDelta, 0));
}

void IObject::AutoScrolled() {
  constexpr float kCatchUp = 0.3f;
  const Vector3 position = Position();
  // Closes 30% of the gap at each call, so a gap of 1 becomes 0.7, then 0.49. The depth stays as
  // it is.
  SetPosition(engine::Lerp(position, Vector3(touchPoint + offset, position.z), kCatchUp));
}

void IObject::SetPosition(Vector3 value) { GetNode()->SetPosition(OnPositionUpdate(value)); }

Vector3 IObject::OnPositionUpdate(Vector3 newPosition) {
  constexpr float kSnapRate = 15;
  constexpr float kLowestY = -20;
  const auto trash = hoverInteractor.As<IETrash>();
  // Near the dustbin the finger, not the object, decides. The early return skips the height limit
  // and `OnMoved`, so the hover can't end while the finger stays in the snap area.
  if (trash && IsDragged() && ISystem()->IsCreateMode() && trash->IsCloseToSnapArea(touchPoint)) {
    return engine::Lerp(Position(), trash->Position() + trash->offsetPos, kSnapRate * kDelta);
  }
  if (iSystem && iSystem->scrollingListner) {
    const float ceiling = iSystem->scrollingListner->Top() - BannerHeight();
    // The limit is for the top edge, turned into a position. With the area's top at 10 and a
    // banner of 1, an object whose top is 2 above its position stops at 7.
    newPosition.y = engine::Clamp(newPosition.y, kLowestY, PositionAfterSettingTop(ceiling).y);
  }
  // The node hasn't moved yet: hover tests in `OnMoved` see the old place, while the vector holds
  // the step after the height limit.
  OnMoved(newPosition - Position());
  return newPosition;
}

void IObject::OnMoved(Vector2) {
  if (!IsDragged() || isStatic) return;
  // A hover lasts while the two boxes overlap and `OnHover` agrees. When it ends, the search below
  // runs in the same call, so a new target can follow at once.
  if (hoverInteractor && (!IsOverlapAABB(hoverInteractor) || !OnHover(hoverInteractor))) {
    // Asked again because `OnHover` can be overridden and may itself have cleared the target.
    if (hoverInteractor) OnHoverExit(hoverInteractor);
    hoverInteractor = nullptr;
  }
  if (hoverInteractor) return;
  for (const Ref<IEntity>& entity : GetCastedInteractors()) {
    // The first entity to accept wins, and the list is nearest first. The filter is the one used
    // for the release, so only a possible taker becomes the target.
    if (onReleaseFilter.IsMatch(entity->id) && OnHoverEnter(entity)) {
      hoverInteractor = entity;
      return;
    }
  }
}

bool IObject::OnHoverEnter(Ref<IEntity> interactor) {
  const auto trash = interactor.As<IETrash>();
  return trash && trash->OnHoverEnterInteractee(this);
}

void IObject::OnHoverExit(Ref<IEntity> interactor) {
  if (const auto trash = interactor.As<IETrash>()) trash->OnHoverInteracteeExit(this);
}

void IObject::DestroySceneObject() { engine::Destroy(GetNode()); }

int IObject::CompareTo(Ref<IObject> other) const {
  const float ahead = other->Position().z - Position().z;
  // Gives the sign of the difference as -1, 0 or 1. At depth 2, against another at 5, the
  // difference is 3 and the answer 1.
  return (ahead > 0) - (ahead < 0);
}

void IObject::SortFarToNear(std::vector<Ref<IObject>>& objects) {
  // Must come first, since the comparison reads the position of both objects. Objects at equal
  // depth then keep their order.
  std::erase(objects, nullptr);
  std::ranges::stable_sort(objects, [](auto a, auto b) { return a->CompareTo(b) < 0; });
}

Ref<engine::Collider> IObject::TouchCollider() const {
  if (!touchCollider) {
    touchCollider = FetchCollider(GetNode(), "TouchCollider", Layers::Touchable(), MainCollider());
  }
  return touchCollider;
}

Ref<engine::Collider> IObject::InteracteeCollider() const {
  if (!interacteeCollider) {
    // Modelled on the touch collider, which is itself modelled on the main one, so a shape given
    // for touch carries over to here.
    interacteeCollider =
        FetchCollider(GetNode(), "InteracteeCollider", Layers::Interactable(), TouchCollider());
  }
  return interacteeCollider;
}

void IObject::ToggleAllColliders(bool value) {
  MainCollider()->SetEnabled(value);
  TouchCollider()->SetEnabled(value);
  // Reads the field, not the getter, so that toggling never creates this collider.
  if (interacteeCollider) interacteeCollider->SetEnabled(value);
}

void IObject::UseInteracteeShape(Ref<engine::Collider> workingEnd) {
  // The child moves too, as the shape alone would leave the collider at its old place.
  InteracteeCollider()->GetNode()->SetPosition(workingEnd->GetNode()->Position());
  ColliderExtension::CopyFrom(InteracteeCollider(), workingEnd);
}

// Works because narrowing changes only the interactee collider, so the touch collider still has
// the full shape.
void IObject::ResetInteracteeShape() { UseInteracteeShape(TouchCollider()); }

void IObject::IObjectGeneratedFromPalette() {
  IsGeneratedFromPalette = true;
  // The flag is set even on an inactive object, but no wait is started for it.
  if (!GetNode()->ActiveInHierarchy()) return;
  // Two things end the wait: the first release, which clears the flag, or the object passing to
  // the left of the palette's edge.
  After(engine::Until(
            [this] { return !IsGeneratedFromPalette || Position().x < CreatorPaletteLeft; }),
        [this] { UpdateSortingGroup(SortingLayer::Lighting); });
}

void IObject::UpdateSortingGroup(std::string_view layerName) {
  // A sorting group takes the layer for the object as a whole. Without one, each renderer is set
  // by itself.
  if (const auto group = GetComponent<engine::SortingGroup>()) {
    return group->SetSortingLayer(layerName);
  }
  for (const auto& renderer :
       GetComponentsInChildren<engine::SpriteRenderer>(engine::Search::All)) {
    renderer->SetSortingLayer(layerName);
  }
}

void IObject::HideBuildPaletteBeyond(float x) const {
  // The palette lies to the right of the edge, so an `x` at or left of it leaves the palette
  // alone.
  if (!IsDragged() || x <= CreatorPaletteLeft) return;
  const Ref<SceneCreatorPalette> palette = ISystem()->creator.palette;
  if (palette && palette->IsShowing == State::Visible) palette->TogglePalette(State::Hidden);
}

void IObject::RestoreBuildPalette() const {
  const Ref<SceneCreatorPalette> palette = ISystem()->creator.palette;
  if (palette && palette->PreviousToggleState == State::Visible) {
    palette->TogglePalette(State::Visible);
  }
}

void RestPoint::Describe(engine::Schema<RestPoint>& schema) {
  schema.Field("restPoint", &RestPoint::restPoint)
      .Field("rotationInDegrees", &RestPoint::rotationInDegrees)
      .Field("flipEntity", &RestPoint::flipEntity)
      .Field("isRightFacing", &RestPoint::isRightFacing);
}

}  // namespace zorpa
