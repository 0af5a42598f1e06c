/*
 * Gives everything in a room its shared behaviour: membership of the room's registry, a parent,
 * bounds, and restoring children from records. SetISystem, OnEnabled and OnDisabled register and
 * unregister the entity with the room in iSystem, and do nothing there while it has none.
 * SetParent moves the node and then notifies both parents, which is where containers and surfaces
 * do their bookkeeping. The PositionAfterSetting methods only compute a position, and the caller
 * makes the move.
 */
#include "entities/entity.h"

#include "app/scene_builder.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "common/layers.h"
#include "common/text.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "props/furniture/wrappers.h"

namespace zorpa {
namespace {

/// The most entities that may be nested in one another. Each costs the room file up to two levels.
constexpr int kMaxNesting = Json::kMaxDepth / 2 - 8;

/// From the entity's position to the middle of its box, after a further scaling by `scale`.
Vector2 BoxOffset(const IEntity& entity, float scale) {
  // The collider's offset is in the node's own units, so the world scale turns it into a world
  // distance before the extra factor applies.
  return entity.MainCollider()->Offset() * Vector2(entity.GetNode()->WorldScale()) * scale;
}

/// The longest chain of entities from `node` down.
int NestingBelow(const Node& node) {
  int deepest = 0;
  for (const auto& child : node.OwnedChildren()) deepest = std::max(deepest, NestingBelow(*child));
  // Plain nodes add nothing: an entity above a grouping node above another entity counts as 2.
  // Siblings don't add up either, since only the deepest branch is kept.
  return deepest + (node.GetComponent<IEntity>() ? 1 : 0);
}

/// A list of kinds, to which the class adds its own.
void ReadFilter(IFilter& filter, const Json& json, const engine::Reader& reader) {
  for (const Json& item : json.Items()) {
    int kind = 0;
    ID::ReadKind(kind, item, reader);
    filter.AddInteractors({kind});
  }
}

}  // namespace

void IEntity::Describe(engine::Schema<IEntity>& schema) {
  schema.Requires<engine::BoxCollider>()
      .Field("prefabGuid", &IEntity::prefabGuid)
      .Field("path", &IEntity::path)
      .Field("id", &IEntity::id, ID::ReadKind)
      .Field("MergeId", &IEntity::MergeId)
      .Field("onReleaseFilter", &IEntity::onReleaseFilter, ReadFilter);
}

void IEntity::OnLoaded(const engine::TemplateOrigin* origin) {
  if (!origin) return;
  prefabGuid = origin->guid;
  path = origin->path;
}

void IEntity::OnCreated() { GetNode()->SetLayer(Layers::Interactable()); }

void IEntity::OnEnabled() {
  if (iSystem) iSystem->RegisterIEntity(this);
}

void IEntity::OnDisabled() {
  if (iSystem) iSystem->UnRegisterIEntity(this);
}

void IEntity::SetISystem(Ref<InteractiveSystem> iSys) {
  if (iSys == iSystem) return;
  // Leaving must come before iSystem changes, or the old room would keep the entity in its
  // registry.
  if (iSystem) iSystem->UnRegisterIEntity(this);
  iSystem = iSys;
  if (iSystem) iSystem->RegisterIEntity(this);
}

void IEntity::SetISystem() {
  SetISystem(GetComponentInParent<InteractiveSystem>(engine::Search::All));
}

Ref<InteractiveSystem> IEntity::ISystem() const {
  // The fallback joins nothing: iSystem stays empty, and a later call may answer with another
  // room.
  return iSystem ? iSystem : SceneBuilder::Instance()->sceneDelegate.iSystem;
}

void IEntity::SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform) {
  if (newParent) {
    GetNode()->SetParent(parentTransform ? parentTransform : newParent->GetNode());
  } else {
    if (!iSystem) SetISystem();
    GetNode()->SetParent(ISystem()->GetNode());
  }
  // By now the node already hangs in its new place, while the parent field still names the old
  // one. Removal is reported before attachment, so a parent that gets the same child again can
  // clear its entry and then set it anew.
  if (parent) parent->OnChildRemoved(this);
  parent = newParent;
  if (parent) parent->OnChildAttached(this);
}

