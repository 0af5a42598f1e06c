/*
 * Works the garden of one outdoor room by hand: digging, sowing, watering and picking, then
 * mending a sprinkler pipe and feeding a dustbin. Tools are carried with Use or Hold, and ComeBack
 * between the stages makes each one survive a save and a load. ComeBackTo loads JSON made by the
 * test instead, which reaches growth stages and positions directly. Patches are found by their x
 * through Patch, anew after each load.
 */
#include "props/farm/harvest_field.h"
#include "props/farm/plants.h"
#include "support/outing_test.h"

namespace zorpa {

namespace {

class Garden : public OutingTest {
 protected:
  Garden() : OutingTest("FruitHome01") {}

  /// The vegetable patch that lies at `x`.
  static Ref<IEGrowableField> Patch(float x) {
    // Takes the nearest field, so `x` need not be exact, and Patch(0) finds the field when just
    // one has been loaded. The room must hold at least one, as std::ranges::min needs a non-empty
    // range.
    return std::ranges::min(Room()->GetComponentsInChildren<IEGrowableField>(), {},
                            [x](auto field) { return std::abs(field->Position().x - x); });
  }

  void Use(const std::string& tool, Vector2 place, int steps = kRest) {
    // Read before the hold moves the tool, so that it can be put back just above where it lay.
    const Vector2 home = Thing(tool)->Position();
    Hold(Thing(tool), place, steps);
    Hold(Thing(tool), home + Vector2(0, 0.3f));
    LetGo();
  }
};

TEST_F(Garden, ACropIsDugSownWateredAndPickedAcrossLaunches) {
  Use("TomatoPacket", {7.2f, -9.6f});
  EXPECT_FALSE(Patch(7.2f)->Growable()) << "nothing takes root before digging";

  Use("Shovel", {7.2f, -10}, 45);
  Use("TomatoPacket", {7.2f, -9.6f});
  ComeBack();
  ASSERT_TRUE(Patch(7.2f)->Growable());

  Hold(Thing("WateringCan"), {8.4f, -9});
  player.WaitUntil([&] { return Patch(7.2f)->IsPlantReady(); }, 600);
  // The can stays over the patch after the plant is ready, so watering a grown plant must not
  // spoil the crop.
  player.Wait(100);
  LetGo();
  ComeBack();
  const auto tomatoes = Patch(7.2f)->Growable()->GetEatableOutput();
  ASSERT_EQ(tomatoes.size(), 3u);
  player.Wait(100);
  for (const Ref<IObject>& tomato : tomatoes) player.Drag(tomato, Target::World({2, -5}));
  EXPECT_FALSE(Patch(7.2f)->Growable());

  ComeBack();
  EXPECT_TRUE(All("TomatoPlant").empty()) << "a plant that is shrinking away is not saved";
  // All counts the whole room, not just the three tomatoes dragged off the plant.
  EXPECT_EQ(All("Tomato").size(), 4u);
}

TEST_F(Garden, ARootPlantLoadsAtAnyStageAndIsPulledWhenGrown) {
  const Json patch = Patch(13.2f)->GetComponentInParent<IObject>()->ToJSON({});
  // Each pass swaps CurrentState in one saved patch and loads that patch alone. For example 1 must
  // show carrot_stage_2 and not be ready. The value 99 has to come last, because the grown plant
  // it leaves is the one pulled after the loop.
  for (const auto& [saved, picture] : {std::pair{-1, "carrot_seed"},
                                       {-7, "carrot_stage_1"},
                                       {1, "carrot_stage_2"},
                                       {99, "carrot_stage_3"}}) {
    Json field = patch["children"][0];
    field.Edit("child").Set("CurrentState", saved);
    ComeBackTo(Json::Array({Json(patch).Set("children", Json::Array({field}))}));
    EXPECT_EQ(PictureOf(Thing("CarrotPlant")), picture);
    EXPECT_EQ(Patch(0)->IsPlantReady(), saved == 99);
  }
  player.Drag("CarrotPlant", Target::World({8, -10}));
  player.Wait(100);
  EXPECT_NEAR(Thing("Carrot")->Position().x, 8, 0.5);
  EXPECT_EQ(Thing("Carrot")->LocalScale(), Vector3(1));
  EXPECT_FALSE(Thing("CarrotPlant"));
  EXPECT_EQ(PictureOf(Patch(0)), "field_plain");
}

TEST_F(Garden, AFlowerBedBloomsAndIsFreeAgainOncePicked) {
  LookAt(30);
  // Brings the shovel close to the bed, which lies at x 29, before it is used there.
  Thing("Shovel")->PlaceAt({25, -10, -16});
  Use("Shovel", {29, -9.7f});
  player.Drag("SeedSack/Supply", Target::World({29, -10.9f}));
  player.Wait(kRest);
  const Ref<IOSeed> seed = player.Find<IOSeed>("FlowerSeed");
  ASSERT_TRUE(seed->Parent().As<IOHarvestField>());

  Hold(Thing("ElephantSprinkler"), {30.2f, -8.8f});
  player.WaitUntil([&] { return static_cast<bool>(Thing("VioletFlower")); }, 900);
  player.Wait(kRest);
  // Takes the sprinkler off to x 36 before picking, so the bed is no longer watered and the
  // sprinkler is out of the way of the drags.
  Hold(Thing("ElephantSprinkler"), {36, -10});
  LetGo();
  for (const char* flower : {"PinkFlower", "WhiteFlower", "VioletFlower"}) {
    player.Drag(flower, Target::World({25, -5}));
  }
  ComeBack();
  EXPECT_FALSE(Thing("FlowerSeed"));
  EXPECT_TRUE(Thing("VioletFlower"));
}

TEST_F(Garden, TheSprinklerRunsOnceThePipeIsMendedAndUntilItsTapIsShut) {
  LookAt(21);
  const Ref<Node> bush = player.Find("Bush");
  // Measures by growth: the bush must be larger after kRest steps than before. Every call
  // therefore also moves the game on by that much.
  const auto isWatered = [&] {
    const float before = bush->LocalScale().x;
    player.Wait(kRest);
    return bush->LocalScale().x > before;
  };
  // The tap is opened first, so the broken pipe alone holds the water back during the loop.
  player.Tap("GardenTap");
  for (const char* look : {"pipe_joined", "pipe_taped", "pipe_mended"}) {
    // Checked before each turn of the wrench, so it covers the broken pipe and both half-mended
    // looks; the mended one is checked after the loop.
    EXPECT_FALSE(isWatered());
    player.Tap("Wrench");
    player.Wait(kRest);
    EXPECT_EQ(PictureOf(Thing("Pipe")), look);
  }
  EXPECT_TRUE(isWatered());
  player.Tap("GardenTap");
  EXPECT_FALSE(isWatered());
}

TEST_F(Garden, TheDustbinSwallowsOnlyInPlayAndWithItsLidOff) {
  LookAt(36);
  const Vector2 mouth{39, -6.4f};
  EXPECT_EQ(HolderOf(Thing("DustbinLid")), "Dustbin/Inside");
  ComeBack();
  ASSERT_EQ(HolderOf(Thing("DustbinLid")), "Dustbin/Inside");
  // The lid is on here, so the glove survives; the egg below, dropped at the same spot with the
  // lid away, does not.
  EXPECT_TRUE(Drop("garden/things/Glove", mouth));

  Carry(Thing("DustbinLid"), {30, -9});
  EXPECT_FALSE(Drop("garden/things/Egg", mouth));

  Json glove = Thing("Glove")->ToJSON({});
  // Loads the glove right at the mouth of a dustbin whose lid is not in the list. Being loaded
  // there must not count as being thrown in.
  ComeBackTo(Json::Array({Thing("Dustbin")->ToJSON({}), glove.Set("pos", Vector3(mouth, -20))}));
  player.Wait(kRest);
  EXPECT_TRUE(Thing("Glove"));
}

TEST_F(Garden, WhatRefusesTheDustbinStaysWhereItWas) {
  LookAt(36);
  Carry(Thing("DustbinLid"), {30, -9});
  const Ref<IObject> child = Drop("characters/cast/Leo", {35, -10});
  const Vector3 before = child->Position();
  // Calls the handler directly, without a drop, so any change of position could only come from the
  // refusal itself.
  EXPECT_FALSE(Thing("Dustbin/Inside")->OnHandleInteractee(child));
  EXPECT_EQ(child->Position(), before);
}

}  // namespace

}  // namespace zorpa
