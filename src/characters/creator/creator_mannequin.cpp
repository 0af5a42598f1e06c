/*
 * Places a figure by its feet rather than by its root, at once or by tween, and fills in missing
 * template names.
 */
#include "characters/creator/creator_mannequin.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace zorpa {

void IMannequin::Describe(engine::Schema<IMannequin>& schema) {
  schema.Field("characterType", &IMannequin::characterType).Field("bounds", &IMannequin::bounds);
}

void IMannequin::SetMannequinData(const CCAssetManagerBase& ccAssetManager) {
  if (mannequinGuid.empty()) mannequinGuid = ccAssetManager.mannequinGuid;
  if (templateGuid.empty()) templateGuid = ccAssetManager.baseTemplateGuid;
}

// With bounds centred on x 0.5 with their bottom at -2, feet (0.1, 1.7) and scale 1.8 put the root
// at x 0.1 - 0.9 = -0.8 and y 1.7 + 3.6 = 5.3.
Vector3 IMannequin::PositionAfterSettingOffset(Vector3 newPosition, float scaleFactor) const {
  return newPosition - Vector3{bounds.Center().x, bounds.min.y, 0} * scaleFactor;
}

void IMannequin::StandAt(Vector3 feet, float scale) {
  // A glide still running would carry the figure away again.
  engine::Tweens::Kill(GetNode());
  GetNode()->SetLocalPosition(PositionAfterSettingOffset(feet, scale));
  GetNode()->SetLocalScale(Vector3{scale});
}

void IMannequin::GlideTo(Vector3 feet, float scale, float moveSeconds, float scaleSeconds) {
  engine::Tweens::LocalMove(GetNode(), PositionAfterSettingOffset(feet, scale), moveSeconds);
  engine::Tweens::Scale(GetNode(), Vector3{scale}, scaleSeconds);
}

}  // namespace zorpa
