#pragma once

#include "common/vocabulary.h"

namespace zorpa {

/// A piece of a character that lags behind when it is dragged: it swings about its parent's origin.
class BodyPart : public engine::Component {
 public:
  static void Describe(engine::Schema<BodyPart>& schema);

  /// Takes the present pose as the one at rest.
  virtual void Init();
  /// `angle` is the character's lean in degrees.
  virtual void TiltPart(float angle);

 protected:
  float rotationMultiplier = 1;

 private:
  Vector3 startPos{0};
};

/// One that turns about its own joint.
class LimbBodyPart : public BodyPart {
 public:
  void Init() override;
  void TiltPart(float angle) override;

 private:
  float startAngle = 0;
};

}  // namespace zorpa
