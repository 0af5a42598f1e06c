#pragma once

#include <string>
#include "entities/chair.h"

namespace zorpa {

/// The plank of a see-saw. It tips towards a lone rider and rocks under two.
class IOSeeSaw : public IObject {
 public:
  static void Describe(engine::Schema<IOSeeSaw>& schema);

  void Init() override;
  /// Its "children" are the left chair's record and the right one's, null for none.
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

 private:
  void OnCharacterAttachedToSeeSaw(Ref<IObject> child);
  void OnCharacterRemovedFromSeeSaw() { FollowRiders(); }
  void FollowRiders();
  float Tilt() const;
  engine::Routine TriggerSeeSawAction();
  engine::Routine TriggerSeeSawOneSide();

  /// Degrees, with that end down.
  float leftAngle = 0;
  float rightAngle = 0;
  Ref<IOChair> leftChair;
  Ref<IOChair> rightChair;
  std::string squeakSound;

  engine::RoutineHandle movement;
};

}  // namespace zorpa
