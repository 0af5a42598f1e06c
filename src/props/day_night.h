#pragma once

#include "entities/object.h"

namespace zorpa {

/// The switch under the room's camera that turns day into night.
class IODayNight : public IObject {
 public:
  bool IsDay() const { return true; }
  Color BgDayColor() const { return bgDayColor; }
  Color BgNightColor() const { return bgNightColor; }

  /// With the state (1 day, 0 night) and how bright the light is, 0..1.
  engine::Event<int, float> OnUpdatingGlobalLightEvent;

 private:
  Color bgDayColor;
  Color bgNightColor;
};

}  // namespace zorpa
