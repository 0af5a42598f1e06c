#pragma once

#include <string>
#include <vector>
#include "entities/simple.h"
#include "props/farm/growing.h"

namespace zorpa {

/// Sown in a growable field, it climbs through its stages while watered and then bears fruit.
class IOPlant : public IOSimple, public IGrowable {
 public:
  static void Describe(engine::Schema<IOPlant>& schema);

  void Init() override;
  void OnChildRemoved(Ref<IEntity> child) override;
  /// Adds "CurrentState". A plant that has been picked bare gives no record.
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  bool GrowthStarted() const override { return isGrowthStarted; }
  bool GrowthCompleted() const override { return isGrowthComplete; }
  void Grow() override;
  std::vector<Ref<IObject>> GetEatableOutput() override;

 protected:
  virtual void GrowToNextStage();
  virtual void SpawnEatablesOnGrow();
  /// `saved` comes from a file and may be anything.
  virtual void RestoreStage(int saved);

  int StageCount() const { return static_cast<int>(growthStateSprites.size()); }
  void ShowStage(int index) const;
  void Bounce();
  /// Shrinks away and leaves the field.
  void Wither();

  std::vector<Ref<IObject>> flowers;  ///< The templates of its produce.
  int currentState = 0;
  bool isGrowthComplete = false;

 private:
  engine::Routine ScaleEatablesOnSpawn(std::vector<Ref<IObject>> eatables);

  std::vector<Ref<Node>> outputPos;
  std::vector<Ref<engine::Sprite>> growthStateSprites;
  bool isGrowthRandom = false;
  std::string PlantGrowSound = "plant grow magical chime";

  float growthTime = 0;  ///< Seconds of water so far.
  float nextGrowthTime = 2;
  engine::RoutineHandle stageRoutine;
  std::vector<Ref<IObject>> fruits;  ///< Those not yet picked.
  bool isGrowthStarted = false;
  bool isSpent = false;
};

/// Grows one vegetable, which a touch pulls out of the ground.
class IORootPlant : public IOPlant {
 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  std::vector<Ref<IObject>> GetEatableOutput() override;

 protected:
  void GrowToNextStage() override;
  void SpawnEatablesOnGrow() override;
  void RestoreStage(int saved) override;

 private:
  /// Here `currentState` is the stage that is shown, not the number of those shown so far.
  static constexpr int kNoStage = -1;

  void EnterStage(int stage);
};

/// A patch of soil that is dug, takes one plant and saves it as its "child".
class IEGrowableField : public IEntity, public IGrowingField {
 public:
  static void Describe(engine::Schema<IEGrowableField>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  bool IsFieldReady() const override { return isFieldReady; }
  bool IsPlantReady() const override { return growable && growable->GrowthCompleted(); }
  bool PrepareField() override;
  void ResetField() override;
  bool CultivateGrowable() override;

  Ref<IGrowable> Growable() const { return growable; }
  void ResetCultivatingTime() { fieldReadyTime = 0; }

 private:
  void MakeReady();

  Ref<engine::Sprite> nonCultivated;
  Ref<engine::Sprite> cultivated;
  bool isFieldReady = false;

  Ref<IGrowable> growable;
  float fieldReadyTime = 0;  ///< Seconds of digging so far.
  Ref<engine::SpriteRenderer> fieldRenderer;
};

}  // namespace zorpa
