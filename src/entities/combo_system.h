#pragma once

#include <vector>

#include "entities/entity.h"

namespace zorpa {

/// Two templates that become a third when either is dropped on the other.
struct IComboSetup {
  static void Describe(engine::Schema<IComboSetup>& schema);

  Ref<IEntity> interactee;
  Ref<IEntity> interactor;
  Ref<IObject> preparedObj;
};

/// A room's own combinations. The first that matches wins.
class IComboSystem : public engine::Component {
 public:
  static void Describe(engine::Schema<IComboSystem>& schema);

  void Init(Ref<InteractiveSystem> interactiveSystem) { iSystem = interactiveSystem; }
  /// True when the pair has gone and its product stands in the place of `interactor`.
  bool HandleCombination(Ref<IEntity> interactee, Ref<IEntity> interactor);

 private:
  void Combine(Ref<IObject> prepared, Ref<IEntity> interactee, Ref<IEntity> interactor);

  std::vector<IComboSetup> combinations;
  Ref<InteractiveSystem> iSystem;
};

/// Takes objects out of play.
class TrashSystem : public IEntity {
 public:
  void Init() override { list.clear(); }
  /// An object that doesn't see to its own end is parked here, inactive.
  void Dump(Ref<IObject> iObject);

 private:
  std::vector<Ref<IObject>> list;
};

}  // namespace zorpa
