#pragma once

#include "props/kitchen/liquids.h"

namespace engine {
class Animator;
}

namespace zorpa {

/// A juice machine. It fills a glass that is held under it or put in it.
class IELiquidDispenser : public IEntity {
 public:
  static void Describe(engine::Schema<IELiquidDispenser>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  void TogglePourAnimation(bool value);

  Color liquidColor = engine::kWhite;

 private:
  void OnObjectPlaced(Ref<IObject> glass);
  engine::Routine FillGlass(Ref<IOLiquidFiller> glass);

  Vector3 restPoint{0};  ///< Where the glass stands, in its own units.
  Ref<IOLiquidFiller> childEntity;
  Ref<engine::Animator> juiceFillAnimator;
  engine::RoutineHandle liquidFillCoroutine;
};

}  // namespace zorpa
