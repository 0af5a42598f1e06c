/*
 * Replaces two entities with a third when a rule pairs their merge ids. CanMerge and MergredID
 * both go through FindRule, so the check and the merge follow the same rules. Conditions noted by
 * Merge are stored but not consulted by that search.
 */
#include "props/kitchen/merger.h"

#include "app/asset_loader.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/placing.h"
#include "props/base/effects.h"

namespace zorpa {

void MergeItems::Describe(engine::Schema<MergeItems>& schema) {
  schema.Field("A", &MergeItems::A).Field("B", &MergeItems::B).Field("path", &MergeItems::path);
}

void MergerScriptable::Describe(engine::Schema<MergerScriptable>& schema) {
  schema.Field("mergerItems", &MergerScriptable::mergerItems)
      .Field("poofParticle", &MergerScriptable::poofParticle);
}

void MergerSystem::Merge(std::string a, std::string b, std::string c) {
  mergeConditions.push_back({std::move(a), std::move(b), std::move(c)});
}

const MergeItems* MergerSystem::FindRule(Ref<IEntity> interactee, Ref<IEntity> interactor) const {
  if (!iSystem->mergerScriptable) return nullptr;
  // Sorting both pairs makes the order irrelevant: ids (2, 1) match a rule written as (1, 2).
  const auto pair = std::minmax(interactee->MergeId, interactor->MergeId);
  for (const MergeItems& rule : iSystem->mergerScriptable->mergerItems) {
    // The pointer leads into mergerItems, so it holds only while that list is unchanged.
    if (pair == std::minmax(rule.A, rule.B)) return &rule;
  }
  return nullptr;
}

bool MergerSystem::CanMerge(Ref<IEntity> interactee, Ref<IEntity> interactor) const {
  return FindRule(interactee, interactor) != nullptr;
}

Ref<IEntity> MergerSystem::MergredID(Ref<IEntity> interactee, Ref<IEntity> interactor) {
  const MergeItems* rule = FindRule(interactee, interactor);
  if (!rule) return {};
  const auto original = AssetLoader::LoadAssetByPath<IEntity>(rule->path);
  // Checked before anything is created or replaced, so a missing template leaves both inputs as
  // they were.
  if (!original) {
    engine::Log("Merge template not found: {}", rule->path);
    return {};
  }
  const Ref<IEntity> result = engine::Instantiate(original, interactor->Position(),
                                                  engine::kNoRotation, iSystem->GetNode());
  PlayPoof(iSystem, result->Position(), result->GetNode());
  result->SetISystem(iSystem);
  // The inputs are switched off by the callback, not destroyed by it.
  Placing::Replace(interactee, interactor, result.As<IObject>(),
                   [](Ref<IEntity> input) { input->GetNode()->SetActive(false); });
  return result;
}

}  // namespace zorpa
