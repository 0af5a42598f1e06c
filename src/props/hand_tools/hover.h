#pragma once

#include <vector>

#include "entities/simple.h"
#include "props/base/passes_drags.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace zorpa {

class IOHover;

/// The interactee collider of `tool` overlaps the entity's box, by more than a touch.
bool IsWorkingEndOver(const IObject& tool, Ref<IEntity> entity);

/// One reaction of a hand tool, on the tool's node or below it. The tool is the "interactee".
class HoverAction : public engine::Component {
 public:
  virtual void Init(Ref<InteractiveSystem> interactiveSystem, Ref<IOHover> hoverObject);
  /// After `Init`, with the tool's kind.
  virtual void AddData(HoverID entityID) {}
  /// False from any action keeps the hover from beginning, and leaves that action unchanged.
  virtual bool OnEnter(Ref<IObject> interactee, Ref<IEntity> interactor) { return true; }
  /// Every frame. False ends the hover.
  virtual bool OnHover(Ref<IObject> interactee, Ref<IEntity> interactor) { return true; }
  virtual void OnExit(Ref<IObject> interactee, Ref<IEntity> interactor) {}

 protected:
  Ref<InteractiveSystem> iSystem;
  Ref<IOHover> hoverEntity;
};

/// A hand tool. Its actions run while it is held over a kind that the hover data lists for it.
class IOHover : public IOSimple {
 public:
  static void Describe(engine::Schema<IOHover>& schema);

  void Init() override;
  bool IsOverlapAABB(Ref<IEntity> entity) const override { return IsWorkingEndOver(*this, entity); }
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  bool OnHover(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

  /// With what held it until now.
  engine::Event<Ref<IEntity>> OnBeforeEntitySelect;
  engine::Event<> OnAfterEntitySelect;
  engine::Event<> OnBeforeEntityReleased;
  /// With what has taken it.
  engine::Event<Ref<IEntity>> OnAfterEntityReleased;

 private:
  void AddInteractors();
  bool ReactsTo(Ref<IEntity> interactor) const;

  HoverID entityID = HoverID::Default;
  std::vector<int> interactorIDs;
  std::vector<Ref<HoverAction>> hoverActions;
};

/// A prop that reacts while it is held over one kind, and sets an `IOHoverModify` going.
class IOHoverDrag : public IOSimple {
 public:
  static void Describe(engine::Schema<IOHoverDrag>& schema);

  void Init() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

 protected:
  virtual void StartSelfChange(Ref<IEntity> interactor) { ShowWorking(true); }
  virtual void StopSelfChange(Ref<IEntity> interactor) { ShowWorking(false); }
  void StartOperation(Ref<IEntity> interactor);
  void StopOperation(Ref<IEntity> interactor);

  int selfID = ID::SIMPLE;
  int interactorID = 0;
  /// When off, nothing but `interactorID` and the floor takes it.
  bool canInteractWithRegularElements = true;
  bool playEffectOnEnter = false;
  Ref<engine::ParticleSystem> particleEffect;
  bool playAnimationOnEnter = false;
  Ref<engine::Animator> animator;

 private:
  void ShowWorking(bool working);
};

/// What an `IOHoverDrag` works on.
class IOHoverModify : public PassesDragsWhenStatic<IObject> {
 public:
  static void Describe(engine::Schema<IOHoverModify>& schema);

  void Init() override { id = selfID; }
  void HoverEnterDetected();
  void HoverExitDetected() { changeRoutine.Stop(); }

 protected:
  /// Runs for as long as the hover lasts, at most.
  virtual engine::Routine Change();

  int selfID = 0;

 private:
  engine::RoutineHandle changeRoutine;
};

}  // namespace zorpa
