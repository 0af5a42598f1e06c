/*
 * Plays the Pirate01 room through simulated touches and checks how its props answer. The fixture
 * opens the room for each test, and its wheel helper turns an angle into a drag along a circle.
 * Heights tell the two decks apart: the camera rests at 5.76 above and at -5.76 in the hold.
 */
#include "characters/character_behaviour.h"
#include "engine/render/camera.h"
#include "props/clothes/floating_tube.h"
#include "support/outing_test.h"

namespace zorpa {

namespace {

class Ship : public OutingTest {
 protected:
  Ship() : OutingTest("Pirate01") {}

  /// Anticlockwise, in radians.
  void TurnWheel(float angle) {
    // Each step covers a fortieth of the angle. Twelve radians, nearly two rounds, go by in moves
    // of 0.3; a single jump to the end point would not tell how many rounds were meant.
    constexpr int kSteps = 40;
    const Vector2 hub = Thing("Wheel")->Position();
    player.Down(0, Target::World(hub + Vector2(1.4f, 0)));
    for (int step = 1; step <= kSteps; ++step) {
      const float at = angle * step / kSteps;
      player.Move(0, Target::World(hub + 1.4f * Vector2(std::cos(at), std::sin(at))));
    }
    LetGo();
  }
};

TEST_F(Ship, TheWheelWindsTheJailDoorBetweenItsStops) {
  const Ref<IObject> door = Thing("JailDoor");
  const Ref<IObject> captive = Drop("characters/cast/Finn", {4, 5});
  EXPECT_GT(captive->Position().z, door->Position().z);

  // The turns add up at 0.6 a radian and nothing is stored beyond a stop: -2 stays at 0, 2 gives
  // 1.2, 12 would give 8.4 but ends at 4.4, and -1 then gives 3.8.
  for (const auto& [angle, height] : {std::pair{-2.f, 0.f}, {2, 1.2f}, {12, 4.4f}, {-1, 3.8f}}) {
    TurnWheel(angle);
    EXPECT_NEAR(door->LocalPosition().y, height, 0.03) << angle;
  }
  Carry(captive, {9, 1});
  EXPECT_NEAR(captive->Position().x, 9, 0.2);
}

TEST_F(Ship, ASwordHeldToTheTargetHitsIt) {
  Hold(Thing("ToySword"), {12.4f, 5}, 0);
  player.WaitUntil([&] { return PictureOf(Thing("Bullseye")) == "target_hit"; }, 120);
}

TEST_F(Ship, ButtonsLeadDownToTheHoldAndBack) {
  // The second row starts where the first one left the camera, so the order matters.
  for (const auto& [button, height] : {std::pair{"DownButton", -5.76f}, {"UpButton", 5.76f}}) {
    player.Tap(button);
    player.Wait(2 * kRest);
    EXPECT_NEAR(Room()->CameraPosition().y, height, 0.05);
  }
}

TEST_F(Ship, TheLensIsOpenOnlyWhileItIsHeld) {
  const Ref<IObject> glass = Thing("Magnifier");
  const Ref<Node> opening = player.Find("Opening");
  const auto eye = glass->GetComponentInChildren<engine::Camera>();
  Drop("characters/cast/Finn", {15, 1.6f});
  // A shut lens keeps no picture of its own.
  EXPECT_FALSE(eye->Target());
  // The closing that this tap starts must not shut the lens under the next touch.
  player.Tap(glass);
  Hold(glass, {15, 2.3f});
  EXPECT_TRUE(eye->Enabled());
  EXPECT_TRUE(eye->Target());
  EXPECT_EQ(opening->LocalScale().x, 1);
  LetGo();
  EXPECT_FALSE(eye->Enabled());
  EXPECT_FALSE(eye->Target());
  EXPECT_EQ(opening->LocalScale().x, 0);
}

TEST_F(Ship, ASwimRingGoesRoundItsWearer) {
  const auto swimmer = Drop("characters/cast/Finn", {9, 1.6f}).As<CharacterBehaviour>();
  const auto ring = player.Find<IOFloatingTube>("SwimRing");
  const auto group = ring->GetComponent<engine::SortingGroup>();
  ring->PlaceOnCharacter(swimmer, swimmer->GetNode());
  player.Wait(kRest);
  EXPECT_EQ(ring->Position(), swimmer->Position());
  EXPECT_FALSE(group->Enabled());
  ring->OnRemovedFromCharacter();
  EXPECT_TRUE(group->Enabled());
}

TEST_F(Ship, ADroneOnDeckStaysOnDeck) {
  const Ref<IObject> drone = Drop("toys/moving/Drone", {9, 1.5f});
  player.Tap(drone);
  player.Wait(kRest);
  // The hold lies below 0, so a drone that fell through the deck would end up negative.
  EXPECT_GT(drone->Position().y, 0);
}

}  // namespace

}  // namespace zorpa
