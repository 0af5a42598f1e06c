/*
 * Lights the room's lamps and the windows of far buildings by the time of day. Once the room has
 * loaded, each light component listens to its day-night entity, which hands it a factor running
 * from 0 in the darkest night to 1 in full day. A lamp's tap state is the source for the lights
 * under it: every change goes through one update that switches them to match. The lamp also adds
 * its share to the room's illumination when tapped on, and must take back the same share when it
 * goes out or is destroyed.
 */
#include "props/light/lights.h"

#include "app/scene_builder.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "props/base/effects.h"
#include "props/light/day_night.h"

namespace zorpa {
namespace {

// The room is looked up when the wait ends, not when the wait is asked for. If there is no room by
// then, the action is dropped.
void WhenRoomIsLoaded(Ref<engine::Component> host,
                      std::function<void(Ref<InteractiveSystem>)> action) {
  InvokeExtensions::WaitUntilAndInvoke(
      host, [] { return !SceneBuilder::IsSceneLoading(); },
      [action] {
        if (const auto room = SceneBuilder::Instance()->sceneDelegate.iSystem) action(room);
      });
}

}  // namespace

void SimpleLight::Describe(engine::Schema<SimpleLight>& schema) {
  schema.Field("onStateColor", &SimpleLight::onStateColor)
      .Field("onStateBlendValue", &SimpleLight::onStateBlendValue)
      .Field("disableSpriteOnToggleState", &SimpleLight::disableSpriteOnToggleState)
      .Requires<engine::SpriteRenderer>();
}

void SimpleLight::InitLightData() { TurnOffLight(); }

void SimpleLight::OnEnabled() {
  WhenRoomIsLoaded(this, [this](Ref<InteractiveSystem> room) { Init(room); });
}

// In a room without a day-night entity the light keeps its starting values, white and kDayBlend,
// so it can still be switched but does not follow the time of day.
void SimpleLight::Init(Ref<InteractiveSystem> iSystem) {
  dayNight = iSystem->DayNightEntity();
  if (!dayNight) return;
  dayNight->Listen(this, [this](int, float t) { UpdateLightDataBasedOnSurroundingLight(t); });
}

void SimpleLight::TurnOnnLight() {
  lightState = LightState::ONN;
  Show();
}

void SimpleLight::TurnOffLight() {
  lightState = LightState::OFF;
  Show();
}

void SimpleLight::DestroyLight() {
  if (dayNight) dayNight->OnUpdatingGlobalLightEvent.Unsubscribe(this);
}

// With onStateBlendValue at 1, a factor of 0 gives a blend of 1, 0.5 gives 0.6 and 1 gives 0.2.
// The values are kept up to date even while the light is off, so switching it on shows the right
// look at once.
void SimpleLight::UpdateLightDataBasedOnSurroundingLight(float lightFactor) {
  currValue = engine::Lerp(onStateBlendValue, kDayBlend, lightFactor);
  currColor = engine::Lerp(onStateColor, engine::kWhite, lightFactor);
  if (IsOn()) Show();
}

// Off is not the same as on in full day: off has a blend of 0, while a lit lamp by day still has
// kDayBlend.
void SimpleLight::Show() const {
  const auto renderer = GetComponent<engine::SpriteRenderer>();
  if (disableSpriteOnToggleState) renderer->SetEnabled(IsOn());
  renderer->Properties().SetColor("_LightColor", IsOn() ? currColor : engine::kWhite);
  renderer->Properties().SetFloat("_BlendValue", IsOn() ? currValue : 0);
}

void BgBuildingLights::OnStarted() {
  WhenRoomIsLoaded(this, [this](Ref<InteractiveSystem> room) { Init(room); });
}

void BgBuildingLights::Init(Ref<InteractiveSystem> iSystem) {
  if (const Ref<IODayNight> dayNight = iSystem->DayNightEntity()) {
    dayNight->Listen(this, [this](int, float t) { UpdateLightData(t); });
  }
}

// The toggle runs against the factor: 0.25, deep in the evening, gives 0.75. It is set on the
// material, where SimpleLight sets the properties of its own renderer.
void BgBuildingLights::UpdateLightData(float lightFactor) {
  const Ref<engine::Material> material = GetComponent<engine::SpriteRenderer>()->GetMaterial();
  material->Properties().SetFloat("_LightToggle", 1 - lightFactor);
}

void IOLightTap::Describe(engine::Schema<IOLightTap>& schema) {
  schema.Field("illuminateValue", &IOLightTap::illuminateValue)
      .Field("tapSound", &IOLightTap::tapSound, ReadSoundKey)
      .Field("playEffectOnTap", &IOLightTap::playEffectOnTap)
      .Field("isHandleByCharacter", &IOLightTap::isHandleByCharacter)
      .Field("effect", &IOLightTap::effect);
}

// The lights must be gathered before UpdateState, which walks them.
void IOLightTap::Init() {
  IOSimple::Init();
  if (!isHandleByCharacter) onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  lights = GetComponentsInChildren<SimpleLight>();
  UpdateState(false);
}

Json IOLightTap::ToJSON(Json node) {
  node = IOSimple::ToJSON(std::move(node));
  Records::WriteState(node, currentState);
  return node;
}

void IOLightTap::FromJSON(const Json& node) {
  // A record without a state leaves the current one alone. UpdateState wraps what was read, so a
  // saved 3 counts as 1, which is on.
  if (const std::optional<int> state = Records::ReadState(node)) {
    currentState = *state;
    UpdateState(false);
  }
  IOSimple::FromJSON(node);
}

bool IOLightTap::OnTap(Vector2, int) {
  // A static lamp does not take the tap while the room is being edited, and its state stays as it
  // was.
  if (isStatic && ISystem()->IsCreateMode()) return false;
  ++currentState;
  UpdateState(true);
  return true;
}

// Clearing the state makes a second call do nothing. A lit lamp that is trashed and then destroyed
// comes through here twice, but its 0.18 is taken from the room once.
void IOLightTap::ToggleOnHandleByTrash() {
  if (!IsOn()) return;
  currentState = 0;
  for (const Ref<SimpleLight>& light : lights) {
    light->TurnOffLight();
    light->DestroyLight();
  }
  Illuminate(-illuminateValue);
}

void IOLightTap::OnDestroyed() {
  ToggleOnHandleByTrash();
  IOSimple::OnDestroyed();
}

void IOLightTap::UpdateState(bool userTapped) {
  // Taps only count up, and the wrap turns that into a switch: 0 becomes 1, on, then 2 becomes 0,
  // off. It has to come first, as IsOn compares with exactly 1.
  currentState %= totalStates;
  PlaySound(tapSound);
  if (userTapped) Illuminate(IsOn() ? illuminateValue : -illuminateValue);
  for (const Ref<SimpleLight>& light : lights) {
    IsOn() ? light->TurnOnnLight() : light->TurnOffLight();
  }
  if (playEffectOnTap) SetPlaying(effect, IsOn());
}

// The value is a change, not a level: positive when a lamp goes on, negative when it goes out.
// Nothing happens without a day-night entity or once that is being destroyed, as it can be when
// the room goes down together with its lamps.
void IOLightTap::Illuminate(float value) const {
  const Ref<IODayNight> dayNight = iSystem ? iSystem->DayNightEntity() : nullptr;
  if (dayNight && !dayNight->IsBeingDestroyed()) dayNight->IlluminateScene(value);
}

}  // namespace zorpa
