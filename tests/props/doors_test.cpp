/*
 * Taps, drags and relaunches drive furniture with doors, drawers and lids, and props that change
 * when tapped. Each test puts an object at a shared spot such as kByTheWall, aims its taps by
 * offsets from that spot, and then asks who holds a thing, whether it can be taken, or which child
 * is showing. Return() reloads what was saved, so what is checked after it is looked up again by
 * name with Thing instead of through references from before.
 */
#include "props/furniture/doors.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "props/furniture/animated_door.h"
#include "support/household_test.h"

namespace zorpa {
namespace {

using Doors = HouseholdTest;

TEST_F(Doors, ACupShutInACupboardCannotBeTakenAndIsThereAfterARelaunch) {
  Put("kitchen/Counter", kByTheWall);
  const Vector2 inside = kByTheWall + Vector2(0, 1);
  const auto cup = Put("drinks/Cup", inside);
  // Nothing has been tapped yet, so the cupboard is still shut and must not become the cup's
  // parent.
  EXPECT_FALSE(cup->Parent()) << "it went through the shut door";

  TapAndWait(Target::World(inside));
  Carry(cup, inside);
  // The cup now lies at `inside`, so the tap that shuts the door lands 1.3 to its right.
  TapAndWait(Target::World(inside + Vector2(1.3f, 0)));
  EXPECT_FALSE(CanTake(cup));

  Return();
  player.Wait(kRest);
  EXPECT_EQ(HolderOf(Thing("Cup")), "Counter/Inside");
  EXPECT_FALSE(CanTake(Thing("Cup")));
  TapAndWait(Target::World(inside));
  // This relaunch happens with the door open, so the open state has to survive as well as the shut
  // one.
  Return();
  player.Wait(kRest);
  EXPECT_TRUE(CanTake(Thing("Cup")));
}

// The glasses lie at x offsets -0.8 and 0.2. With both doors shut neither glass may be reached;
// opening only the right door then frees the one at 0.2, while the one at -0.8 stays covered.
TEST_F(Doors, BehindTwoDoorsAThingFollowsTheDoorsThatCoverIt) {
  Put("cupboards/Wardrobe", kByTheWall);
  const auto left = Part<IODoor>("LeftDoor");
  const auto right = Part<IODoor>("RightDoor");
  TapAndWait(left);
  TapAndWait(right);
  const auto behindLeft = Put("drinks/Glass", kByTheWall + Vector2(-0.8f, 1.5f));
  const auto between = Put("drinks/Glass", kByTheWall + Vector2(0.2f, 1.5f));
  TapAndWait(left);
  TapAndWait(right);
  EXPECT_FALSE(CanTake(between));

  TapAndWait(right);
  EXPECT_FALSE(CanTake(behindLeft));
  EXPECT_TRUE(CanTake(between));
}

TEST_F(Doors, ADrawerHidesItsContentsUnlessItIsOpenedAgainAtOnce) {
  Put("cupboards/ChestOfDrawers", kByTheWall);
  const auto drawer = Part<IODrawer>("MiddleDrawer");
  TapAndWait(drawer);
  const auto apple = Put("food/Apple", kByTheWall + Vector2(0.6f, 1.1f));
  ASSERT_EQ(HolderOf(apple), "ChestOfDrawers/MiddleTray");

  const Target handle = Target::World(kByTheWall + Vector2(-0.6f, 1.3f));
  // Only 5 steps pass before the next tap, so the drawer is opened again before it has finished
  // shutting, and the apple must stay active. The tap after that gets the full wait, and the apple
  // goes inactive.
  TapAndWait(handle, 5);
  TapAndWait(handle);
  EXPECT_TRUE(apple->IsActiveAndEnabled());
  TapAndWait(handle);
  EXPECT_FALSE(apple->IsActiveAndEnabled());

  Return();
  player.Wait(kRest);
  EXPECT_FALSE(Thing("Apple")->IsActiveAndEnabled());
  TapAndWait(handle);
  EXPECT_TRUE(CanTake(Thing("Apple")));
  // The apple was saved while hidden, and it must still come back at full size.
  EXPECT_EQ(Thing("Apple")->LocalScale(), Vector3(1));
}

TEST_F(Doors, AChestAndABagKeepWhatIsShutInThem) {
  const struct {
    const char* holder;
    const char* thing;
    Vector2 place;
  } cases[] = {{"haunted_house/Chest", "Apple", kByTheWall},
               {"cupboards/Bag", "Pear", kOnTheRight}};
  // Nothing removes the chest before the bag's turn, so the two cases need different places and
  // different things for the lookups by name to stay unambiguous.
  for (const auto& [holder, thing, place] : cases) {
    SCOPED_TRACE(holder);
    const Target lid = Target::World(place + Vector2(0.6f, 0.3f));
    Put(holder, place);
    TapAndWait(lid);
    // A failed ASSERT leaves the whole test, not just this pass, so the second holder would then
    // go untried.
    ASSERT_TRUE(Put(std::string("food/") + thing, place + Vector2(0, 0.8f))->Parent());
    TapAndWait(lid);
    Return();
    player.Wait(kRest);
    EXPECT_FALSE(Thing(thing)->TouchCollider()->Enabled());
    TapAndWait(lid);
    EXPECT_TRUE(CanTake(Thing(thing)));
  }
}

TEST_F(Doors, OneThatWaitsForTheRoomToLoadLooksAsItWasSaved) {
  TapAndWait(Drop("doors/LateBag", kOnTheLeft));
  Return();
  // No wait comes after Return(), so the bag must already be in its tapped state when loading
  // ends, without playing its way there.
  EXPECT_EQ(Thing("LateBag")->GetComponent<engine::Animator>()->CurrentState(), "anim1");
}

using TapObjects = HouseholdTest;

TEST_F(TapObjects, ShowOneStateAtATimeAndRememberIt) {
  Put("gadgets/Television", kByTheWall);
  const auto showing = [] {
    std::string names;
    for (const Ref<Node>& child : Thing("Screen")->GetNode()->Children()) {
      // Names of all showing children are joined, so two pictures at once would read "FishRocket"
      // and match no expected value.
      if (child->ActiveSelf() && !child->Name().ends_with("Collider")) names += child->Name();
    }
    return names;
  };
  // Five states, then a sixth tap that wraps round to the first.
  for (const char* expected : {"Fish", "Rocket", "Bunny", "Rainbow", "Off", "Fish"}) {
    TapAndWait(Thing("Screen"), 2);
    EXPECT_EQ(showing(), expected);
  }
  Return();
  EXPECT_EQ(showing(), "Fish");
}

TEST_F(TapObjects, BathFoamGrowsOnlyWhileTheTapRuns) {
  const auto bath = Put("bathroom/Bath", kByTheWall);
  const Ref<Node> foam = bath->GetNode()->FindBelow("Foam");
  const auto tap = bath->GetComponentInChildren<IOWaterTap>();
  EXPECT_EQ(foam->LocalScale().x, 0);
  TapAndWait(tap, 40);
  TapAndWait(tap, 1);
  // Read after the second tap has shut the water, so the exact comparison below fails if the foam
  // grows at all from here on.
  const float grown = foam->LocalScale().x;
  EXPECT_GT(grown, 0.2f);
  player.Wait(kRest);
  EXPECT_EQ(foam->LocalScale().x, grown);
}

TEST_F(TapObjects, AHiddenPicturePopsOutOnceAndGoesBack) {
  const auto peeper = Put("haunted_house/GiantPumpkin", kByTheWall)->GetNode()->FindBelow("Peeper");
  TapAndWait(Thing("HidingPlace"), 50);
  // The x scale tells how far the picture is out: 1 is fully out, 0 is gone.
  EXPECT_EQ(peeper->LocalScale().x, 1);
  TapAndWait(Thing("HidingPlace"), 70);
  EXPECT_EQ(peeper->LocalScale().x, 0);
}

TEST_F(TapObjects, AWaterTapLeftRunningIsHeardAtTheNextVisit) {
  const auto tap = Put("bathroom/Basin", kByTheWall)->GetComponentInChildren<IOWaterTap>();
  TapAndWait(tap);
  Return();
  // Nobody touches the tap after the relaunch, so the sound can only come from the saved running
  // state.
  player.Wait(2);
  EXPECT_TRUE(Thing("Basin")
                  ->GetNode()
                  ->FindBelow("Flow")
                  ->GetComponent<engine::AudioSource>()
                  ->IsPlaying());
}

}  // namespace
}  // namespace zorpa
