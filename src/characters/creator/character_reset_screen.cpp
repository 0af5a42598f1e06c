/*
 * Runs callBack, if one is set, when the answer is yes, then leaves through OnBack just as Cancel
 * does.
 */
#include "characters/creator/character_reset_screen.h"

#include "engine/scene/schema.h"

namespace zorpa {

void CharacterResetScreen::Describe(engine::Schema<CharacterResetScreen>& schema) {
  schema.Action("Confirm", &CharacterResetScreen::Confirm)
      .Action("Cancel", &CharacterResetScreen::OnBack);
}

void CharacterResetScreen::Confirm() {
  if (callBack) callBack();
  OnBack();
}

}  // namespace zorpa
