/*
 * Drags furniture and people to the bin of build mode and checks what is destroyed, what comes
 * back and what the room has to restore. ThrowAway is the shared gesture; it ends with the
 * release, so each test waits as long as its own check needs. Refs to the thrown objects then tell
 * who survived.
 */
#include "palettes/build/trash.h"

#include "entities/scrolling_object.h"
#include "palettes/building.h"
#include "props/light/day_night.h"

namespace zorpa {
namespace {

constexpr int kChairCard = 8;

class BuildDustbin : public Building {
 protected:
  static Ref<IETrash> Bin() { return Room()->creator.trash; }

  void ThrowAway(const Target& thing) {
    player.Down(0, thing);
    player.Wait(kSettleSteps);
    // The bin's place is read after the wait, so the drag aims at where the bin is by then.
    player.Move(0, At(Bin()), 20);
    player.Wait(30);
    player.Up(0);
  }
};

TEST_F(BuildDustbin, SwallowsAChairThatCannotBeCaughtOnTheWayIn) {
  const Ref<IObject> chair = Place(kChairCard, {8, -9});
  ThrowAway(chair);
  // Five steps after the release the chair still exists and is on its way in, which is the moment
  // at which a new touch must not catch it.
  player.Wait(5);
  player.Down(0, Target::World(Vector2(chair->Position()) + Vector2{0, 0.5}));
  EXPECT_FALSE(chair->IsDragged());
  player.Up(0);
  player.Wait(kSettleSteps);

  EXPECT_FALSE(chair);
  EXPECT_EQ(Bin()->IsShowing, State::Hidden);
  // The room must be free to scroll sideways again once the bin is done.
  EXPECT_FALSE(Room()->scrollingListner->lockX);
  EXPECT_EQ(SavedRoom()["items"].Size(), 0);
  EXPECT_THAT(Events(), testing::HasSubstr(R"(CR_ObjectDeleted","parameters":{"Entity":"Chair)"));
}

TEST_F(BuildDustbin, FlingsCharactersBackWithOrWithoutTheirSeat) {
  const Ref<IObject> sofa = Place(0, {8, -9});
  const Ref<IObject> child = player.Spawn("characters/cast/Mei", Target::World({3, -10}));
  player.Wait(kSettleSteps);
  player.Drag(child, Target::World({7, -7.5}));
  player.Wait(kSettleSteps);
  ASSERT_TRUE(child->GetNode()->IsChildOf(sofa->GetNode()));

  // The first throw grabs the sofa beside the child and takes both along; the second throws the
  // child alone. The sofa must be gone and the child alive after each.
  for (const Target& thrown :
       {Target::World(Vector2(sofa->Position()) + Vector2{1.5, 0.6}), Target(child)}) {
    ThrowAway(thrown);
    player.Wait(2 * kSettleSteps);
    EXPECT_FALSE(sofa);
    ASSERT_TRUE(child);
    EXPECT_GT(child->Position().x, 6);
    EXPECT_GT(child->Position().z, -21) << "it stands on the floor";
  }
}

TEST_F(BuildDustbin, EveryLampOnABinnedTableGivesItsLightBack) {
  Browse("LivingRoom", "Table");
  const Ref<IObject> table = Place(0, {7, -9});
  // Measured before any lamp exists, so it is the level to which the room must return.
  const float unlit = Room()->DayNightEntity()->Illumination();
  for (const float side : {-1.f, 1.f}) {
    const auto lamp =
        player.Spawn("lamps/TableLamp", Target::World({table->Position().x + side, -4}));
    player.Wait(kSettleSteps);
    lamp->OnTap(lamp->Position(), 0);
  }
  // Without this, lamps that did not light at all would let the last check pass.
  ASSERT_GT(Room()->DayNightEntity()->Illumination(), unlit);
  ThrowAway(At(table));
  EXPECT_NEAR(Room()->DayNightEntity()->Illumination(), unlit, 1e-4);
}

TEST_F(BuildDustbin, TakesNothingWhileHidden) {
  const Ref<IObject> mug = player.Spawn("home/Mug", Target::World({3, -9}));
  mug->PlaceAt(Bin()->Position() + Vector3{1, 0, 2});
  // Released by a direct call, not by a drag, so nothing has brought the bin out although the mug
  // lies right beside it.
  mug->OnReleased();
  player.Wait(kSettleSteps);
  EXPECT_TRUE(mug);
}

}  // namespace
}  // namespace zorpa
