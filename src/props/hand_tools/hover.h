#pragma once

#include <vector>

#include "entities/simple.h"
#include "props/base/working_end.h"

namespace zorpa {

class IOHover;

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

}  // namespace zorpa
