#pragma once

#include "entities/simple.h"
#include "props/base/passes_drags.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace zorpa {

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
