#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/vocabulary.h"
#include "engine/collision/collider.h"
#include "entities/id.h"

namespace zorpa {

class InteractiveSystem;
class IObject;

/// Anything in a room that takes part in a drop: a floor, a shelf, a cup, a character.
///
/// The dropped object is the "interactee", and the entity under it the "interactor". A smaller z is
/// nearer. In records, a null `Json` means none.
class IEntity : public engine::Component {
 public:
  /// No pointer.
  static constexpr int EMPTY = -999;
  static constexpr Vector3 VECTORZERO{0, 0, 0};
  static constexpr Vector3 VECTORONE{1, 1, 1};

  static void Describe(engine::Schema<IEntity>& schema);

  // Life in a room

  /// Once, when the entity first joins a room.
  virtual void Init() = 0;
  /// On a preview in the build palette, which joins no room.
  virtual void InitAsPaletteObject() {}
  /// After `Init`, at every later registration and at every switch to that mode.
  virtual void InitInCreateMode() {}
  virtual void InitInPlayMode() {}
  virtual void OnRegistered() {}
  virtual void OnUnRegistered() {}
  /// A frame's step, for an owner that drives the entity itself.
  virtual void IEUpdate() {}

  /// Leaves the room it is in and joins `iSys`, which may be empty.
  void SetISystem(Ref<InteractiveSystem> iSys);
  /// Joins the room that its node lies in.
  void SetISystem();
  /// The room it joined, or else the one being shown.
  Ref<InteractiveSystem> ISystem() const;
  /// Its key in the room's registry: the id of its main collider.
  int GetInstanceID() const { return MainCollider()->InstanceId(); }

  // Drops

  /// Takes and places a dropped object. A refusal changes nothing.
  virtual bool OnHandleInteractee(Ref<IObject> interactee) { return false; }
  /// Asked after a refusal. True ends the drop here, and this entity moves the object.
  virtual bool OnObstructInteractee(Ref<IObject> interactee) { return false; }

  Ref<IEntity> Parent() const { return parent; }
  /// Goes under `parentTransform`, else under `newParent`, or with no parent under the room's root,
  /// keeping its place in the world. The old and the new parent are told, even when they are one.
  virtual void SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform = {});
  virtual void OnChildAttached(Ref<IEntity> child) {}
  virtual void OnChildRemoved(Ref<IEntity> child) {}

  // Geometry, in the world

  virtual Ref<engine::BoxCollider> MainCollider() const;
  Vector3 Position() const { return GetNode()->Position(); }
  Rect Bounds() const { return MainCollider()->Bounds(); }
  float Left() const { return Bounds().min.x; }
  float Right() const { return Bounds().max.x; }
  float Bottom() const { return Bounds().min.y; }
  float Top() const { return Bounds().max.y; }
  float Width() const { return Bounds().Width(); }
  float Height() const { return Bounds().Height(); }

  bool IsOverlapPoint(Vector2 worldPoint) const;
  /// Boxes that only touch don't overlap.
  virtual bool IsOverlapAABB(Ref<IEntity> other) const;

  /// The position that would put that edge there, after a scaling by `scale`. Nothing moves.
  virtual Vector3 PositionAfterSettingBottom(float bottomInWorld, float scale = 1) const;
  virtual Vector3 PositionAfterSettingTop(float topInWorld, float scale = 1) const;
  Vector3 PositionAfterSettingLeft(float leftInWorld, float scale = 1) const;
  Vector3 PositionAfterSettingRight(float rightInWorld, float scale = 1) const;

  // Records (see also records.h)

  /// Adds the entity's state to `node`, which is usually null, and gives it back.
  virtual Json ToJSON(Json node) { return node; }
  virtual void FromJSON(const Json& node) {}

  const std::string& PrefabGuid() const { return prefabGuid; }
  const std::string& AssetPath() const { return path; }
  /// How a character's record names this as its seat or bed: by its furniture group, if any.
  virtual std::string GetPrefabGuidForStaticObject() const;

  /// Makes the object that a record describes, drops it where it was saved, offering it to this
  /// entity before any other, and lets it read its record. Empty for a null or unusable record.
  Ref<IObject> RestoreChild(const Json& record);
  /// The same for each record of an array.
  void RestoreChildren(const Json& records);

  // Small services

  /// Plays an effect through the room's sound manager.
  void PlaySound(std::string_view key) const;
  engine::RoutineHandle LateExec(std::function<void()> action, engine::Wait waitCondition) {
    return After(std::move(waitCondition), std::move(action));
  }

  /// Without "(Clone)" and surrounding blanks.
  static std::string ChangeObjectName(std::string objName);
  /// The plain name of the entity's furniture group, or else its own.
  static std::string GetParentName(Ref<IEntity> obj);

  /// Both are empty unless the entity is the root of a copy of a template.
  std::string prefabGuid;
  std::string path;
  Ref<InteractiveSystem> iSystem;
  int id = 0;  ///< An `ID::Kind`.
  MergeID MergeId = MergeID::DEFAULT;
  IFilter onReleaseFilter;

 protected:
  // Overrides of these call them too.
  void OnLoaded(const engine::TemplateOrigin* origin) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// False when holding `object` would nest things too deeply for the room file.
  bool CanCarry(Ref<IObject> object) const;

  Ref<IEntity> parent;

 private:
  mutable Ref<engine::BoxCollider> mainCollider;
};

}  // namespace zorpa
