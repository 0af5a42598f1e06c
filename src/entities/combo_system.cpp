/*
 * Swaps two entities for a third when their templates form a known pair. HandleCombination finds
 * the pair and passes its product template to Combine, which creates the product in the room and
 * leaves the exchange to Placing::Replace. The callback given there dumps an input that is an
 * object into the room's trash. Init has to come before a match, since Combine works through
 * iSystem.
 */
#include "entities/combo_system.h"

#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/placing.h"
#include "props/light/lights.h"

namespace zorpa {

void IComboSetup::Describe(engine::Schema<IComboSetup>& schema) {
  schema.Field("interactee", &IComboSetup::interactee)
      .Field("interactor", &IComboSetup::interactor)
      .Field("preparedObj", &IComboSetup::preparedObj);
}

void IComboSystem::Describe(engine::Schema<IComboSystem>& schema) {
  schema.Field("combinations", &IComboSystem::combinations);
}

bool IComboSystem::HandleCombination(Ref<IEntity> interactee, Ref<IEntity> interactor) {
  // Sorting the GUIDs makes the direction of the drop irrelevant: b on a and a on b both give (a,
  // b). The pair refers to the entities' own strings, so it is valid only while they live.
  const auto pair = std::minmax(interactee->prefabGuid, interactor->prefabGuid);
  for (const IComboSetup& setup : combinations) {
    if (pair == std::minmax(setup.interactee->prefabGuid, setup.interactor->prefabGuid)) {
      Combine(setup.preparedObj, interactee, interactor);
      return true;
    }
  }
  return false;
}

void IComboSystem::Combine(Ref<IObject> prepared, Ref<IEntity> interactee,
                           Ref<IEntity> interactor) {
  const Ref<IObject> product = engine::Instantiate(prepared, interactor->Position(),
                                                   prepared->LocalRotation(), iSystem->GetNode());
  product->SetISystem(iSystem);
  Placing::Replace(interactee, interactor, product, [this](Ref<IEntity> input) {
    if (const auto object = input.As<IObject>()) iSystem->Trash()->Dump(object);
  });
}

void TrashSystem::Dump(Ref<IObject> iObject) {
  // Here it is out of the room file, even while it still plays its farewell.
  iObject->SetParent(this);
  for (const auto& lamp : iObject->GetComponentsInChildren<IOLightTap>(engine::Search::All)) {
    lamp->ToggleOnHandleByTrash();
  }
  if (iObject->OnDump()) return;
  iObject->GetNode()->SetActive(false);
  list.push_back(iObject);
}

}  // namespace zorpa
