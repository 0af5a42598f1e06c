#pragma once

#include <functional>
#include <vector>
#include "engine/animation/easing.h"
#include "engine/render/sprite_renderer.h"
#include "entities/object.h"

namespace zorpa {

/// What grows in a field.
class IGrowable {
 public:
  virtual ~IGrowable() = default;

  virtual bool GrowthStarted() const = 0;
  virtual bool GrowthCompleted() const = 0;
  /// What can be picked; nothing until it is fully grown.
  virtual std::vector<Ref<IObject>> GetEatableOutput() = 0;
  /// One frame of water.
  virtual void Grow() = 0;
};

/// What a tool can dig and water.
class IGrowingField {
 public:
  virtual ~IGrowingField() = default;

  virtual bool IsFieldReady() const = 0;
  virtual bool IsPlantReady() const = 0;
  /// One frame of digging. True in the frame that makes the field ready.
  virtual bool PrepareField() = 0;
  /// One frame of water. True once the plant is fully grown.
  virtual bool CultivateGrowable() = 0;
  virtual void ResetField() = 0;
};

/// What can be cut back.
class IPlantTrim {
 public:
  virtual ~IPlantTrim() = default;

  /// One frame of cutting. True once nothing is left.
  virtual bool Trim() = 0;
};

/// Scales a node over 1 / `rate` seconds, cutting off any overshoot of the curve. Ends with the
/// node.
engine::Routine ScaleCoroutine(Ref<Node> node, Vector3 from, Vector3 to, float rate,
                               engine::Ease ease);

/// A bush that grows from next to nothing while it is watered.
class ScaleOnGrow : public IEntity, public IGrowingField, public IPlantTrim {
 public:
  void Init() override;
  bool IsFieldReady() const override { return false; }
  bool PrepareField() override { return true; }
  void ResetField() override {}
  bool IsPlantReady() const override { return isGrown; }
  bool CultivateGrowable() override;
  bool Trim() override;

 protected:
  bool isGrown = false;

 private:
  void ScaleTowards(Vector3 target);

  float growingSpeed = 0;
};

/// Flowers that fade in while they are watered.
class AlphaOnGrow : public ScaleOnGrow {
 public:
  static void Describe(engine::Schema<AlphaOnGrow>& schema);

  void Init() override;
  bool CultivateGrowable() override;
  bool Trim() override;

 private:
  void FadeTowards(Color target);

  float growthSpeed = 0.25f;
  Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace zorpa
