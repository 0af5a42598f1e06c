#pragma once

#include "characters/character_base.h"
#include "characters/skin_data.h"
#include "characters/wearable_handlers.h"

namespace zorpa {

/// A newborn: it is carried, laid in bed and fed, and wears a hat and a pacifier.
class BabyCharacter : public CharacterBase {
 public:
  static void Describe(engine::Schema<BabyCharacter>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  bool OnObstructInteractee(Ref<IObject>) override { return false; }
  void OnChildRemoved(Ref<IEntity> child) override;
  void PlayGroundHitSound() override;
  /// Has no skin: that comes from the template, or from a designed baby's own file.
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const Json& node) override;
  std::vector<std::string> GetStates() const override;
  Ref<IState> AddStateComponent(Ref<Node> stateObject) override;

  NewBornSkinData skinData;
  NewBornBabyWearablesData babyWearablesData;
};

}  // namespace zorpa