bool IEntity::CanCarry(Ref<IObject> object) const {
  const auto above = GetNode()->GetComponentsInParent<IEntity>(engine::Search::All);
  // The depth above and the depth inside the object add up: 3 entities in the chain above and an
  // object that is 2 deep make 5. How many objects lie side by side doesn't matter.
  return std::ssize(above) + NestingBelow(*object->GetNode()) <= kMaxNesting;
}

Ref<engine::BoxCollider> IEntity::MainCollider() const {
  // Looked up at first use and then kept. An empty result is not remembered, so a collider added
  // later is still found.
  if (!mainCollider) mainCollider = GetComponent<engine::BoxCollider>();
  return mainCollider;
}

bool IEntity::IsOverlapPoint(Vector2 worldPoint) const {
  return MainCollider() && MainCollider()->OverlapPoint(worldPoint);
}

bool IEntity::IsOverlapAABB(Ref<IEntity> other) const {
  const Rect a = Bounds();
  const Rect b = other->Bounds();
  return b.min.x < a.max.x && b.max.x > a.min.x && b.max.y > a.min.y && b.min.y < a.max.y;
}

Vector3 IEntity::PositionAfterSettingBottom(float bottomInWorld, float scale) const {
  // Height already includes the present scale, so the factor is relative to it. With the bottom at
  // 2, a height of 4 and a factor of 0.5, the centre lies at 3; a box offset of 1 in the world
  // shrinks to 0.5, and the node goes to 2.5.
  const float centre = bottomInWorld + Height() * scale / 2;
  return Vector3Extension::SetY(Position(), centre - BoxOffset(*this, scale).y);
}

Vector3 IEntity::PositionAfterSettingTop(float topInWorld, float scale) const {
  const float centre = topInWorld - Height() * scale / 2;
  return Vector3Extension::SetY(Position(), centre - BoxOffset(*this, scale).y);
}

Vector3 IEntity::PositionAfterSettingLeft(float leftInWorld, float scale) const {
  const float centre = leftInWorld + Width() * scale / 2;
  return Vector3Extension::SetX(Position(), centre - BoxOffset(*this, scale).x);
}

Vector3 IEntity::PositionAfterSettingRight(float rightInWorld, float scale) const {
  const float centre = rightInWorld - Width() * scale / 2;
  return Vector3Extension::SetX(Position(), centre - BoxOffset(*this, scale).x);
}

std::string IEntity::GetPrefabGuidForStaticObject() const {
  const auto wrapper = GetComponentInParent<IOWrapper>(engine::Search::All);
  return wrapper ? wrapper->prefabGuid : prefabGuid;
}

Ref<IObject> IEntity::RestoreChild(const Json& record) {
  return record.IsNull() ? nullptr : ISystem()->RestoreIObject(record, this);
}

void IEntity::RestoreChildren(const Json& records) {
  for (const Json& record : records.Items()) RestoreChild(record);
}

// The qualifier picks the free function. Without it, the name would mean this method, which would
// call itself without end.
void IEntity::PlaySound(std::string_view key) const { zorpa::PlaySound(key); }

std::string IEntity::ChangeObjectName(std::string objName) {
  // Trimming comes last, because removing the suffix from "Cup (Clone)" leaves a blank after
  // "Cup".
  return std::string(Trim(Without(objName, "(Clone)")));
}

std::string IEntity::GetParentName(Ref<IEntity> obj) {
  const auto wrapper = obj->GetComponentInParent<IOWrapper>(engine::Search::All);
  return ChangeObjectName(wrapper ? wrapper->Name() : obj->Name());
}

}  // namespace zorpa
