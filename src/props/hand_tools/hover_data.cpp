/*
 * Looks up which kinds a hand tool reacts to and which particle effect goes with each of them.
 * Both queries find the tool's entry through one linear search and then walk the kinds listed in
 * it. Effects are loaded by path on each query, and this class keeps none of them.
 */
#include "props/hand_tools/hover_data.h"

#include "app/asset_loader.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/schema.h"

namespace zorpa {

void InteractorHoverData::Describe(engine::Schema<InteractorHoverData>& schema) {
  schema.Field("id", &InteractorHoverData::id)
      .Field("particleEffectPath", &InteractorHoverData::particleEffectPath);
}

void HoverData::Describe(engine::Schema<HoverData>& schema) {
  schema.Field("interacteeID", &HoverData::interacteeID)
      .Field("interactorHoverData", &HoverData::interactorHoverData);
}

void HoverDataScriptable::Describe(engine::Schema<HoverDataScriptable>& schema) {
  schema.Field("hoverData", &HoverDataScriptable::hoverData);
}

std::vector<int> HoverDataScriptable::GetInteractorsID(HoverID interacteeID) const {
  std::vector<int> kinds;
  for (const InteractorHoverData& entry : InteractorsOf(interacteeID)) {
    kinds.push_back(static_cast<int>(entry.id));
  }
  return kinds;
}

EffectsByKind HoverDataScriptable::GetInteractorVfxData(HoverID id) const {
  EffectsByKind effects;
  for (const InteractorHoverData& entry : InteractorsOf(id)) {
    if (const auto effect = GetParticleEffect(entry.particleEffectPath)) {
      // The first effect for a kind stays, as emplace does not overwrite. An entry without an
      // effect takes no place, so a later duplicate that has one still gets in.
      effects.emplace(static_cast<int>(entry.id), effect);
    }
  }
  return effects;
}

Ref<engine::ParticleSystem> HoverDataScriptable::GetParticleEffect(const std::string& path) {
  if (path.empty() || path == "none") return {};
  return AssetLoader::LoadAssetByPath<engine::ParticleSystem>(path);
}

// The span points into the table, so it holds only while hoverData is unchanged. An unlisted tool
// gives an empty span, and the callers then answer with empty results.
std::span<const InteractorHoverData> HoverDataScriptable::InteractorsOf(HoverID tool) const {
  for (const HoverData& data : hoverData) {
    if (data.interacteeID == tool) return data.interactorHoverData;
  }
  return {};
}

void GameSceneDataScriptable::Describe(engine::Schema<GameSceneDataScriptable>& schema) {
  schema.Field("hoverDataScriptable", &GameSceneDataScriptable::hoverDataScriptable);
}

}  // namespace zorpa
