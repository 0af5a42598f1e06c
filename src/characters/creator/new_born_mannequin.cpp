/*
 * Gives the baby figures their random looks and the plain baby's analytics report. The drawing,
 * saving and restoring of parts is inherited from SpriteMannequin, which passes over optional
 * parts that have no renderer.
 */
#include "characters/creator/new_born_mannequin.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "services/analytics_manager.h"

namespace zorpa {

void NewBornMannequin::Describe(engine::Schema<NewBornMannequin>& schema) {
  schema.Field("bodySwitchable", &NewBornMannequin::bodySwitchable);
}

void NewBornMannequin::ApplyRandomItems(const CCAssetManagerBase& catalogue) {
  using enum CCItemCategoryType;
  Draw(catalogue, {Eyes, Eyebrows, Mouth, Nose, Hair, NewBornBody});
  DrawOrLeaveOff(catalogue, HeadWear);
}

void NewBornMannequin::SendAnalyticsEvents() {
  using namespace ParameterName;
  Report(Category_04, bodySwitchable);
  Report(Category_06, headWear);
  // The face is reported by its colour, not by its sprite as the other parts are.
  Report(Category_08, AnalyticsManager::ColorText(faceSwitchable.GetColor()));
  Report(Category_09, eyeBallSwitchable);
  Report(Category_10, mouthSwitchable);
  Report(Category_11, eyebrowSwitchable);
  Report(Category_12, noseSwitchable);
  ReportWithColor(Category_13, frontHair);
}

// These parts get their renderers through this schema; a figure that lacks them refuses the
// matching categories.
void AnimalNewBornMannequin::Describe(engine::Schema<AnimalNewBornMannequin>& schema) {
  schema.Field("lEarSwitchable", &AnimalNewBornMannequin::lEarSwitchable)
      .Field("rEarSwitchable", &AnimalNewBornMannequin::rEarSwitchable)
      .Field("hornSwitchable", &AnimalNewBornMannequin::hornSwitchable);
}

// Replaces the parent's list instead of extending it, so a category added there must be added here
// as well.
void AnimalNewBornMannequin::ApplyRandomItems(const CCAssetManagerBase& catalogue) {
  using enum CCItemCategoryType;
  Draw(catalogue, {Face, Eyes, Eyebrows, Mouth, Nose, Ear, Horn, Hair, NewBornBody});
  DrawOrLeaveOff(catalogue, HeadWear);
}

}  // namespace zorpa
