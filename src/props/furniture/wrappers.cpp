/*
 * Lets furniture be moved as one object in build mode and used through its parts in play mode. The
 * two Init methods for the modes set the flags that IsFixed reads, and register or withdraw the
 * wrapper's touch collider. Parts work while they hold an interactive system, so giving or
 * clearing that system switches them on or off. Saved records match the parts by position. Also
 * here are furniture hung from the ceiling, movable props with parts, an area that swallows taps,
 * and a node that reports being shown or hidden.
 */
#include "props/furniture/wrappers.h"

#include "common/extensions.h"
#include "engine/render/camera.h"
#include "engine/scene/actions.h"
#include "engine/scene/schema.h"
#include "entities/bed.h"
#include "entities/chair.h"
#include "entities/container.h"
#include "entities/ground.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "entities/wall.h"
#include "props/base/simple_tap.h"
#include "props/furniture/doors.h"

namespace zorpa {
namespace {

bool WorksInBuildMode(Ref<IEntity> part) {
  return part.As<IEGroundSurface>() || part.As<IOBasket>() || part.As<IOSimpleTap>() ||
         part.As<IODoor>() || part.As<IETable>() || part.As<IOChair>() || part.As<IEBed>();
}

}  // namespace

void IOWrapper::Describe(engine::Schema<IOWrapper>& schema) {
  schema.Field("staticInCreator", &IOWrapper::staticInCreator)
      .Field("handleByTable", &IOWrapper::handleByTable);
}

void IOWrapper::Init() {
  IObject::Init();
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::OBSTRUCTAREA, ID::TRASH});
  entities = Utilities::GetImmediateIEntities<IEntity>(GetNode());
}

void IOWrapper::InitInCreateMode() {
  IObject::InitInCreateMode();
  isStatic = staticInCreator;
  isPlayMode = false;
  ISystem()->RegisterTouchCollider(TouchCollider(), this);
}

void IOWrapper::InitInPlayMode() {
  isPlayMode = true;
  isStatic = true;
  // Without a system the mode flags still change, but there is nothing to withdraw from or to hand
  // to the parts.
  if (!iSystem) return;
  // The wrapper gives up its own touch area, so that touches can reach the parts.
  iSystem->UnRegisterTouchCollider(TouchCollider());
  for (const Ref<IEntity>& entity : entities) {
    if (entity) entity->SetISystem(iSystem);
  }
}

// A part that does not work in build mode loses its system. For one that does, the entities inside
// it get the system too, whatever their kind.
void IOWrapper::InitIEntityForCreateMode(Ref<IEntity> entity) {
  if (!WorksInBuildMode(entity)) return entity->SetISystem(nullptr);
  for (const Ref<IEntity>& inner : entity->GetComponentsInChildren<IEntity>()) {
    inner->SetISystem(ISystem());
  }
}

