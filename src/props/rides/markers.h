#pragma once

#include "common/vocabulary.h"
#include "engine/scene/schema.h"

namespace zorpa {

/// Notes, for whoever lays out content, where a sleeper's head goes.
class SleepPoint : public engine::Component {
 public:
  static void Describe(engine::Schema<SleepPoint>& schema) {
    schema.Field("sleepPoint", &SleepPoint::sleepPoint);
  }

  Vector2 sleepPoint{0};
};

/// Notes likewise where a hand grips an object.
class HoldPoint : public engine::Component {
 public:
  static void Describe(engine::Schema<HoldPoint>& schema) {
    schema.Field("holdPoint", &HoldPoint::holdPoint);
  }

  Vector2 holdPoint{0};
};

}  // namespace zorpa
