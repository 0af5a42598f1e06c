/*
 * Plays with things that move by themselves: balls, cars, drones, a see-saw, a trampoline, a
 * swing, a slide and machines. As their motion goes on after the finger lifts, tests either wait a
 * number of steps and compare positions, or sample every step with RangeOf and look at the
 * extremes. HolderOf tells whether a ride has taken or freed its rider. LookAt moves the view
 * before work on things farther along the room.
 */
#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/ui/joystick.h"
#include "support/outing_test.h"

namespace zorpa {

namespace {

class Playground : public OutingTest {
 protected:
  Playground() : OutingTest("Unicorn01") {}

  /// The least and the greatest that `measure` reads over some steps.
  Vector2 RangeOf(int steps, const std::function<float()>& measure) {
    // The first reading is taken before any step. After that `measure` is called twice a step, so
    // it must only read and change nothing.
    Vector2 range{measure()};
    for (; steps > 0; --steps) {
      player.Wait();
      range = {std::min(range.x, measure()), std::max(range.y, measure())};
    }
    return range;
  }
  // Brings the angle into -180 to 180, so a plank at 347 degrees reads as -13 and can be compared
  // by sign.
  float Tilt() const { return std::remainder(player.Find("Plank")->LocalEulerAngles().z, 360.f); }
};

TEST_F(Playground, AThrownBallBouncesInsideTheRoomUntilItIsCaught) {
  const Ref<IObject> ball = Thing("Ball");
  // Dragged in only 12 steps, so the ball still has speed when released.
  player.Drag(ball, Target::World({8, -3}), 12);
  player.Wait(15);
  // The least x of all the steps, so a ball that left the room on the left and came back would
  // fail too.
  EXPECT_GT(RangeOf(200, [&] { return ball->Position().x; }).x, 0);
  EXPECT_GT(ball->Position().y, -7.5f);

  Hold(ball, {7, -10});
  LetGo();
  EXPECT_NEAR(ball->Position().y, -10, 0.3);
}

TEST_F(Playground, APushedCarRollsOnAndKeepsItsPassenger) {
  const Ref<IObject> car = Thing("ToyCar");
  Carry(Thing("Teddy"), Vector2(car->Position()) + Vector2(-0.25f, 1.3f));
  player.Drag(car, Target::World({8, -10.6f}), 10);
  const float letGoAt = car->Position().x;
  player.Wait(300);
  // The car must have rolled at least 2 to the left after the release, and its x scale of -1 turns
  // it that way.
  EXPECT_LT(car->Position().x, letGoAt - 2);
  EXPECT_EQ(car->LocalScale().x, -1);
  ComeBack();
  EXPECT_EQ(HolderOf(Thing("Teddy")), "CarSeat");
}

TEST_F(Playground, OneDroneAtATimeFliesByTheJoystick) {
  const Ref<IObject> first = Thing("Drone");
  const Ref<IObject> second = Drop("toys/moving/Drone", {6, -9.6f});
  const auto stick = engine::FindComponent<engine::Joystick>();
  const auto isShown = [&] {
    // The stick counts as shown when its anchored y is above 0.
    return stick->GetComponent<engine::RectTransform>()->AnchoredPosition().y > 0;
  };
  const auto steerUp = [&] {
    player.Wait(kRest);
    player.Down(0, stick);
    player.Move(0, {640, 300});
    player.Wait(100);
    LetGo();
  };
  EXPECT_FALSE(isShown());
  player.Tap(first);
  steerUp();
  // Both drones end at exactly -1.5 after 100 steps of steering up, so that is where their climb
  // stops.
  EXPECT_FLOAT_EQ(first->Position().y, -1.5f);

  player.Tap(second);
  steerUp();
  // Tapping the second drone takes the stick from the first, which must have sunk instead of
  // climbing along.
  EXPECT_LT(first->Position().y, -6);
  EXPECT_FLOAT_EQ(second->Position().y, -1.5f);

  second->DestroySceneObject();
  player.Wait(kRest);
  // Control does not fall back to the first drone when the steered one is gone.
  EXPECT_FALSE(isShown());
}

TEST_F(Playground, TheSeeSawTipsToALoneRiderAndRocksUnderTwo) {
  Drop("playground/things/Crown", {17.5f, -7.4f});
  ComeBack();
  player.Wait(kRest);
  EXPECT_EQ(HolderOf(Thing("Crown")), "SeeSaw/RightSeat");
  // A load on the right gives a negative tilt. With a rider on the left as well the plank must
  // swing past 12 both ways, and with the rider gone it settles at -13 again.
  EXPECT_NEAR(Tilt(), -13, 0.01);

  const Ref<IObject> rider = Drop("characters/cast/Mei", {12.1f, -7.4f});
  const Vector2 swing = RangeOf(130, [&] { return Tilt(); });
  EXPECT_LT(swing.x, -12);
  EXPECT_GT(swing.y, 12);

  Carry(rider, {14, -11});
  EXPECT_NEAR(Tilt(), -13, 0.01);
}

TEST_F(Playground, ThreeBounceOnTheTrampolineAndAreLeftToTheCharacterStore) {
  LookAt(27);
  const Ref<IObject> child = Drop("characters/cast/Leo", {22.8f, -9.3f});
  EXPECT_NEAR(RangeOf(120, [&] { return child->Position().y; }).y, -9.3f + 2.6f, 0.05);
  EXPECT_EQ(HolderOf(Drop("characters/cast/Bea", {21.4f, -9.3f})), "Trampoline/Mat");
  EXPECT_EQ(HolderOf(Drop("characters/cast/Mei", {24.3f, -9.3f})), "Trampoline/Mat");
  // Three are on the mat by now, so the fourth finds no place.
  EXPECT_NE(HolderOf(Drop("characters/cast/Kofi", {23, -9.3f})), "Trampoline/Mat");
  // The mat writes no children although three characters are on it.
  EXPECT_EQ(Thing("Mat")->ToJSON({})["children"], Json::Array());
}

TEST_F(Playground, ASwingCarriesItsRiderAndComesToRestWithout) {
  LookAt(27);
  const Ref<IObject> rider = Drop("characters/cast/Zuri", {29.4f, -7.3f});
  const Vector2 sway = RangeOf(140, [&] { return rider->Position().x; });
  EXPECT_GT(sway.y - sway.x, 1.5f);
  Carry(rider, {26.5f, -11});
  // The swing tilts its rider, so a rider taken off must be set upright again.
  EXPECT_EQ(rider->LocalRotation(), engine::kNoRotation);
  EXPECT_NEAR(player.Find("Swing/Ride/Moving")->LocalRotation().z, 0, 0.001);
}

TEST_F(Playground, TheSlideIsFreedByARiderWhoArrivesOrIsSnatchedAway) {
  const Vector2 tower{2.8f, -5.2f};
  const Ref<IObject> snatched = player.Spawn("characters/cast/Leo", Target::World(tower));
  ASSERT_EQ(HolderOf(snatched), "Slide/Tower");
  // Snatched away before the ride is over; the next rider is accepted only if this freed the
  // tower.
  Carry(snatched, {18, -11});

  const Ref<IObject> rider = player.Spawn("characters/cast/Mei", Target::World(tower));
  ASSERT_EQ(HolderOf(rider), "Slide/Tower");
  player.Wait(45);
  // The slide is still busy 45 steps into the ride, so a second rider at the same spot gets no
  // holder.
  EXPECT_EQ(HolderOf(player.Spawn("characters/cast/Kofi", Target::World(tower))), "");
  player.Wait(kRest);
  EXPECT_EQ(HolderOf(rider), "");
  EXPECT_GT(rider->Position().x, 8);
  Carry(rider, {14, -11});
  // The rider stays where it is put, which shows that the slide has stopped moving it.
  EXPECT_NEAR(rider->Position().x, 14, 0.2);
}

TEST_F(Playground, ARiderLetGoOverTheSlideIsNotTakenUpAgain) {
  // A foot that lies where the slide takes riders.
  player.Find("Slide/Tower/Chute/Foot")->SetLocalPosition({-0.6f, 3, 0});
  const Ref<IObject> rider = player.Spawn("characters/cast/Mei", Target::World({2.8f, -5.2f}));
  ASSERT_EQ(HolderOf(rider), "Slide/Tower");
  for (int ride = 0; ride < 2; ++ride) {
    // Long enough for a ride to end. Looking twice catches a rider who is taken up again after the
    // first look.
    player.Wait(2 * kRest);
    EXPECT_EQ(HolderOf(rider), "") << ride;
  }
}

TEST_F(Playground, MachinesHandOutToysAndBalloonsPop) {
  LookAt(38);
  const Ref<Node> hatch = player.Find("Hatch");
  for (int tap = 0; tap < 2; ++tap) {
    player.Tap("Works");
    player.Wait(kRest);
  }
  // Two taps but one toy: the machine hands out nothing more while its hatch is full.
  ASSERT_EQ(hatch->ChildCount(), 1);
  const Ref<IObject> toy = hatch->Child(0)->GetComponent<IObject>();
  Carry(toy, {32, -9.5f});
  EXPECT_EQ(hatch->ChildCount(), 0);

  player.Down(0, "BalloonStand/Supply");
  // Pressing the stand brings out a balloon that is selected at once, so the reference is taken
  // before the finger moves on.
  const Ref<IObject> balloon = Room()->SelectedIObject();
  player.Move(0, Target::World({38, -3}), 30);
  LetGo();
  EXPECT_GT(balloon->Position().y, -4.5f) << "it sinks slowly";
  player.Tap(balloon);
  player.Wait();
  EXPECT_FALSE(balloon);
}

TEST_F(Playground, AWaterGunSquirtsOnlyWhileAHandHoldsIt) {
  LookAt(30);
  const Ref<IObject> child = Drop("characters/cast/Leo", {32, -10.6f});
  // Taken from the hand's own node after the drop, so the gun lands by the hand wherever the pose
  // puts it.
  const Vector2 hand = child->GetNode()->FindBelow("LeftHand")->Position();
  const Ref<IObject> gun = Drop("toys/moving/WaterGun", hand - Vector2(0, 0.3f));
  const auto jet = gun->GetComponentInChildren<engine::ParticleSystem>();
  EXPECT_TRUE(jet->IsEmitting());
  Carry(gun, {26, -11});
  EXPECT_FALSE(jet->IsEmitting());
}

TEST_F(Playground, TheRadioStepsThroughItsStationsAndThenIsOff) {
  LookAt(53);
  const auto speaker = player.Find<engine::AudioSource>("Radio/Speaker");
  // The empty name stands for silence, and the fifth tap starts again at the first station.
  for (const char* station : {"radio_pop", "radio_island", "radio_country", "", "radio_pop"}) {
    player.Tap("Radio");
    player.Wait(20);
    EXPECT_EQ(speaker->IsPlaying() ? speaker->Clip()->Name() : "", station);
  }
}

TEST_F(Playground, ASecondMoveInOneStepDoesNotSpoilTheCarsPush) {
  const Ref<IObject> car = Thing("ToyTruck");
  player.Down(0, car);
  player.Move(0, Target::World({14, -11.4f}), 20);
  // Two moves of no distance arrive after the finger's last one in the same step. If the push came
  // from the latest move alone it would be zero, and the truck would stay where it was let go.
  car->OnMoved({0, 0});
  car->OnMoved({0, 0});
  const float letGoAt = car->Position().x;
  LetGo();
  EXPECT_GT(car->Position().x, letGoAt + 2);
}

TEST_F(Playground, ACarGivesEachPartItsOwnRecordThoughOneWritesNone) {
  // Starts from an empty list, so that the CarSeat found below belongs to the bus and not to the
  // room's own toy car.
  ComeBackTo(Json::Array());
  Drop("toy_cars/Bus", {10, -10});
  ASSERT_EQ(HolderOf(Drop("playground/things/Crown", {9.75f, -8.7f})), "CarSeat");
  ComeBack();
  // The crown is back in its seat only if the seat got its own saved record and not that of
  // another part.
  EXPECT_EQ(HolderOf(Thing("Crown")), "CarSeat");
}

class Attic : public OutingTest {
 protected:
  Attic() : OutingTest("HauntedHouse01") {}
};

TEST_F(Attic, ABallBouncesUpstairsWhileTheCameraIsBelow) {
  const Ref<IObject> ball = player.Spawn("toys/moving/Ball", Target::World({14, 9}));
  for (int step = 0; step < kRest; ++step) {
    player.Wait();
    // Tested on every step, so a ball that dropped through the upper floor and bounced back would
    // still fail. The view is never moved up to it.
    ASSERT_GT(ball->Position().y, 0);
  }
}

}  // namespace

}  // namespace zorpa
