/*
 * Holds tools over characters, furniture and targets and checks when their particles and sounds
 * start and stop. Put lays a tool down, Hold keeps a finger on it over a point for a number of
 * steps, and LetGo ends the touch. The finger stays down between Hold and LetGo, so checks made
 * there see the tool at work.
 */
#include "characters/character_parts.h"
#include "engine/audio/audio.h"
#include "support/household_test.h"

namespace zorpa {
namespace {

using HandTools = HouseholdTest;

TEST_F(HandTools, EachWorksOnItsOwnPartOfACharacterUntilItIsLetGo) {
  const auto customer = Invite(kOnTheRight);
  const Ref<IEntity> hair = customer->GetComponentInChildren<CharacterHair>();
  const Ref<IEntity> mouth = customer->GetComponentInChildren<CharacterMouth>();
  // Hair, mouth and whole customer share the type IEntity here, so one table can pair each tool
  // with the exact part it must pick. Soap held over the customer, say, has to find the customer
  // and not the hair or mouth.
  const std::pair<std::string, Ref<IEntity>> cases[] = {
      {"Scissors", hair},      {"Clippers", hair},    {"HairDryer", hair},   {"HairBrush", hair},
      {"Shampoo", hair},       {"OilSpray", hair},    {"Toothbrush", mouth}, {"MakeUpBrush", mouth},
      {"Lipstick", mouth},     {"Microphone", mouth}, {"Soap", customer},    {"Perfume", customer},
      {"HandMirror", customer}};
  for (const auto& [name, part] : cases) {
    SCOPED_TRACE(name);
    const auto tool = Put("tools/" + name, kOnTheLeft);
    Hold(tool, part->Bounds().Center(), 40);
    EXPECT_EQ(tool->hoverInteractor, part);
    EXPECT_TRUE(IsEmitting(tool));
    EXPECT_TRUE(tool->GetComponent<engine::AudioSource>()->IsPlaying());
    LetGo();
    EXPECT_FALSE(IsEmitting(tool));
    EXPECT_FALSE(tool->GetComponent<engine::AudioSource>()->IsPlaying());
    // Clears the spot, as the next tool is put down in the same place.
    tool->DestroySceneObject();
  }
}

TEST_F(HandTools, DyeTakesTimeAndStays) {
  const auto hair = Invite(kOnTheRight)->GetComponentInChildren<CharacterHair>();
  const Color before = hair->HairColor();
  Hold(Put("tools/BlueDye", kOnTheLeft), hair->Bounds().Center(), 40);
  EXPECT_NE(hair->HairColor(), before);
  // After 40 steps the colour has left the old one but not yet reached the dye's; 80 more steps
  // complete it, and letting go does not undo it.
  EXPECT_NE(hair->HairColor().Hex(), "6FB8FFFF");
  player.Wait(80);
  LetGo();
  EXPECT_EQ(hair->HairColor().Hex(), "6FB8FFFF");
}

TEST_F(HandTools, SomeWorkOnFurnitureOrWheneverTheyAreHeld) {
  Put("salon/Shrub", kByTheWall);
  Put("haunted_house/Cauldron", kOnTheRight);
  const Vector2 up{0, 2};
  // The first two places are 2 above the shrub and the cauldron. The other three are over the spot
  // where the tool itself was laid, with no furniture put there, so those tools must work merely
  // by being held.
  const std::pair<std::string, Vector2> cases[] = {{"GrassShears", kByTheWall + up},
                                                   {"Ladle", kOnTheRight + up},
                                                   {"Broom", kOnTheLeft + up},
                                                   {"Wand", kOnTheLeft + up},
                                                   {"Extinguisher", kOnTheLeft + up}};
  for (const auto& [name, place] : cases) {
    const auto tool = Put("tools/" + name, kOnTheLeft);
    EXPECT_FALSE(IsEmitting(tool)) << name;
    Hold(tool, place, 40);
    EXPECT_TRUE(IsEmitting(tool)) << name;
    LetGo();
    EXPECT_FALSE(IsEmitting(tool)) << name;
    tool->DestroySceneObject();
  }
}

TEST_F(HandTools, ASwordHitsATargetAtTheEndOfItsSwing) {
  const auto target = Drop("hand_tools/Target", kOnTheRight);
  const auto sword = Put("tools/BalloonSword", kOnTheLeft);
  // With 0 steps the hold returns at once, so the wait below can stop at the very moment the sword
  // finds its target. The hit must not show yet then, only within the next 30 steps.
  Hold(sword, target->Bounds().Center(), 0);
  player.WaitUntil([&] { return sword->hoverInteractor == target; }, kRest);
  EXPECT_FALSE(IsEmitting(target));
  player.Wait(30);
  EXPECT_TRUE(IsEmitting(target));
}

TEST_F(HandTools, ABottleThatIsPutDownAtOnceNeverDrips) {
  const auto shampoo = Put("tools/Shampoo", kOnTheLeft);
  TapAndWait(shampoo);
  EXPECT_FALSE(IsEmitting(shampoo));
  // The same bottle does drip when held for 40 steps, which shows that the quiet tap above was not
  // just a bottle that never works.
  Hold(shampoo, kByTheWall, 40);
  EXPECT_TRUE(IsEmitting(shampoo));
}

TEST_F(HandTools, ARefusalEndsTheActionsThatHadBegun) {
  const auto apple = Put("food/Apple", kOnTheRight);
  const auto knife = Drop("hand_tools/FussyKnife", kOnTheLeft);
  Hold(knife, apple->Bounds().Center(), 40);
  // The finger is still down here, so it is the refusal and not a release that has cleared the
  // target and stopped the sound.
  EXPECT_FALSE(knife->hoverInteractor);
  EXPECT_FALSE(knife->GetComponent<engine::AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace zorpa
