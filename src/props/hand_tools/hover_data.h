#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/data_asset.h"
#include "entities/id.h"

namespace engine {
class ParticleSystem;
}

namespace zorpa {

/// A kind that a tool reacts to.
struct InteractorHoverData {
  static void Describe(engine::Schema<InteractorHoverData>& schema);

  HoverID id = HoverID::Default;
  std::string particleEffectPath = "none";
};

/// All that one kind of tool reacts to.
struct HoverData {
  static void Describe(engine::Schema<HoverData>& schema);

  HoverID interacteeID = HoverID::Default;
  std::vector<InteractorHoverData> interactorHoverData;
};

/// Particle effects by the kind that they are shown over.
using EffectsByKind = std::map<int, Ref<engine::ParticleSystem>>;

/// Which kinds each hand tool reacts to. The first entry for a tool or a kind wins.
class HoverDataScriptable : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<HoverDataScriptable>& schema);

  std::vector<int> GetInteractorsID(HoverID interacteeID) const;
  /// Templates, for the kinds that have one.
  EffectsByKind GetInteractorVfxData(HoverID id) const;

 private:
  static Ref<engine::ParticleSystem> GetParticleEffect(const std::string& path);
  std::span<const InteractorHoverData> InteractorsOf(HoverID tool) const;

  std::vector<HoverData> hoverData;
};

/// What every room takes from the game manager.
class GameSceneDataScriptable : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<GameSceneDataScriptable>& schema);

  Ref<HoverDataScriptable> hoverDataScriptable;
};

}  // namespace zorpa