// A null answer means that the wrapper does not take the touch. The drag and the release follow
// the same rule.
Ref<IObject> IOWrapper::OnPointerDown(Vector2 worldPoint, int pointerId) {
  return IsFixed() ? nullptr : IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOWrapper::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  return IsFixed() ? nullptr : IObject::OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> IOWrapper::OnPointerUp(Vector2 worldPoint, int pointerId) {
  return IsFixed() ? nullptr : IObject::OnPointerUp(worldPoint, pointerId);
}

void IOWrapper::OnMoved(Vector2 moveVector) {
  constexpr float kElbowRoom = 1;
  IObject::OnMoved(moveVector);
  // Measured from the right edge after the move: with that edge at 3, the limit is 4.
  HideBuildPaletteBeyond(Right() + kElbowRoom);
}

void IOWrapper::OnReleased() {
  IObject::OnReleased();
  if (!isPlayMode) {
    for (const Ref<IEntity>& entity : entities) {
      if (entity) InitIEntityForCreateMode(entity);
    }
  }
  RestoreBuildPalette();
}

Json IOWrapper::ToJSON(Json node) {
  node = IObject::ToJSON(std::move(node));
  if (node.IsNull()) return node;
  Json records = Json::Array();
  // A part that is gone leaves an empty record to hold its place. If the second of three is gone,
  // the third still saves at index 2, where FromJSON looks for it.
  for (const Ref<IEntity>& entity : entities) records.Push(entity ? entity->ToJSON({}) : Json());
  node.Set("children", std::move(records));
  // Saved in mid-fall, so FromJSON has to let it fall again.
  if (moveCoroutine) node.Set("falling", true);
  return node;
}

void IOWrapper::FromJSON(const Json& node) {
  IObject::FromJSON(node);
  const std::span<const Json> records = node["children"].Items();
  // Stops at the shorter list: three records for two parts restore two.
  for (std::size_t index = 0; index < std::min(records.size(), entities.size()); ++index) {
    entities[index]->SetISystem(ISystem());
    entities[index]->FromJSON(records[index]);
  }
  if (node["falling"].AsBool()) FinishFall();
}

/// Furniture is fixed in play mode, so the drop that loading gives it would leave it in the air.
void IOWrapper::FinishFall() {
  // The fixed state is lifted just for the release and then put back as it was.
  const bool wasStatic = std::exchange(isStatic, false);
  OnReleased();
  isStatic = wasStatic;
}

void IOCeilingMountWrapper::Init() {
  IOWrapper::Init();
  // Has to follow the base Init, which adds the wall.
  onReleaseFilter.RemoveInteractors({ID::WALL});
  halfCamSize = ISystem()->cameraSize.y / 2;
  interacteeColliderHeight = InteracteeCollider()->Bounds().Height();
}

// Finds the node position that puts the collider's centre at this height: for 5 and an offset of
// 1.5, the node goes to 3.5.
Vector3 IOCeilingMountWrapper::PositionOfCentreAt(float y) const {
  return Vector3Extension::SetY(Position(), y - InteracteeCollider()->Offset().y);
}

Vector3 IOCeilingMountWrapper::PositionAfterSettingBottom(float bottomInWorld, float) const {
  return PositionOfCentreAt(bottomInWorld + HalfHeight());
}

Vector3 IOCeilingMountWrapper::PositionAfterSettingTop(float topInWorld, float) const {
  return PositionOfCentreAt(topInWorld - HalfHeight());
}

Vector3 IOCeilingMountWrapper::OnPositionUpdate(Vector3 newPosition) {
  constexpr float kPlay = 1.2f;
  constexpr float kCeilingZ = -22;
  const float yMin = PositionAfterSettingTop(ISystem()->CameraPosition().y + halfCamSize).y;
  return IOWrapper::OnPositionUpdate(
      {newPosition.x, engine::Clamp(newPosition.y, yMin, yMin + kPlay), kCeilingZ});
}

void IOSimpleAdvanced::Describe(engine::Schema<IOSimpleAdvanced>& schema) {
  schema.Field("iEntityChildren", &IOSimpleAdvanced::iEntityChildren)
      .Field("isHandleByTable", &IOSimpleAdvanced::isHandleByTable);
}

void IOSimpleAdvanced::Init() {
  IOSimple::Init();
  // Being furniture-like, it is not to be put into a hand, a basket or a chair. The base Init runs
  // first, so its filter is the one trimmed.
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND, ID::BASKET, ID::CHAIR});
  for (const Ref<IEntity>& part : iEntityChildren) part->SetISystem(ISystem());
}

Json IOSimpleAdvanced::ToJSON(Json node) {
  node = IOSimple::ToJSON(std::move(node));
  node.Set("children", Records::Of(iEntityChildren));
  return node;
}

void IOSimpleAdvanced::FromJSON(const Json& node) {
  IOSimple::FromJSON(node);
  Records::RestoreParts(iEntityChildren, node["children"], ISystem());
}

// The base Init is not called. With an empty filter and no interactee collider it takes no part in
// drops.
void IOObstructTapInput::Init() {
  onReleaseFilter.Reset();
  isStatic = true;
  InteracteeCollider()->SetEnabled(false);
}

void NotifyOnTap::Describe(engine::Schema<NotifyOnTap>& schema) {
  schema.Field("Callback_Function", &NotifyOnTap::Callback_Function);
}

// Showing and hiding send the same message, so the receiver has to find out by itself which one it
// was.
void NotifyOnTap::OnEnabled() {
  IObject::OnEnabled();
  engine::SendMessageUpwards(GetNode(), Callback_Function);
}

void NotifyOnTap::OnDisabled() {
  IObject::OnDisabled();
  engine::SendMessageUpwards(GetNode(), Callback_Function);
}

}  // namespace zorpa
