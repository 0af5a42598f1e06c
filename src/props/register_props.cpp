/*
 * Registers the prop classes through one entry point, RegisterPropClasses, which calls five
 * helpers for the home, the kitchen, hand tools, the farm and playthings. The helpers sit in an
 * unnamed namespace, so other code can reach them only through that entry point. Each helper
 * passes its classes to engine::Register as template arguments, which means that every name needs
 * an included header. No class is listed twice across the helpers, and a new one should go into
 * just one of them.
 */
#include "props/register_props.h"

#include "engine/scene/schema.h"
#include "props/base/effects.h"
#include "props/clothes/floating_tube.h"
#include "props/clothes/hangers.h"
#include "props/farm/harvest_field.h"
#include "props/farm/plants.h"
#include "props/farm/watering.h"
#include "props/furniture/animated_door.h"
#include "props/furniture/door_sets.h"
#include "props/furniture/doors.h"
#include "props/furniture/wrappers.h"
#include "props/gadgets/dispensers.h"
#include "props/gadgets/dustbin.h"
#include "props/gadgets/floor_button.h"
#include "props/gadgets/radio.h"
#include "props/gadgets/rotate_on_drag.h"
#include "props/gadgets/tap_effects.h"
#include "props/gifts/gift_box.h"
#include "props/gifts/santa.h"
#include "props/hand_tools/hover_actions.h"
#include "props/hand_tools/hover_drag.h"
#include "props/kitchen/cooking.h"
#include "props/kitchen/eatable.h"
#include "props/kitchen/liquid_carrier.h"
#include "props/kitchen/liquid_dispenser.h"
#include "props/kitchen/liquids.h"
#include "props/kitchen/merger.h"
#include "props/kitchen/serving.h"
#include "props/light/day_night.h"
#include "props/light/lights.h"
#include "props/optics/magnifier.h"
#include "props/optics/mirror.h"
#include "props/optics/photo.h"
#include "props/optics/toy_camera.h"
#include "props/rides/animated_chair.h"
#include "props/rides/jail.h"
#include "props/rides/markers.h"
#include "props/rides/see_saw.h"
#include "props/rides/slide.h"
#include "props/rides/trampoline.h"
#include "props/scenery/clocks.h"
#include "props/scenery/parallax.h"
#include "props/scenery/scenery.h"
#include "props/studio/drawing_board.h"
#include "props/studio/sculpture.h"
#include "props/studio/sticky_board.h"
#include "props/toys/ball.h"
#include "props/toys/butterfly.h"
#include "props/toys/drone.h"
#include "props/toys/target_practice.h"
#include "props/toys/toy_car.h"
#include "props/toys/water_gun.h"

namespace zorpa {
namespace {

using engine::Register;

// Home covers more than furniture: gadgets, clocks, moving scenery and clothes are registered here
// too, so look through these groups before adding a class elsewhere.
void RegisterHome() {
  Register<IODayNight, InSceneDayNightTransition, IOLightTap, SimpleLight, BgBuildingLights>();
  // These five appear in neither RegisterHouseholdPropClasses nor RegisterPlayPropClasses; this
  // call is their only registration among the three lists.
  Register<IOWrapper, IOCeilingMountWrapper, IOSimpleAdvanced, IOObstructTapInput, NotifyOnTap>();
  Register<IOCompartmentFront, IODoor, IODrawer, IODoorBasket, IODoorShelf>();
  Register<IOSimpleTap, IOAnimatedDoor, IOBag, IOWaterTap, IOMixerColored, ScaleObjectActionOnTap,
           PlayPopOnTap>();
  Register<IORotateOnDrag, IOAnimatedObjectSpawner, IOInstantiate, IORadio, IODustbin, IODustbinTop,
           IOFloorButton>();
  Register<TimeClock, IEClock, IOAnalogClock, ParallaxEffectController, CloudsMoveEffect,
           DancePlatform, PlayAnimation, ClipSounds, EffectSound>();
  // The floating tube and the water gun are grouped with the hangers and towels here, and not with
  // the toys in RegisterPlaythings.
  Register<IEHanger, IEBodywearHanger, IEHeadWearHanger, IETowelHanger, IOHanger, IOTowel,
           IOFloatingTube, IOWaterGun>();
}

void RegisterKitchen() {
  Register<IOEatable, IOOven, IEStove, IOUtensils, IOPlate, SimplePetMouth, IOPacket>();
  Register<IOLiquidFiller, IOVessel, IOGlass, IOBottle, IELiquidDispenser, IOLiquidCarrier>();
  // Like the wrappers in RegisterHome, the merger classes are in this list and not in
  // RegisterHouseholdPropClasses.
  Register<MergerScriptable, MergerSystem>();
}

void RegisterHandTools() {
  // The first group holds the hover data and the hover objects, the second the separate actions. A
  // new kind of action belongs in the second.
  Register<HoverDataScriptable, GameSceneDataScriptable, IOHover, IOHoverDrag, IOHoverModify>();
  Register<AnimationHoverAction, EffectHoverAction, AnimationVfxHoverAction, VfxHoverAction,
           SoundHoverAction, RotateHoverAction, SpriteChangeHoverAction, HairColorChangeHoverAction,
           OnSelectVfxAction, RotateOnSelectHoverAction>();
}

void RegisterFarm() {
  Register<IOHarvestField, IOSeed, IEGrowableField, IOPlant, IORootPlant, ScaleOnGrow,
           AlphaOnGrow>();
  Register<IOFarmTool, IOShovel, IOSeedPacket, IOPouringTool, IOSprinkler, WateringCan,
           GroundSprinkler, IOPipeLine>();
}

void RegisterPlaythings() {
  Register<IOBall, IOToyCar, IODrone, IOTargetPractice, IOButterfly, IOBalloon>();
  // IOChair is the base of IOAnimatedChair and the type of both see-saw seats, but it is not among
  // the classes listed here. Registering a ride does not register the plain chair with it.
  Register<IOSeeSaw, IETrampoline, IESlide, RotatingWheel, IOJailDoor, IOAnimatedChair, SleepPoint,
           HoldPoint>();
  Register<Brush, Paintable, IODrawingBoard, IOChalk, IOSculpture, IOStickyBoard, IOStickyObject>();
  Register<IOPackingArea, IOGiftBox, IOSanta>();
  Register<IOCamera, IOPhoto, PhotoWindowScreen, IOMirror, IOMagnifyingGlass>();
}

}  // namespace

// The only function here with external linkage. A new helper has no effect until it is called from
// this body.
void RegisterPropClasses() {
  RegisterHome();
  RegisterKitchen();
  RegisterHandTools();
  RegisterFarm();
  RegisterPlaythings();
}

}  // namespace zorpa
