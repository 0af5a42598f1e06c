#pragma once

#include "entities/unmovable.h"

namespace engine {
class Animator;
class GlobalLight;
}  // namespace engine

namespace zorpa {

/// The switch under the room's camera that turns day into night. It owns the room's light.
class IODayNight : public Unmovable<IObject> {
 public:
  static constexpr int kNight = 0;
  static constexpr int kDay = 1;
  /// Carries the state and the light factor: 0 in the darkest night, 1 in full day.
  using LightEvent = engine::Event<int, float>;

  static void Describe(engine::Schema<IODayNight>& schema);

  void Init() override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  void IUpdate() override;
  /// Refused while the last tap's dusk or dawn is still going on.
  bool OnTap(Vector2 worldPos, int pointerId) override;

  /// A lamp adds its share to the night's light, or takes it back.
  void IlluminateScene(float value);
  /// Subscribes to the light event, and tells the listener at once how the light stands.
  void Listen(Ref<const engine::Object> owner, LightEvent::Handler listener);

  bool IsDay() const { return state == kDay; }
  float Illumination() const { return illuminateValue; }
  float LightFactor() const;
  Color BgDayColor() const { return bgDayColor; }
  Color BgNightColor() const { return bgNightColor; }

  LightEvent OnUpdatingGlobalLightEvent;
  /// A transition has ended in this state.
  engine::Event<int> OnModeChanged;

 private:
  /// Each further lamp adds less, and no number of them makes it day.
  static float GetExponentialCurveY(float x);

  engine::Routine UpdateDayNightTime(float speed);
  void UpdateDayNightEntityPosition();
  void UpdateColor(Color color);
  void ShowState();
  void PaintSky(float daylight);
  Color TargetColor() const { return IsDay() ? dayTimeLightColor : currentColor; }

  Color bgDayColor;
  Color bgNightColor;
  /// It keeps to one side of the view, `entityOffset` from the edge, instead of crossing the sky as
  /// the room scrolls.
  bool fixAtOnePoint = false;
  bool isLeftSide = false;
  float entityOffset = 1.5f;
  /// These two must differ in red, by which the light factor is measured.
  Color dayTimeLightColor = engine::kWhite;
  Color NightTimeLightColor;
  Ref<engine::Animator> animator;

  int state = kNight;
  Ref<engine::GlobalLight> globalLight2D;
  float xCamLeftLimit = 0;
  float xCamRightLimit = 0;
  float xSceneLeftLimit = 0;
  float xSceneRightLimit = 0;
  Color currentColor;  ///< The night's light, as the lamps have raised it.
  float illuminateValue = 0;
  engine::RoutineHandle transitionRoutine;
  engine::RoutineHandle firstDawn;
};

/// A window or a piece of sky that shows the time of day, and switches it when tapped.
class InSceneDayNightTransition : public IObject {
 public:
  static void Describe(engine::Schema<InSceneDayNightTransition>& schema);

  void Init() override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  void UpdateAnimationState(int state);

  /// The room's own switch by default.
  Ref<IODayNight> dayNightCycle;
  Ref<engine::Animator> animator;
};

}  // namespace zorpa
