#pragma once

#include <string>
#include <vector>

#include "entities/simple.h"
#include "props/base/passes_drags.h"

namespace engine {
class ParticleSystem;
}

namespace zorpa {

class IODayNight;

/// A sprite with the lamp material. When on, it glows the more the darker the room is.
class SimpleLight : public engine::Component {
 public:
  enum class LightState { ONN, OFF };

  static void Describe(engine::Schema<SimpleLight>& schema);

  void TurnOnnLight();
  void TurnOffLight();
  /// Stops following the time of day.
  void DestroyLight();
  bool IsOn() const { return lightState == LightState::ONN; }

 protected:
  void OnCreated() override { InitLightData(); }
  void OnEnabled() override;

 private:
  static constexpr float kDayBlend = 0.2f;

  void Init(Ref<InteractiveSystem> iSystem);
  /// Gives the sprite the off look before anything has switched it.
  void InitLightData();
  void UpdateLightDataBasedOnSurroundingLight(float lightFactor);
  void Show() const;

  /// The look when on in the darkest night.
  Color onStateColor;
  float onStateBlendValue = 1;
  /// The sprite is hidden while off.
  bool disableSpriteOnToggleState = false;

  LightState lightState = LightState::OFF;
  Color currColor = engine::kWhite;
  float currValue = kDayBlend;
  Ref<IODayNight> dayNight;
};

/// The windows of far buildings, which light up at night. All that share its material do.
class BgBuildingLights : public engine::Component {
 protected:
  void OnStarted() override;

 private:
  void Init(Ref<InteractiveSystem> iSystem);
  void UpdateLightData(float lightFactor);
};

/// A lamp: a tap switches the lights under it, and while on it brightens the night.
class IOLightTap : public PassesDragsWhenStatic<IOSimple> {
 public:
  static void Describe(engine::Schema<IOLightTap>& schema);

  void Init() override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

  /// It is being thrown away: a lit lamp goes out and takes its share of the light with it.
  void ToggleOnHandleByTrash();
  bool IsOn() const { return currentState == 1; }

 protected:
  void OnDestroyed() override;

 private:
  static constexpr int totalStates = 2;

  /// Only a tap changes the room's illumination: a saved room holds its lamps' shares already.
  void UpdateState(bool userTapped);
  void Illuminate(float value) const;

  float illuminateValue = 0.18f;  ///< 0 to 0.5.
  std::string tapSound;
  bool playEffectOnTap = false;
  bool isHandleByCharacter = false;
  Ref<engine::ParticleSystem> effect;

  int currentState = 0;
  std::vector<Ref<SimpleLight>> lights;
};

}  // namespace zorpa
