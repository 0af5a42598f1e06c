#pragma once

#include <string>

#include "entities/unmovable.h"

namespace engine {
class Text;
}

namespace zorpa {

/// A digital twelve-hour clock with a blinking colon.
class TimeClock : public engine::Component {
 public:
  static void Describe(engine::Schema<TimeClock>& schema);

  Ref<engine::Text> label;

 protected:
  void OnEnabled() override;

 private:
  engine::Routine Tick();
  void Spawn();
  std::string getTime();
  static std::string dualNumber(int number);

  bool blink = false;
};

/// A digital twenty-four-hour clock.
class IEClock : public engine::Component {
 public:
  static void Describe(engine::Schema<IEClock>& schema);

 private:
  void OnFixedStep() override;

  Ref<engine::Text> timer;
};

/// A clock with three hands, which are drawn pointing at twelve.
class IOAnalogClock : public Unmovable<IObject> {
 public:
  static void Describe(engine::Schema<IOAnalogClock>& schema);

  void Init() override;
  void IUpdate() override;

 private:
  void UpdateClock();

  Ref<Node> secTransform;
  Ref<Node> minutesTransform;
  Ref<Node> hoursTransform;
};

}  // namespace zorpa
