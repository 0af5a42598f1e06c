/*
 * Passes the household prop classes to engine::Register, one themed group per call: light, doors,
 * taps, clocks and scenery, kitchen, drinks and hover tools. The work is all in
 * RegisterHouseholdPropClasses, which takes no input and keeps no state of its own. Its list is
 * written out separately from the one behind RegisterPropClasses, so a class added to one does not
 * appear in the other.
 */
#include "props/register_household_props.h"

#include "engine/scene/schema.h"
#include "props/animated_door.h"
#include "props/clocks.h"
#include "props/cooking.h"
#include "props/day_night.h"
#include "props/doors.h"
#include "props/eatable.h"
#include "props/effects.h"
#include "props/hover_actions.h"
#include "props/lights.h"
#include "props/liquids.h"
#include "props/parallax.h"
#include "props/scenery.h"
#include "props/serving.h"

namespace zorpa {

void RegisterHouseholdPropClasses() {
  using engine::Register;
  Register<IODayNight, InSceneDayNightTransition, IOLightTap, SimpleLight, BgBuildingLights>();
  Register<IOCompartmentFront, IODoor, IODrawer, IODoorBasket, IODoorShelf>();
  Register<IOSimpleTap, IOAnimatedDoor, IOBag, IOWaterTap, IOMixerColored, ScaleObjectActionOnTap,
           PlayPopOnTap>();
  // Plain components such as TimeClock and full objects such as IOAnalogClock can share one call,
  // so a group follows its theme and not a base class.
  Register<TimeClock, IEClock, IOAnalogClock, ParallaxEffectController, CloudsMoveEffect,
           DancePlatform, PlayAnimation, ClipSounds, EffectSound>();
  Register<IOEatable, IOOven, IEStove, IOUtensils, IOPlate, SimplePetMouth, IOPacket>();
  Register<IOLiquidFiller, IOVessel, IOGlass, IOBottle, IELiquidDispenser, IOLiquidCarrier>();
  Register<HoverDataScriptable, GameSceneDataScriptable, IOHover, IOHoverDrag, IOHoverModify>();
  Register<AnimationHoverAction, EffectHoverAction, AnimationVfxHoverAction, VfxHoverAction,
           SoundHoverAction, RotateHoverAction, SpriteChangeHoverAction, HairColorChangeHoverAction,
           OnSelectVfxAction, RotateOnSelectHoverAction>();
}

}  // namespace zorpa
