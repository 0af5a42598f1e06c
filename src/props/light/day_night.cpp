/*
 * Switches a room between day and night and keeps its light, sky colour and listeners in step. A
 * tap starts UpdateDayNightTime, which flips the state first and then fades towards TargetColor
 * frame by frame. Lamps change currentColor, the goal of the night, through IlluminateScene. Light
 * changes pass through UpdateColor, which tells the listeners. Scene pieces such as windows
 * subscribe with Listen and pass their taps on to the switch.
 */
#include "props/light/day_night.h"

#include <cmath>

#include "common/play_anim.h"
#include "common/saved_color.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"

namespace zorpa {
namespace {

constexpr float kSlidingInset = 1.5f;
constexpr float kSlidingDepth = 100;
/// Transitions a second.
constexpr float kTapSpeed = 1;
constexpr float kFirstDawnSpeed = 20;
constexpr float kLampFalloff = 1.2f;

}  // namespace

void IODayNight::Describe(engine::Schema<IODayNight>& schema) {
  schema.Field("BgDayColor", &IODayNight::bgDayColor)
      .Field("BgNightColor", &IODayNight::bgNightColor)
      .Field("fixAtOnePoint", &IODayNight::fixAtOnePoint)
      .Field("isLeftSide", &IODayNight::isLeftSide)
      .Field("entityOffset", &IODayNight::entityOffset)
      .Field("dayTimeLightColor", &IODayNight::dayTimeLightColor)
      .Field("NightTimeLightColor", &IODayNight::NightTimeLightColor)
      .Field("animator", &IODayNight::animator)
      .Requires<engine::GlobalLight>();
}

void IODayNight::Init() {
  isStatic = true;
  globalLight2D = GetComponent<engine::GlobalLight>();

  // Measured from the middle of the view: a cameraSize.x of 20 with the sliding inset of 1.5 gives
  // limits of 8.5 and -8.5.
  xCamRightLimit = ISystem()->cameraSize.x / 2 - (fixAtOnePoint ? entityOffset : kSlidingInset);
  xCamLeftLimit = -xCamRightLimit;
  xSceneLeftLimit = ISystem()->ScrollingListner()->leftLimit;
  xSceneRightLimit = ISystem()->ScrollingListner()->rightLimit;
  UpdateDayNightEntityPosition();

  // Adds no light, but computes currentColor and sets the light to it, so the first dawn has a
  // night colour to start from.
  IlluminateScene(0);
  // The state starts as night, so this routine flips it to day. At speed 20 the fade takes about
  // 0.05 s.
  firstDawn = Start(UpdateDayNightTime(kFirstDawnSpeed));
}

Json IODayNight::ToJSON(Json node) {
  // Nothing finishes a transition after loading, so a half-way light would stay.
  const Color light = transitionRoutine ? TargetColor() : globalLight2D->GetColor();
  node.Set("illumination", illuminateValue);
  node.Set("GlobalLightColor", SavedColor::ToText(light));
  node.Set("state", state);
  return node;
}

void IODayNight::FromJSON(const Json& node) {
  if (!node.IsObject()) return;
  // Left running, the first dawn would overwrite the restored light and sky in the next frames. A
  // node that is not an object returns earlier and lets the dawn finish.
  firstDawn.Stop();
  state = node["state"].AsInt() > 0 ? kDay : kNight;
  illuminateValue = std::max(0.f, node["illumination"].AsFloat());
  currentColor = engine::Lerp(NightTimeLightColor, dayTimeLightColor, illuminateValue);
  ShowState();
  PaintSky(IsDay() ? 1 : 0);
  UpdateColor(
      SavedColor::FromText(node["GlobalLightColor"].AsString()).value_or(dayTimeLightColor));
}

void IODayNight::IUpdate() {
  IObject::IUpdate();
  UpdateDayNightEntityPosition();
}

bool IODayNight::OnTap(Vector2, int) {
  if (transitionRoutine) return false;
  // Keeps two routines from writing the light at once. The first dawn set the state to day as it
  // began, so a tap during it leads to night.
  firstDawn.Stop();
  transitionRoutine = Start(UpdateDayNightTime(kTapSpeed));
  return true;
}

void IODayNight::IlluminateScene(float value) {
  // A negative value takes a lamp's share back, and the sum never drops below 0.
  illuminateValue = std::max(0.f, illuminateValue + value);
  currentColor =
      engine::Lerp(NightTimeLightColor, dayTimeLightColor, GetExponentialCurveY(illuminateValue));
  // By day the new colour is only stored; the next dusk fades to it.
  if (!IsDay()) UpdateColor(currentColor);
}

void IODayNight::Listen(Ref<const engine::Object> owner, LightEvent::Handler listener) {
  // Makes a repeated call by the same owner replace its listener, so it isn't notified twice.
  OnUpdatingGlobalLightEvent.Unsubscribe(owner);
  OnUpdatingGlobalLightEvent.Subscribe(owner, listener);
  // Before Init there is no light to measure, so an early listener first hears from the next
  // UpdateColor.
  if (globalLight2D) listener(state, LightFactor());
}

// Compares red alone: with 0.2 at night and 1 by day, a present red of 0.6 gives 0.5.
float IODayNight::LightFactor() const {
  return engine::InverseLerp(NightTimeLightColor.r, dayTimeLightColor.r,
                             globalLight2D->GetColor().r);
}

// A total of 1 gives about 0.70 and a total of 2 about 0.91, so the second equal lamp adds only
// 0.21.
float IODayNight::GetExponentialCurveY(float x) { return 1 - std::exp(-kLampFalloff * x); }

engine::Routine IODayNight::UpdateDayNightTime(float speed) {
  const Color start = globalLight2D->GetColor();
  state = IsDay() ? kNight : kDay;
  ShowState();
  for (float progress = 0; progress <= 1;) {
    progress += engine::Time::kDelta * speed;
    PaintSky(IsDay() ? progress : 1 - progress);
    // The target is read anew each frame, so a lamp switched during dusk is followed. The last
    // step uses the target itself, since progress usually overshoots 1 and would not land on it.
    UpdateColor(progress < 1 ? engine::Lerp(start, TargetColor(), progress) : TargetColor());
    co_await engine::NextFrame();
  }
  // Reached only when the fade runs to its end; a routine stopped midway raises nothing here.
  OnModeChanged.Raise(state);
}

void IODayNight::UpdateDayNightEntityPosition() {
  Vector3 position = LocalPosition();
  if (fixAtOnePoint) {
    position.x = isLeftSide ? xCamLeftLimit : xCamRightLimit;
  } else {
    // The share of the room scrolled past becomes the same share of the view: a camera at 5
    // between limits -10 and 10 gives 0.75, which is 4.25 between -8.5 and 8.5.
    const float scrolled =
        engine::InverseLerp(xSceneLeftLimit, xSceneRightLimit, ISystem()->CameraPosition().x);
    position.x = engine::Lerp(xCamLeftLimit, xCamRightLimit, scrolled);
    position.z = kSlidingDepth;
  }
  SetLocalPosition(position);
}

void IODayNight::UpdateColor(Color color) {
  // The light must change before the event is raised, because LightFactor reads the colour back
  // from it.
  globalLight2D->SetColor(color);
  OnUpdatingGlobalLightEvent.Raise(state, LightFactor());
}

void IODayNight::ShowState() {
  if (animator) animator->Play(IsDay() ? "NightToDay" : "DayToNight");
}

void IODayNight::PaintSky(float daylight) {
  // Cubing keeps both ends but holds the sky dark for longer: half daylight weighs only 0.125.
  const float weight = daylight * daylight * daylight;
  ISystem()->Camera()->SetBackgroundColor(engine::Lerp(bgNightColor, bgDayColor, weight));
}

void InSceneDayNightTransition::Describe(engine::Schema<InSceneDayNightTransition>& schema) {
  schema.Field("dayNightCycle", &InSceneDayNightTransition::dayNightCycle);
}

void InSceneDayNightTransition::Init() {
  isStatic = true;
  animator = GetComponent<engine::Animator>();
  const Ref<IODayNight> light = ISystem()->DayNightEntity();
  if (!dayNightCycle) dayNightCycle = light;
  // Listen may call the handler at once, so the animator has to be fetched before this.
  if (light) light->Listen(this, [this](int state, float) { UpdateAnimationState(state); });
}

bool InSceneDayNightTransition::OnTap(Vector2 worldPos, int pointerId) {
  return dayNightCycle && dayNightCycle->OnTap(worldPos, pointerId);
}

void InSceneDayNightTransition::UpdateAnimationState(int state) { PlayAnim(animator, state); }

}  // namespace zorpa
