#pragma once

#include <string>
#include <vector>

#include "app/data_asset.h"
#include "entities/entity.h"

namespace zorpa {

/// `A` dropped on `B`, or `B` on `A`, becomes the template at `path`.
struct MergeItems {
  static void Describe(engine::Schema<MergeItems>& schema);

  MergeID A = MergeID::DEFAULT;
  MergeID B = MergeID::DEFAULT;
  std::string path;
};

/// The merge rules of every room. The first that matches wins.
class MergerScriptable : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<MergerScriptable>& schema);

  std::vector<MergeItems> mergerItems;
  Ref<Node> poofParticle;
};

/// `A` and `B` make `C`, by name.
struct MergeCondition {
  std::string A;
  std::string B;
  std::string C;
};

/// Turns two things into a third, as the last resort of a drop.
class MergerSystem : public engine::Component {
 public:
  void Init(Ref<InteractiveSystem> interactiveSystem) { iSystem = interactiveSystem; }
  bool CanMerge(Ref<IEntity> interactee, Ref<IEntity> interactor) const;
  /// The result, in the place and on the holder of `interactor`; empty when the two don't merge.
  Ref<IEntity> OnMergerSystem(Ref<IEntity> interactee, Ref<IEntity> interactor) {
    return MergredID(interactee, interactor);
  }
  /// Only notes the condition: the rules alone decide what merges.
  void Merge(std::string a, std::string b, std::string c);

  std::vector<MergeCondition> mergeConditions;

 private:
  Ref<IEntity> MergredID(Ref<IEntity> interactee, Ref<IEntity> interactor);
  const MergeItems* FindRule(Ref<IEntity> interactee, Ref<IEntity> interactor) const;

  Ref<InteractiveSystem> iSystem;
};

}  // namespace zorpa
