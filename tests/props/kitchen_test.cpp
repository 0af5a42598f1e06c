/*
 * Follows food and drink from raw or empty to eaten or drunk: cutting, frying, baking, merging,
 * pouring and filling. Cooking is timed in steps with kOneState, and the waits on either side of
 * it pin down when a state changes. Objects are mostly dropped or held by touch, but some are
 * handed straight to a dish where a drop would behave differently. Return() stands in the middle
 * of several tests, after which references are fetched again.
 */
#include "characters/character_parts.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "props/kitchen/cooking.h"
#include "props/kitchen/eatable.h"
#include "props/kitchen/liquid_dispenser.h"
#include "props/kitchen/liquids.h"
#include "props/kitchen/serving.h"
#include "support/household_test.h"

namespace zorpa {
namespace {

/// Steps in which food goes from one state to the next.
constexpr int kOneState = 85;

class Kitchen : public HouseholdTest {
 protected:
  static bool IsCut(Ref<IObject> food) {
    // Cutting shows only as a change of sprite, so the path of the picture is what gets tested.
    // The food must be an IOSimple with a sprite.
    return food.As<IOSimple>()->GetSprite()->Path().ends_with("_cut");
  }
};

TEST_F(Kitchen, FoodIsCutFriedBurnedServedAndEaten) {
  Put("kitchen/Cooker", kByTheWall);
  const auto tomato = Put<IOEatable>("food/Tomato", kOnTheLeft);
  const auto knife = Put("tools/Knife", {3, -9});
  Hold(knife, tomato->Bounds().Center(), 40);
  player.Move(0, Target::World({3, -10}), 5);
  player.Wait(30);
  LetGo();
  EXPECT_TRUE(IsCut(tomato));

  const auto pan = Put("cookware/FryingPan", kByTheWall + Vector2(0.7f, 2.6f));
  const auto burner = pan->Parent().As<IEStove>();
  ASSERT_TRUE(burner && burner->IsGasOn());
  // The pot is dropped just 0.6 to the right of the pan, and the burner that already holds the pan
  // must not take it.
  EXPECT_NE(Put("cookware/Pot", kByTheWall + Vector2(1.3f, 2.6f))->Parent(), burner);
  Hold(tomato, pan->Position() + Vector3(0, 0.5f, 0), kRest);
  player.Up(0);
  // Brackets the change: 81 steps after the release the tomato is still raw, and at 87 it is
  // cooking.
  player.Wait(kOneState - 4);
  EXPECT_EQ(tomato->CookingState(), EatableState::Raw);
  player.Wait(6);
  EXPECT_EQ(tomato->CookingState(), EatableState::Cooking);

  const auto sizzle = pan->GetComponentInChildren<engine::AudioSource>();
  EXPECT_TRUE(sizzle->IsPlaying());

  const Target knob = Target::World(kByTheWall + Vector2(0.6f, 1.92f));
  // Shuts off the gas for 255 steps, time enough to burn the tomato had it stayed on. After the
  // next tap 340 steps with gas do burn it.
  TapAndWait(knob, 3 * kOneState);
  EXPECT_EQ(tomato->CookingState(), EatableState::Cooking);
  EXPECT_FALSE(sizzle->IsPlaying());
  TapAndWait(knob, 4 * kOneState);
  EXPECT_EQ(tomato->CookingState(), EatableState::Burned);
  EXPECT_NEAR(tomato->spriteRenderer->GetColor().r, 0.45f, 1e-5f);

  const auto plate = Put("cookware/PlateBlue", kOnTheLeft);
  Carry(tomato, kOnTheLeft + Vector2(0, 0.2f));
  EXPECT_EQ(tomato->Parent(), plate);
  const auto mouth = Invite(kOnTheRight)->GetComponentInChildren<CharacterMouth>();
  Hold(tomato, mouth->Bounds().Center(), kRest);
  LetGo();
  // The reference reads as empty once the eaten tomato is gone, and the plate must have dropped it
  // too.
  EXPECT_FALSE(tomato);
  EXPECT_FALSE(plate.As<IOPlate>()->IsEatablePresent());
}

TEST_F(Kitchen, AnOvenCooksWhileShutAndGoesOnAfterARelaunch) {
  Put("kitchen/Cooker", kByTheWall);
  const Vector2 inside = kByTheWall + Vector2(0, 0.6f);
  const auto pizza = Put<IOEatable>("food/Pizza", inside);
  EXPECT_FALSE(pizza->Parent());
  const Target door = Target::World(inside + Vector2(0.9f, 0.8f));
  TapAndWait(door);
  Carry(pizza, inside);
  // A full state's time with the door open leaves the pizza raw, so only time behind a shut door
  // counts.
  player.Wait(kOneState);
  EXPECT_EQ(pizza->CookingState(), EatableState::Raw);
  TapAndWait(door, kOneState + 5);
  EXPECT_EQ(pizza->CookingState(), EatableState::Cooking);

  Return();
  // Another 255 steps after the relaunch, without touching the door, take the pizza from cooking
  // to burned. The oven must therefore have loaded shut and still holding it.
  player.Wait(3 * kOneState);
  EXPECT_EQ(HolderOf(Thing("Pizza")), "Cooker/Oven");
  EXPECT_EQ(Part<IOEatable>("Pizza")->CookingState(), EatableState::Burned);
}

TEST_F(Kitchen, ACauldronCooksWhatGoesIn) {
  Put("haunted_house/Cauldron", kByTheWall);
  const auto carrot = Put<IOEatable>("food/Carrot", kByTheWall + Vector2(0, 1.6f));
  player.Wait(kOneState);
  EXPECT_EQ(carrot->CookingState(), EatableState::Cooking);
}

TEST_F(Kitchen, FoodThatSharesADishComesBackAsItWasLeft) {
  // Dropped afresh, these would merge or pile up.
  const auto plate = Put<IOPlate>("cookware/PlateBlue", kOnTheLeft);
  const auto pot = Put("cookware/Pot", kOnTheRight);
  for (const char* name : {"Bread", "Cheese", "Apple"}) {
    plate->PlaceEatable(Put<IOEatable>(std::string("food/") + name, kByTheWall));
    player.Wait(kRest);
  }
  for (const char* name : {"Watermelon", "Pear"}) {
    // Handed straight to the pot, like the food given to the plate above, so the result does not
    // hang on where a drop would land.
    pot->OnHandleInteractee(Put(std::string("food/") + name, kByTheWall));
    player.Wait(kRest);
  }
  Return();
  EXPECT_EQ(Part<IOPlate>("PlateBlue")->Eatables().size(), 3u);
  // Piling food on food cuts it, so an apple that is still whole shows that loading did not stack
  // it on its neighbours.
  EXPECT_FALSE(IsCut(Thing("Apple")));
  EXPECT_EQ(HolderOf(Thing("Pear")), "Pot");
  EXPECT_NEAR(Thing("Watermelon")->Width(), 1.1f * 1.3f / 1.4f, 0.02f);
}

TEST_F(Kitchen, FoodOnFoodMergesOrPilesUpCut) {
  const Vector2 above{0, 0.3f};
  Put("food/Bun", kOnTheLeft);
  Put("food/Patty", kOnTheLeft + above);
  // A pair that makes a dish is replaced by it, while bread and tomato stay two objects, cut, with
  // one as the parent of the other.
  EXPECT_TRUE(Thing("Burger"));

  const auto bread = Put("food/Bread", kOnTheRight);
  const auto tomato = Put("food/Tomato", kOnTheRight + above);
  EXPECT_EQ(tomato->Parent(), bread);
  EXPECT_TRUE(IsCut(bread) && IsCut(tomato));
  // Corn dropped on the same pile finds no holder.
  EXPECT_FALSE(Put("food/Corn", kOnTheRight + above)->Parent());
}

TEST_F(Kitchen, APacketGivesOneHelpingWhichThePuppyEats) {
  Put("kitchen/Puppy", kOnTheRight);
  Put("food/TreatPacket", kOnTheLeft);
  const Target packet = Target::World(kOnTheLeft + Vector2(0, 0.5f));
  // The second tap comes 2 steps after the first. A second helping would be found by the last
  // check, once the puppy has eaten one.
  TapAndWait(packet, 2);
  TapAndWait(packet);
  EXPECT_FALSE(Thing("TreatPacket"));
  Return();
  Carry(Thing("Kibble"), kOnTheRight + Vector2(0, 1.1f));
  EXPECT_FALSE(Thing("Kibble"));
}

TEST_F(Kitchen, AnEmptyPlateFoamsOnlyUnderARunningTap) {
  Put("kitchen/Sink", kByTheWall);
  const auto plate = Put("cookware/PlateBlue", kOnTheLeft);
  const auto tap = Thing("Tap");
  Hold(plate, tap->Position(), kRest);
  EXPECT_FALSE(IsEmitting(plate));
  // Finger 1 opens the water because finger 0 is still holding the plate under it.
  player.Down(1, Target::World(tap->Position() + Vector3(0, 0.6f, 0)));
  player.Up(1);
  player.Wait(2);
  EXPECT_TRUE(IsEmitting(plate));
  LetGo();
  EXPECT_FALSE(IsEmitting(plate));
}

using Drinks = HouseholdTest;

TEST_F(Drinks, JuiceIsPouredIntoAGlassKeptAndDrunk) {
  auto glass = Put<IOGlass>("drinks/Glass", kOnTheLeft);
  const auto bottle = Put<IOBottle>("drinks/BerryJuice", kByTheWall);
  Hold(bottle, glass->Position() + Vector3(0.6f, 1, 0), 40);
  EXPECT_EQ(glass->GetFilledValue(), 0) << "it poured before it had tilted";
  player.WaitUntil([&] { return glass->GetFilledValue() >= 0.5f; }, 200);
  EXPECT_TRUE(IsEmitting(bottle));
  LetGo();
  EXPECT_FALSE(IsEmitting(bottle));
  // Half a glass goes with a bottle at about 0.9, so the two levels need not add up to 1.
  EXPECT_NEAR(bottle->GetFilledValue(), 0.9f, 0.01f);
  EXPECT_NEAR(bottle->LocalRotation().z, 0, 1e-3f);
  // Kept as a value, to be compared with the glass that is loaded after the relaunch.
  const Color juice = bottle->GetLiquidColor();

  Return();
  glass = Part<IOGlass>("Glass");
  EXPECT_NEAR(glass->GetFilledValue(), 0.5f, 0.04f);
  EXPECT_EQ(glass->GetLiquidColor().Hex(), juice.Hex());
  const auto mouth = Invite(kOnTheRight)->GetComponentInChildren<CharacterMouth>();
  Hold(glass, mouth->Bounds().Center(), 150);
  EXPECT_TRUE(glass->IsCarrierEmpty());
}

TEST_F(Drinks, ADispenserFillsOneGlassAtATime) {
  Put("sweet_shop/GrapeDispenser", kByTheWall);
  const Vector2 underSpout = kByTheWall + Vector2(0, 0.7f);
  const auto glass = Put<IOGlass>("drinks/Glass", underSpout);
  // The glass already stands under the spout, so the cup is refused.
  EXPECT_FALSE(Put("drinks/Cup", underSpout)->Parent());
  EXPECT_GT(glass->GetFilledValue(), 0.99f);
  EXPECT_EQ(glass->GetLiquidColor(), Part<IELiquidDispenser>("Spout")->liquidColor);
  Return();
  EXPECT_EQ(HolderOf(Thing("Glass")), "GrapeDispenser/Spout");
}

TEST_F(Drinks, SavedLevelsAreChecked) {
  Put("drinks/Cocoa", kOnTheLeft);
  // Pairs of saved level and level after loading: 0.25 is kept, while 9, -2 and text all load as
  // 1. The exact comparison works because 0.25 and 1 have exact float values.
  const std::pair<Json, float> cases[] = {{0.25f, 0.25f}, {9, 1}, {-2, 1}, {"lots", 1}};
  for (const auto& saved : cases) {
    ReturnWith([&](Json& file) {
      Json cocoa = file["items"][0];
      // R is set to -1 in every case, even beside the valid level, and must not change the cocoa's
      // colour.
      file.Set("items", Json::Array({cocoa.Set("fillValue", saved.first).Set("R", -1)}));
    });
    EXPECT_EQ(Part<IOGlass>("Cocoa")->GetFilledValue(), saved.second) << saved.first.Dump();
    EXPECT_EQ(Part<IOGlass>("Cocoa")->GetLiquidColor().Hex(), "9A6240FF");
  }
}

}  // namespace
}  // namespace zorpa
