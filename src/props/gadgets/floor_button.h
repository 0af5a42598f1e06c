#pragma once

#include "entities/unmovable.h"

namespace zorpa {

/// Sends the camera to another storey.
class IOFloorButton : public Unmovable<IObject> {
 public:
  static void Describe(engine::Schema<IOFloorButton>& schema);

  void Init() override { isStatic = true; }
  bool OnTap(Vector2 worldPos, int pointerId) override;

 protected:
  /// It keeps the layer that content gives it, as nothing is dropped on a button.
  void OnCreated() override {}

 private:
  engine::Routine ToggleCamLockY();

  int floorIndex = 0;  ///< Counted from the lowest.
  std::string tapSound;
  engine::RoutineHandle lockRoutine;
};

}  // namespace zorpa
