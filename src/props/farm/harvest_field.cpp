/*
 * Takes a flower from dug bed to picked bloom. The field gathers digging time, accepts a seed once
 * dug, and passes each frame of water on to it. The seed gathers that time, moves through its
 * stage sprites in a coroutine, and spawns its blooms after the last one. When the last bloom is
 * picked, the seed shrinks and leaves its parent, and the field then destroys it and can be dug
 * again.
 */
#include "props/farm/harvest_field.h"

#include "common/extensions.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "props/base/spawning.h"
#include "props/farm/growing.h"

namespace zorpa {

namespace {

using engine::Ease;

constexpr Vector3 kShrunk{0.5f, 0.5f, 1};
constexpr float kShrinkRate = 2.5f;
constexpr float kSpringRate = 2;
constexpr Vector3 kBudScale{0.2f};

constexpr float kDiggingSeconds = 0.5f;
constexpr float kTurningSeconds = 0.25f;
constexpr Vector3 kSownPosition{0, 0, -1};
constexpr float kRootedZ = 0.5f;
constexpr float kSecondsUntilSeedIsGone = 1;

}  // namespace

void IOSeed::Describe(engine::Schema<IOSeed>& schema) {
  schema.Field("growthStates", &IOSeed::growthStates)
      .Field("bloomPos", &IOSeed::bloomPos)
      .Field("haveMultiFruits", &IOSeed::haveMultiFruits)
      .Field("flower", &IOSeed::flower)
      .Field("flowers", &IOSeed::flowers);
}

void IOSeed::Init() {
  IOSimple::Init();
  id = ID::SEED;
  onReleaseFilter.AddInteractors({ID::HARVESTFIELD});
  nextGrowthTime = engine::Random::Range(1.3f, 2.f);
}

void IOSeed::WateringSeed() {
  // Water given while a stage is changing does not count.
  if (growthCoroutine) return;
  wateringTime += engine::Time::kDelta;
  if (wateringTime <= nextGrowthTime || currentState >= StageCount()) return;
  growthCoroutine = Start(GrowPlantToNextStage());
  // Adds the total so far, not a fixed step, so the waits grow. From a first threshold of 1.5,
  // leaving frame rounding aside, the next ones are 3, 6 and 12 seconds of water.
  nextGrowthTime += wateringTime;
}

engine::Routine IOSeed::GrowPlantToNextStage() {
  co_await ScaleCoroutine(GetNode(), VECTORONE, kShrunk, kShrinkRate, Ease::Linear);
  // The sprite changes while the plant is at half size. The old number picks the sprite and the
  // raised one counts the stages shown, so with three sprites the last is index 2 and leaves 3,
  // which starts the bloom.
  spriteRenderer->SetSprite(growthStates.at(currentState++));
  co_await ScaleCoroutine(GetNode(), kShrunk, VECTORONE, kSpringRate, Ease::OutElastic);
  engine::Log("{}", currentState);
  if (currentState == StageCount()) BloomSeed();
}

void IOSeed::BloomSeed() {
  fruitsSpawned = SpawnObject();
  for (const Ref<IObject>& bloom : fruitsSpawned) {
    // A flower that is picked early opens on in the child's hand.
    bloom->Start(ScaleCoroutine(bloom->GetNode(), kBudScale, VECTORONE, 1, Ease::Linear));
  }
  flowerBloomed = true;
}

std::vector<Ref<IObject>> IOSeed::SpawnObject() {
  std::vector<Ref<IObject>> blooms;
  for (std::size_t i = 0; i < bloomPos.size(); ++i) {
    const Ref<IObject> bloom =
        SpawnInRoom(*this, haveMultiFruits ? flowers.at(i) : flower, bloomPos[i]->Position());
    bloom->SetParent(this);
    blooms.push_back(bloom);
  }
  return blooms;
}

void IOSeed::OnChildRemoved(Ref<IEntity> child) {
  // Ignores children that are not blooms, and waits until the last bloom has gone.
  if (std::erase(fruitsSpawned, child) == 0 || !fruitsSpawned.empty()) return;
  SetLocalScaleLerped(VECTORZERO);
  SetParent({});
}

Json IOSeed::ToJSON(Json node) {
  // An empty list alone is not enough, since a seed that has not bloomed yet has no fruits either.
  const bool isSpent = flowerBloomed && fruitsSpawned.empty();
  return isSpent ? node : IOSimple::ToJSON(std::move(node));
}

void IOHarvestField::Describe(engine::Schema<IOHarvestField>& schema) {
  schema.Field("harvestState", &IOHarvestField::harvestState);
}

void IOHarvestField::Init() {
  id = ID::HARVESTFIELD;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void IOHarvestField::HarvestField(const std::function<void()>& callback) {
  // A bed that is dug or sown takes no more digging.
  if (seed || isDug) return;
  harvestingTime += engine::Time::kDelta;
  if (harvestingTime < kDiggingSeconds) return;
  callback();
  Start(StartHarvesting());
}

engine::Routine IOHarvestField::StartHarvesting() {
  SetLocalScaleLerped(Vector3{0.5f});
  // Set before the wait, so that digging during the turn is ignored; the sprite follows a quarter
  // of a second later, while the bed is small.
  isDug = true;
  co_await engine::Seconds(kTurningSeconds);
  UpdateState();
  SetLocalScaleLerped(VECTORONE);
}

// The flag is the index: false shows entry 0 and true entry 1, so both must be there.
void IOHarvestField::UpdateState() const { spriteRenderer->SetSprite(harvestState.at(isDug)); }

bool IOHarvestField::OnHandleInteractee(Ref<IObject> interactee) {
  if (seed || !isDug || interactee->id != ID::SEED) return false;
  interactee->SetParent(this);
  interactee->MoveTo(kSownPosition, {}, true);
  interactee->SetIsStatic(true);
  seed = interactee.As<IOSeed>();
  return true;
}

void IOHarvestField::StartGrowing() {
  if (!seed) return;
  // Once the first stage shows, the bed looks plain again and the plant moves from z -1 to 0.5.
  // The seed still blocks digging, but after it has gone the bed must be dug anew.
  if (seed->CurrentState() == 1) {
    isDug = false;
    seed->SetLocalPosition(Vector3Extension::SetZ(seed->LocalPosition(), kRootedZ));
    UpdateState();
  }
  seed->WateringSeed();
}

void IOHarvestField::OnChildRemoved(Ref<IEntity> child) {
  if (child != seed) return;
  // The delay leaves time to see the seed shrink. Clearing the reference at once frees the bed
  // without waiting for that.
  engine::Destroy(seed->GetNode(), kSecondsUntilSeedIsGone);
  seed = nullptr;
}

}  // namespace zorpa
