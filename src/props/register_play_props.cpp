/*
 * Passes the farm, toy, ride, studio, gadget, gift, optics and clothes classes to engine::Register
 * in themed groups. Each class is a template argument, so a new one needs its header included
 * above as well as its name in a group. The list is kept apart from the groups behind
 * RegisterPropClasses, and an edit to one does not reach the other.
 */
#include "props/register_play_props.h"

#include "engine/scene/schema.h"
#include "props/ball.h"
#include "props/clothes/floating_tube.h"
#include "props/clothes/hangers.h"
#include "props/clothes/water_gun.h"
#include "props/drone.h"
#include "props/farm/harvest_field.h"
#include "props/farm/plants.h"
#include "props/farm/watering.h"
#include "props/gifts/gift_box.h"
#include "props/gifts/santa.h"
#include "props/optics/cameras.h"
#include "props/optics/photo.h"
#include "props/rides/animated_chair.h"
#include "props/rides/jail.h"
#include "props/rides/markers.h"
#include "props/rides/see_saw.h"
#include "props/rides/slide.h"
#include "props/rides/trampoline.h"
#include "props/small/butterfly.h"
#include "props/small/dispensers.h"
#include "props/small/dustbin.h"
#include "props/small/floor_button.h"
#include "props/small/radio.h"
#include "props/small/rotate_on_drag.h"
#include "props/small/target_practice.h"
#include "props/studio/drawing_board.h"
#include "props/studio/sculpture.h"
#include "props/studio/sticky_board.h"
#include "props/toy_car.h"

namespace zorpa {

void RegisterPlayPropClasses() {
  using engine::Register;
  Register<IOHarvestField, IOSeed, IEGrowableField, IOPlant, IORootPlant, ScaleOnGrow, AlphaOnGrow>();
  Register<IOFarmTool, IOShovel, IOSeedPacket, IOPouringTool, IOSprinkler, WateringCan, GroundSprinkler, IOPipeLine>();
  Register<IOBall, IOToyCar, IODrone>();
  // SleepPoint and HoldPoint only carry a described position and have no behaviour of their own,
  // yet they are registered beside the rides like any other class.
  Register<IOSeeSaw, IETrampoline, IESlide, RotatingWheel, IOJailDoor, IOAnimatedChair, SleepPoint, HoldPoint>();
  Register<Brush, Paintable, IODrawingBoard, IOChalk, IOSculpture, IOStickyBoard, IOStickyObject>();
  Register<IOTargetPractice, IORotateOnDrag, IOAnimatedObjectSpawner, IOInstantiate, IORadio, IOButterfly, IOBalloon, IODustbin, IODustbinTop, IOFloorButton>();
  Register<IOPackingArea, IOGiftBox, IOSanta>();
  // IOCamera holds a prefab reference of type IOPhoto, so keep these two together when the group
  // is split.
  Register<IOCamera, IOPhoto, PhotoWindowScreen, IOMirror, IOMagnifyingGlass>();
  Register<IEHanger, IEBodywearHanger, IEHeadWearHanger, IETowelHanger, IOHanger, IOTowel, IOFloatingTube, IOWaterGun>();
}

}  // namespace zorpa
