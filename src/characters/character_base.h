#pragma once

#include <string>
#include <vector>

#include "app/custom_asset_manager.h"
#include "engine/animation/animator.h"
#include "entities/state_manager.h"
#include "palettes/palette_object.h"

namespace zorpa {

class CharacterPart;
class IEBed;

/// What characters and babies share: a head, parts, named states and a bed to lie in.
class CharacterBase : public PaletteObject, public IStateManagerDelegate, public ICustomizable {
 public:
  static void Describe(engine::Schema<CharacterBase>& schema);

  void OnSelected() override;
  bool OnHandleInteractor(Ref<IEntity> interactor) override;
  /// The keys of every entity, with the category before the name.
  Json ToJSON(Json node) override;
  void ChangeStateTo(std::string_view state) override;
  void PlaceInsidePalette() override;
  void PlaceInsideScene(const Json& node) override;
  Json GetSceneStateData() override;

  /// As if the player had picked it up and dropped it there. When refused, it stays where it was.
  bool SimulateInteractionWith(Ref<IEntity> entity);
  /// Gets rid of something that it no longer wears or holds.
  void PutDown(Ref<IObject> object);

  Ref<Node> headTransform;
  Ref<engine::Animator> animator;
  Ref<StateManager> stateManager;
  std::vector<Ref<CharacterPart>> parts;
  /// The bed clears it when the sleeper leaves.
  Ref<IEBed> CurrentBed;

 protected:
  void DropAtFeet(Ref<IObject> object) const;

 private:
  /// The height of the floor just in front of the feet, or of the furniture that they are on.
  float FloorAtFeet() const;
};

}  // namespace zorpa
