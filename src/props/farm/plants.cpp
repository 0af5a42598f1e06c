/*
 * Runs the life of a sown plant and of the soil under it. A field is dug by repeated PrepareField
 * calls, takes one plant in OnHandleInteractee, and passes water through CultivateGrowable to the
 * plant's Grow, which moves it on a stage at a time until it can be picked. Digging and growing
 * both add Time::kDelta per call, so they expect one call a frame. Once the crop is taken, Wither
 * detaches the plant, and the field's OnChildRemoved destroys it and later resets the soil.
 */
#include "props/farm/plants.h"

#include "app/sound_manager.h"
#include "common/extensions.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/records.h"
#include "props/base/spawning.h"

namespace zorpa {

namespace {

using engine::Ease;

constexpr Vector3 kHalfSize{0.5f};
constexpr Vector3 kFruitOffset{0, 0, -0.05f};
constexpr float kSecondsBetweenFruits = 0.425f;
constexpr float kFruitPopRate = 2;

constexpr float kDiggingSeconds = 0.4f;
constexpr float kDugPopRate = 1.7f;
constexpr Vector3 kPlantOffset{0, 0, -0.001f};
constexpr float kSecondsUntilReset = 0.5f;
constexpr float kSecondsUntilPlantIsGone = 1.2f;

}  // namespace

void IOPlant::Describe(engine::Schema<IOPlant>& schema) {
  schema.Field("flowers", &IOPlant::flowers)
      .Field("outputPos", &IOPlant::outputPos)
      .Field("growthStateSprites", &IOPlant::growthStateSprites)
      .Field("isGrowthRandom", &IOPlant::isGrowthRandom)
      .Field("PlantGrowSound", &IOPlant::PlantGrowSound, ReadSoundKey);
}

void IOPlant::Init() {
  IOSimple::Init();
  id = ID::GROWABLE;
  onReleaseFilter.AddInteractors({ID::GROWABLEFIELD});
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  nextGrowthTime = engine::Random::Range(1.6f, 2.f);
}

// Water given while a bounce still runs adds to growthTime but cannot start a stage. The next
// threshold is set from the present growthTime, not from the old threshold, so a delay is not made
// up by two quick stages: a stage that starts at 2.5 puts the next between 4.0 and 4.7.
void IOPlant::Grow() {
  growthTime += engine::Time::kDelta;
  if (growthTime <= nextGrowthTime || stageRoutine) return;
  GrowToNextStage();
  isGrowthStarted = true;
  nextGrowthTime = growthTime + engine::Random::Range(1.5f, 2.2f);
  PlaySound(PlantGrowSound);
}

// Here currentState counts the sprites shown so far, which makes it the index of the next one.
// With three sprites, the first three steps show 0, 1 and 2 and leave it at 3, and the fourth step
// bears the fruit.
void IOPlant::GrowToNextStage() {
  if (currentState < StageCount()) {
    ShowStage(currentState++);
    Bounce();
  } else if (!isGrowthComplete) {
    SpawnEatablesOnGrow();
  }
}

void IOPlant::ShowStage(int index) const {
  spriteRenderer->SetSprite(growthStateSprites.at(index));
}

void IOPlant::Bounce() {
  stageRoutine = Start(ScaleCoroutine(GetNode(), kHalfSize, VECTORONE, 1, Ease::OutBounce));
}

void IOPlant::SpawnEatablesOnGrow() {
  for (std::size_t i = 0; i < outputPos.size(); ++i) {
    // Unless the choice is random, the templates repeat in order: two flowers over five outputs
    // give 0, 1, 0, 1, 0.
    const Ref<IObject> kind =
        isGrowthRandom ? engine::Random::Pick(flowers) : flowers.at(i % flowers.size());
    const Ref<IObject> fruit = SpawnInRoom(*this, kind, outputPos[i]->Position());
    fruit->SetParent(this, outputPos[i]);
    fruit->SetLocalPosition(kFruitOffset);
    fruit->SetLocalRotation(engine::kNoRotation);
    fruit->SetLocalScale(VECTORZERO);
    fruits.push_back(fruit);
  }
  Start(ScaleEatablesOnSpawn(fruits));
  isGrowthComplete = true;
}

// Takes its own copy of the list because it sleeps between fruits, and OnChildRemoved may erase a
// picked one from the member meanwhile. A fruit that is gone by its turn is skipped without a
// wait.
engine::Routine IOPlant::ScaleEatablesOnSpawn(std::vector<Ref<IObject>> eatables) {
  for (const Ref<IObject>& fruit : eatables) {
    if (!fruit) continue;
    Start(ScaleCoroutine(fruit->GetNode(), VECTORZERO, VECTORONE, kFruitPopRate, Ease::OutBack));
    co_await engine::Seconds(kSecondsBetweenFruits);
  }
}

std::vector<Ref<IObject>> IOPlant::GetEatableOutput() {
  return isGrowthComplete ? fruits : std::vector<Ref<IObject>>{};
}

void IOPlant::OnChildRemoved(Ref<IEntity> child) {
  // A child that is not an unpicked fruit erases nothing and is ignored, so only the loss of the
  // last fruit makes the plant wither.
  if (std::erase(fruits, child) == 0) return;
  child.As<IObject>()->SetLocalRotationLerped(engine::kNoRotation);
  if (fruits.empty()) Wither();
}

void IOPlant::Wither() {
  isGrowthComplete = false;
  isSpent = true;
  // A bounce still under way would scale the same node against the shrinking below.
  stageRoutine.Stop();
  Start(ScaleCoroutine(GetNode(), VECTORONE, VECTORZERO, 1, Ease::InBack));
  SetParent({});
}

Json IOPlant::ToJSON(Json node) {
  if (isSpent) return node;
  Json record = Records::OrNew(IOSimple::ToJSON(std::move(node)));
  record.Set("name", Name());
  record.Set("CurrentState", currentState);
  return record;
}

void IOPlant::FromJSON(const Json& node) {
  if (const std::optional<int> saved = node["CurrentState"].ToInt()) RestoreStage(*saved);
}

// The stage count itself stands for a plant in fruit. With three sprites, a saved 9 is clamped to
// 3, shows the last sprite, 2, and spawns a full set of fruit.
void IOPlant::RestoreStage(int saved) {
  currentState = engine::Clamp(saved, 0, StageCount());
  ShowStage(std::min(currentState, StageCount() - 1));
  if (currentState == StageCount()) SpawnEatablesOnGrow();
}

void IORootPlant::Init() {
  IOPlant::Init();
  currentState = kNoStage;
}

// A root plant is ripe as soon as its last sprite shows, with no further step: with three sprites
// it starts at -1, and the third step reaches 2 and completes it.
void IORootPlant::GrowToNextStage() {
  if (isGrowthComplete) return;
  EnterStage(currentState + 1);
  Bounce();
}

void IORootPlant::RestoreStage(int saved) {
  if (saved != kNoStage) EnterStage(saved);
}

void IORootPlant::EnterStage(int stage) {
  const int lastStage = StageCount() - 1;
  currentState = engine::Clamp(stage, 0, lastStage);
  ShowStage(currentState);
  if (currentState == lastStage) SpawnEatablesOnGrow();
}

// Spawns nothing yet, since the vegetable is made only when it is pulled. It marks the plant ripe
// and gives the touch shape the new box, so that a touch can find it.
void IORootPlant::SpawnEatablesOnGrow() {
  isGrowthComplete = true;
  MainCollider()->SetSize({1, 1});
  MainCollider()->SetOffset({0, 0.5f});
  ColliderExtension::CopyFrom(TouchCollider(), MainCollider());
}

// Unlike the base version, this is no mere query: it hides the plant, spawns the vegetable and
// withers. Wither clears isGrowthComplete, so a second call returns an empty list.
std::vector<Ref<IObject>> IORootPlant::GetEatableOutput() {
  if (!isGrowthComplete) return {};
  spriteRenderer->SetEnabled(false);
  const Ref<IObject> vegetable = SpawnInRoom(*this, flowers.at(0), Position());
  Wither();
  return {vegetable};
}

Ref<IObject> IORootPlant::OnPointerDown(Vector2 worldPoint, int pointerId) {
  if (!isGrowthComplete) return IOPlant::OnPointerDown(worldPoint, pointerId);
  // The list holds exactly one vegetable here, as ripeness was checked above. It receives the same
  // touch that pulled it out.
  return GetEatableOutput().front()->OnPointerDown(worldPoint, pointerId);
}

void IEGrowableField::Describe(engine::Schema<IEGrowableField>& schema) {
  schema.Field("nonCultivated", &IEGrowableField::nonCultivated)
      .Field("cultivated", &IEGrowableField::cultivated)
      .Field("isFieldReady", &IEGrowableField::isFieldReady);
}

void IEGrowableField::Init() {
  id = ID::GROWABLEFIELD;
  fieldRenderer = GetComponent<engine::SpriteRenderer>();
}

// Returns true just once, on the call that brings the digging time to 0.4 seconds, so the caller
// can tie a single effect to it. Dug or planted soil returns false at once.
bool IEGrowableField::PrepareField() {
  if (growable || isFieldReady) return false;
  fieldReadyTime += engine::Time::kDelta;
  if (fieldReadyTime < kDiggingSeconds) return false;
  MakeReady();
  Start(ScaleCoroutine(GetNode(), kHalfSize, VECTORONE, kDugPopRate, Ease::OutQuad));
  return true;
}

void IEGrowableField::MakeReady() {
  isFieldReady = true;
  fieldRenderer->SetSprite(cultivated);
}

void IEGrowableField::ResetField() {
  isFieldReady = false;
  fieldRenderer->SetSprite(nonCultivated);
  fieldRenderer->SetEnabled(true);
}

bool IEGrowableField::OnHandleInteractee(Ref<IObject> interactee) {
  if (growable || !isFieldReady || interactee->id != ID::GROWABLE) return false;
  interactee->SetParent(this);
  interactee->MoveTo(kPlantOffset, {}, true);
  interactee->SetIsStatic(true);
  growable = interactee.As<IGrowable>();
  return true;
}

// True means that the plant was already ripe before this call; the call that ripens it still
// returns false, as does an empty field. The soil is hidden from the first call after the plant
// has started to grow, and ResetField shows it again.
bool IEGrowableField::CultivateGrowable() {
  if (!growable) return false;
  if (growable->GrowthCompleted()) return true;
  if (growable->GrowthStarted()) fieldRenderer->SetEnabled(false);
  growable->Grow();
  return false;
}

// The plant's node outlives its place in the field, which leaves time for it to shrink. The soil
// comes back after 0.5 seconds, before the node is destroyed at 1.2.
void IEGrowableField::OnChildRemoved(Ref<IEntity> child) {
  if (child != growable) return;
  engine::Destroy(child->GetNode(), kSecondsUntilPlantIsGone);
  growable = nullptr;
  LateExec([this] { ResetField(); }, engine::Seconds(kSecondsUntilReset));
}

Json IEGrowableField::ToJSON(Json node) {
  node.Set("name", Name());
  if (const Ref<IEntity> plant = growable.As<IEntity>()) node.Set("child", plant->ToJSON({}));
  return node;
}

void IEGrowableField::FromJSON(const Json& node) {
  if (!node["child"].IsObject()) return;
  // The soil counts as dug before the plant returns, because OnHandleInteractee turns plants away
  // from undug soil.
  MakeReady();
  RestoreChild(node["child"]);
}

}  // namespace zorpa
