/*
 * Shows the local time on three kinds of clock. TimeClock rewrites its label from a routine
 * started when it is enabled, IEClock on every fixed step, and IOAnalogClock turns its hands on
 * every update. Each reads the time afresh and counts nothing itself, so a late update cannot make
 * a clock drift.
 */
#include "props/scenery/clocks.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"

namespace zorpa {
namespace {

constexpr float kFirstTickSeconds = 1;
constexpr float kBlinkSeconds = 0.75f;
/// One of the sixty marks of a dial, in degrees.
constexpr Vector3 rotateDir{0, 0, -6};
constexpr float kMarksPerHour = 5;

}  // namespace

void TimeClock::Describe(engine::Schema<TimeClock>& schema) {
  schema.Field("label", &TimeClock::label);
}

void TimeClock::OnEnabled() { Start(Tick()); }

engine::Routine TimeClock::Tick() {
  // The label keeps the text it was laid out with for this first second.
  co_await engine::Seconds(kFirstTickSeconds);
  while (true) {
    Spawn();
    co_await engine::Seconds(kBlinkSeconds);
  }
}

void TimeClock::Spawn() { label->SetText(getTime()); }

std::string TimeClock::getTime() {
  const engine::Time::DateTime now = engine::Time::LocalNow();
  // Flips on each call, so the colon shows for 0.75 seconds and hides for 0.75. The three spaces
  // that replace it keep the length of the text: 13:05 reads "01 : 05", then "01   05".
  blink = !blink;
  return dualNumber(now.hour % 12) + (blink ? " : " : "   ") + dualNumber(now.minute);
}

std::string TimeClock::dualNumber(int number) { return fmt::format("{:02}", number); }

void IEClock::Describe(engine::Schema<IEClock>& schema) { schema.Field("timer", &IEClock::timer); }

void IEClock::OnFixedStep() {
  const engine::Time::DateTime now = engine::Time::LocalNow();
  // Only the minute is padded, so five past nine reads "9:05".
  timer->SetText(fmt::format("{}:{:02}", now.hour, now.minute));
}

void IOAnalogClock::Describe(engine::Schema<IOAnalogClock>& schema) {
  schema.Field("secTransform", &IOAnalogClock::secTransform)
      .Field("minutesTransform", &IOAnalogClock::minutesTransform)
      .Field("hoursTransform", &IOAnalogClock::hoursTransform);
}

void IOAnalogClock::Init() {
  id = ID::CLOCK;
  isStatic = true;
  onReleaseFilter.Reset();
}

void IOAnalogClock::IUpdate() {
  IObject::IUpdate();
  UpdateClock();
}

void IOAnalogClock::UpdateClock() {
  const engine::Time::DateTime now = engine::Time::LocalNow();
  // The angles are absolute and negative, which turns a hand clockwise from twelve: 15 seconds
  // gives -90 degrees.
  secTransform->SetEulerAngles(rotateDir * static_cast<float>(now.second));
  minutesTransform->SetEulerAngles(rotateDir * static_cast<float>(now.minute));
  // The minutes move the hour hand between its marks. At 3:30 it stands at -6 * 5 * 3.5 = -105
  // degrees; at 15:30 it is one whole turn further, which looks the same. Dividing by 60.f keeps
  // the fraction that integer division would lose.
  hoursTransform->SetEulerAngles(rotateDir * kMarksPerHour * (now.hour + now.minute / 60.f));
}

}  // namespace zorpa
