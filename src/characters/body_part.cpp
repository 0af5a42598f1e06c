/*
 * Turns a character's lean into a swing of its parts.
 */
#include "characters/body_part.h"

#include "engine/scene/schema.h"

namespace zorpa {

void BodyPart::Describe(engine::Schema<BodyPart>& schema) {
  schema.Field("rotationMultiplier", &BodyPart::rotationMultiplier);
}

void BodyPart::Init() { startPos = GetNode()->LocalPosition(); }

// Works from the rest position, so errors don't add up: a lean of 7 with multiplier 1 turns
// startPos by -7 degrees about z.
void BodyPart::TiltPart(float angle) {
  GetNode()->SetLocalPosition(engine::Euler(0, 0, -rotationMultiplier * angle) * startPos);
}

void LimbBodyPart::Init() { startAngle = GetNode()->EulerAngles().z; }

void LimbBodyPart::TiltPart(float angle) {
  GetNode()->SetLocalEulerAngles({0, 0, (startAngle - angle) * rotationMultiplier});
}

}  // namespace zorpa
