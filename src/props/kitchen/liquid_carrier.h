#pragma once

#include "entities/simple.h"

namespace zorpa {

/// A source for an `IOLiquidCarrier`.
class ILiquidFiller {
 public:
  virtual ~ILiquidFiller() = default;
  virtual Ref<IEntity> GetEntity() = 0;
  virtual Color GetLiquidColor() const = 0;
};

/// A prop whose child "filler" is clear until a source tints it.
class IOLiquidCarrier : public IOSimple {
 public:
  void Init() override;
  /// Takes on the source's colour after `waitTime` seconds. Ignored while it is being filled.
  void FillLiquid(Ref<ILiquidFiller> liquidFiller, float waitTime);

 private:
  engine::Routine TakeColor(Ref<ILiquidFiller> liquidFiller, float waitTime);

  Ref<engine::SpriteRenderer> filler;
  engine::RoutineHandle colorRoutine;
};

}  // namespace zorpa
