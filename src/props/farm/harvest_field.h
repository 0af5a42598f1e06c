#pragma once

#include <functional>
#include <vector>
#include "entities/simple.h"

namespace zorpa {

/// A flower seed for a harvest field. Watered, it grows in ever longer stages and then blooms.
class IOSeed : public IOSimple {
 public:
  static void Describe(engine::Schema<IOSeed>& schema);

  void Init() override;
  void OnChildRemoved(Ref<IEntity> child) override;
  /// A seed that has been picked bare gives no record.
  Json ToJSON(Json node) override;

  /// One frame of water.
  void WateringSeed();
  /// The number of stages shown so far.
  int CurrentState() const { return currentState; }

 private:
  int StageCount() const { return static_cast<int>(growthStates.size()); }
  engine::Routine GrowPlantToNextStage();
  void BloomSeed();
  std::vector<Ref<IObject>> SpawnObject();

  std::vector<Ref<engine::Sprite>> growthStates;
  std::vector<Ref<Node>> bloomPos;
  /// Each place takes its entry of `flowers`, rather than `flower`.
  bool haveMultiFruits = false;
  Ref<IObject> flower;
  std::vector<Ref<IObject>> flowers;

  int currentState = 0;
  engine::RoutineHandle growthCoroutine;
  float wateringTime = 0;
  float nextGrowthTime = 1.5f;
  bool flowerBloomed = false;
  std::vector<Ref<IObject>> fruitsSpawned;  ///< Those not yet picked.
};

/// A bed that is dug and takes one seed. It starts plain and empty at every visit.
class IOHarvestField : public IObject {
 public:
  static void Describe(engine::Schema<IOHarvestField>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;

  /// One frame of digging. `callback` runs when it has been enough.
  void HarvestField(const std::function<void()>& callback);
  /// The digging so far is forgotten.
  void ResetHarvestField() { harvestingTime = 0; }
  /// One frame of water.
  void StartGrowing();

 private:
  engine::Routine StartHarvesting();
  void UpdateState() const;

  std::vector<Ref<engine::Sprite>> harvestState;  ///< Plain, then dug.

  Ref<engine::SpriteRenderer> spriteRenderer;
  Ref<IOSeed> seed;
  bool isDug = false;
  float harvestingTime = 0;
};

}  // namespace zorpa
