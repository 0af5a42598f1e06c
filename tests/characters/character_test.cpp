/*
 * Plays through a room with furniture and a palette of characters, moving people, clothes and
 * things by hand as a player would, and checks what they wear, hold and lie on. Most tests then
 * relaunch the game or change rooms, because the same state has to come back from the saved files.
 * Objects are rebuilt at that point, so they are looked up by name again instead of being kept.
 * Some tests write or edit saved records themselves to reach states that play would hardly
 * produce.
 */
#include "support/character_test.h"

#include "app/asset_loader.h"
#include "characters/body_wear.h"
#include "entities/bed.h"
#include "palettes/build/build_catalogue.h"

namespace zorpa {
namespace {

using Characters = CharacterTest;

TEST_F(Characters, AreAsTheyWereLeftAfterARelaunchAndAfterAnotherRoom) {
  Furnish("Sofa", 4);
  Furnish("Bed", 16);
  const auto leo = MoveIn("Men", "Leo", {10, -10});
  Carry(Put("Hoodie", 7), {10, -9});
  Carry(Put("Crown", 7), Where(leo, "HeadWear"));
  Carry(Put("templates/home/Mug", 7), Where(leo, "LeftHand"));
  Carry(leo, {5.2f, -7.6f});
  Carry(MoveIn("Women", "Mei", {12, -11}), {16, -7.6f});
  const auto rosa = MoveIn("Elders", "Rosa", {12, -11});
  Carry(MoveIn<BabyCharacter>("Babies", "Tayo", {7, -11}), Where(rosa, "RightHand"));
  // Someone close enough to have a hand nearer the baby than Rosa's.
  Carry(MoveIn("Men", "Kofi", {14, -11}), Vector2{rosa->Position()} + Vector2{0.4f, 0});
  // Noted once everyone is in place; all three checks below compare against these two points.
  const Vector2 seat = leo->Position();
  const Vector2 pillow = Where(player.Find<IObject>("Mei"), "Head");

  // Looks everybody up afresh, since the figures of the earlier session or room no longer exist
  // when it runs again.
  const auto check = [&] {
    const auto sitter = player.Find<CharacterBehaviour>("Leo");
    const auto sleeper = player.Find<CharacterBehaviour>("Mei");
    EXPECT_EQ(sitter->animator->CurrentState(), "sit");
    EXPECT_LT(glm::distance(Vector2{sitter->Position()}, seat), 0.01f);
    EXPECT_EQ(Shown(sitter, "Shirt"), "hoodie");
    EXPECT_EQ(player.Find<IObject>("Crown")->Parent(), sitter);
    // Hand 0 is the left one, where the mug was put, and hand 1 the right, where Rosa has the
    // baby.
    EXPECT_EQ(Held(sitter, 0), "Mug");
    EXPECT_EQ(sleeper->animator->CurrentState(), "sleep-left");
    EXPECT_LT(glm::distance(Where(sleeper, "Head"), pillow), 0.1f);
    EXPECT_EQ(Held(player.Find<CharacterBehaviour>("Rosa"), 1), "Tayo");
    // A thing saved both in the room and with its wearer would come back twice.
    for (const char* once : {"Leo", "Mug", "Crown", "Stripes", "Tayo"})
      EXPECT_EQ(Count(once), 1) << once;
  };
  check();
  Relaunch();
  check();
  // Leaving and returning is checked apart from the relaunch, as the room is then stored and
  // rebuilt within one session.
  Enter("elsewhere");
  Enter();
  check();
}

TEST_F(Characters, LiveInOneRoomAndBringTheirThingsButNotABaby) {
  const auto leo = MoveIn("Men", "Leo", {10, -7.8f});
  Carry(Put("templates/home/Mug", 5), Where(leo, "RightHand"));
  Carry(MoveIn<BabyCharacter>("Babies", "Tayo", {5, -10}), Where(leo, "LeftHand"));
  // The end of the test means nothing unless the baby really was in his hand, so stop here if not.
  ASSERT_EQ(Held(leo, 0), "Tayo");
  Enter("elsewhere");
  EXPECT_EQ(Held(MoveIn("Men", "Leo", {6, -10}), 1), "Mug");
  Enter();
  // Leo now lives in the other room, so the first one may offer him in its palette but not show
  // him standing there as well.
  EXPECT_TRUE(player.Find<PaletteObject>("Leo")->inPalette);
  EXPECT_EQ(Count("Mug"), 1);
  // The baby remains behind and has lost the hand that carried it, so it must come down.
  EXPECT_LT(player.Find<IObject>("Tayo")->Bottom(), -7.4f) << "left hanging in the air";
}

TEST_F(Characters, OldClothesLandOnTheFloorWhereverTheWearerIs) {
  Furnish("Sofa", 4);
  const auto kofi = MoveIn("Men", "Kofi", {14, -9});
  Carry(Put("Pyjamas", 17), {14, -8.8f});
  // The shirt he came in has become an object of its own directly under the room.
  const auto old = player.Find<BodyWear>("Room/StarShirt");
  ASSERT_TRUE(old && old->IsActiveAndEnabled());
  EXPECT_NEAR(old->Bottom(), kofi->Bottom() - 0.1f, 0.05f);

  // Now he sits on the sofa. Clothes taken off there must still fall to the floor, below -8.4, and
  // not stay at the height of the seat.
  Carry(kofi, {5.2f, -7.6f});
  Carry(old, Where(kofi, "Neck"));
  EXPECT_EQ(Shown(kofi, "Shirt"), "star");
  EXPECT_LT(player.Find<BodyWear>("Room/Pyjamas")->Bottom(), -8.4f);

  const auto baby = MoveIn<BabyCharacter>("Babies", "Tayo", {10, -10});
  const auto first = Put("Beanie", 17);
  Carry(first, Where(baby, "HeadWear"));
  EXPECT_EQ(first->Parent(), baby);
  Carry(Put("PartyHat", 17), Where(baby, "HeadWear"));
  // The replaced cap has to let go of the baby as well as drop.
  EXPECT_FALSE(first->Parent());
  EXPECT_LT(first->Bottom(), baby->Bottom());
}

TEST_F(Characters, AMotherToBeTakesOnlyHerOwnKindOfClothes) {
  const auto sofia = MoveIn("Women", "Sofia", {10, -9});
  Carry(Put("Hoodie", 5), {10, -8});
  // She keeps the shirt she came in; the hoodie is refused although it was dropped on her just
  // like the next one.
  EXPECT_EQ(Shown(sofia, "Shirt"), "bump_mint");
  Carry(Put("MaternityLilac", 5), {10, -8});
  EXPECT_EQ(Shown(sofia, "Shirt"), "bump_lilac");
}

TEST_F(Characters, WhatIsPulledOffStaysOff) {
  MoveIn<BabyCharacter>("Babies", "Bea", {5, -10});
  MoveIn("Men", "Ken", {10, -10});
  Carry(player.Find<IObject>("Room/Bea/Rig/Body/Neck/Head/Pacifier/Pacifier"), {15, -10});
  Carry(player.Find<IObject>("SquareGlasses"), {17, -10});
  Relaunch();
  // An emptied place is recorded as "none" instead of being left out, so it can be told from one
  // about which nothing was saved.
  EXPECT_EQ(player.Find<IObject>("Bea")->ToJSON({})["wearables"].Dump(),
            R"({"headWear":{"guid":"none"},"pacifier":{"guid":"none"}})");
  EXPECT_EQ(Count("SquareGlasses"), 1);
  // Found loose in the room, and counted once above, so Ken did not get a second pair back on his
  // face.
  EXPECT_TRUE(player.Find<IObject>("Room/SquareGlasses"));
}

TEST_F(Characters, PutOnAllThatBuildModeOffersAsClothes) {
  const Ref<CharacterBase> wearers[] = {MoveIn("Men", "Leo", {6, -10}),
                                        MoveIn("Women", "Sofia", {11, -10}),
                                        MoveIn<BabyCharacter>("Babies", "Tayo", {16, -10})};
  // Worn means hanging somewhere below a wearer in the node tree, whichever part it is attached
  // to.
  const auto isWorn = [&](const Ref<IObject>& cloth) {
    return std::ranges::any_of(wearers, [&](const auto& wearer) {
      return cloth->GetNode()->IsChildOf(wearer->GetNode());
    });
  };
  // What was taken off would pile up at the wearer's feet and catch the next try.
  const auto tidy = [&] {
    for (const Ref<IOSimple>& loose : engine::FindComponents<IOSimple>())
      if (!isWorn(loose)) engine::Destroy(loose->GetNode());
    player.Wait();
  };
  int tried = 0;
  for (const std::string& path : engine::Assets::Mount("game")->AssetPaths()) {
    // Walks over all assets of the game; those of another type load as null and are skipped, so a
    // new catalogue is covered without being listed here.
    const auto catalogue = engine::LoadAsset<SceneCreatorPaletteData>(path);
    if (!catalogue) continue;
    for (const IEntityContainer& item : catalogue->clothContainers) {
      ++tried;
      // Stops at the first of the three who takes the item, so it passes if a man, a mother-to-be
      // or a baby can wear it.
      const bool worn = std::ranges::any_of(wearers, [&](const Ref<CharacterBase>& wearer) {
        const Ref<IObject> cloth = Put(item.path, 2);
        Carry(cloth, Where(wearer, "Head"));
        // Must be read before tidying, which destroys the item if nobody took it. Each try
        // therefore puts out a new copy.
        const bool on = isWorn(cloth);
        tidy();
        return on;
      });
      EXPECT_TRUE(worn) << item.path << " is worn by nobody";
    }
  }
  // Guards against a loop that finds no catalogue and so passes without trying anything.
  EXPECT_GT(tried, 30);
}

TEST_F(Characters, EatUnlessTheyAreInBed) {
  Furnish("Bed", 16);
  const Ref<CharacterBase> eaters[] = {MoveIn("Men", "Leo", {10, -10}),
                                       MoveIn<BabyCharacter>("Babies", "Tayo", {7, -10})};
  for (const Ref<CharacterBase>& eater : eaters) {
    const auto mouth = eater->GetComponentInChildren<CharacterMouth>();
    const auto snack = Put("Snack", 2);
    Carry(eater, {16, -7.6f});
    // In bed the mouth turns the snack down, so it is still there for the second half.
    EXPECT_FALSE(mouth->OnHandleInteractee(snack));

    Carry(eater, {12, -10});
    // The finger stays down, keeping the snack at the mouth while it opens; lifting it below is
    // what feeds the eater.
    Hold(snack, mouth->Position());
    mouth->OpenMouth();
    EXPECT_EQ(Shown(eater, "Lips"), "mouth_open");
    player.Up(0);
    player.Wait(kRest);
    // The reference turns false because eating destroys the snack.
    EXPECT_FALSE(snack);
    EXPECT_EQ(Shown(eater, "Lips"), "mouth_happy");
    // Clears the bed and the spot beside it for the next eater.
    Carry(eater, {4, -8});
  }
}

TEST_F(Characters, KeepAPileInTheirHandAsItWasWhenTheyLieDown) {
  Furnish("Bed", 16);
  const auto leo = MoveIn("Men", "Leo", {10, -10});
  const auto bottom = Put("templates/home/BookBlue", 5);
  Carry(Put("templates/home/BookYellow", 7), Vector2{bottom->Position()} + Vector2{0, 0.3f});
  Carry(bottom, Where(leo, "LeftHand"));
  Carry(leo, {16, -7.6f});
  // A lookup instead of a stored reference, as the book is a new object after the relaunch.
  const auto top = [&] { return player.Find<IObject>("BookYellow"); };
  ASSERT_EQ(Held(leo, 0), "BookBlue");
  ASSERT_EQ(top()->Parent(), bottom);
  // Measured against the book below, so it holds however the hand has turned the pile.
  const Vector3 place = top()->LocalPosition();
  const Quaternion turn = top()->LocalRotation();
  Relaunch();

  EXPECT_EQ(Held(player.Find<CharacterBehaviour>("Leo"), 0), "BookBlue");
  EXPECT_EQ(top()->Parent(), player.Find<IObject>("BookBlue"));
  EXPECT_LT(glm::distance(top()->LocalPosition(), place), 0.01f);
  // A quaternion and its negative are the same rotation, hence the absolute value. The limit
  // allows a turn of about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(top()->LocalRotation(), turn)), 0.9999f);
}

TEST_F(Characters, StayAtTheirOwnDepthWhenTheirSavedBedIsTaken) {
  Furnish("Bed", 16);
  Carry(MoveIn("Men", "Leo", {10, -10}), {16, -7.6f});
  Enter("elsewhere");
  Json tabs = StorageManager::ReadJson("SystemTabs.json");
  Json& listed = tabs.Edit("nursery").Edit("characters");
  // Kofi gets a copy of Leo's record, so both claim the same bed.
  listed.Set(GuidOf("templates/characters/cast/Kofi"),
             listed[GuidOf("templates/characters/cast/Leo")]);
  player.Relaunch();
  // Written between the relaunch and entering the room: a save made by the old session could
  // otherwise overwrite the edit.
  StorageManager::Write("SystemTabs.json", tabs.Dump());
  Enter();

  const auto kofi = player.Find<CharacterBehaviour>("Kofi");
  EXPECT_TRUE(player.Find<CharacterBehaviour>("Leo")->CurrentBed);
  // Leo has the bed, and Kofi must be in the room without one rather than be sent back to the
  // palette.
  EXPECT_FALSE(kofi->CurrentBed || kofi->inPalette);
  EXPECT_GT(kofi->Position().z, -36);
}

TEST_F(Characters, ADesignKeepsItsLookAndItsOutfitOutlivesBeingTakenOff) {
  const auto wearing = [](std::string guid) {
    return Json::Object({{"bodyWear", Json::Object({{"guid", guid}})}});
  };
  // The tail is null in this record, and null leaves the figure's own tail in place, as tail_cat
  // shows further down.
  Json skin = *Json::Parse(R"({"bodyColorHandler":{"color":"00FF00FF"},"tailHandler":null})");
  StorageManager::Write(
      "BodyWear/own",
      Json::Object({{"PrefabGuid", GuidOf("templates/characters/outfits/NoClothes")},
                    {"shirt", GuidOf("art/characters/tops/pirate")}})
          .Dump());
  StorageManager::Write(
      "CustomCharacters/SLOT_1",
      Json::Object({{"PrefabGuid", GuidOf("templates/characters/bases/AnimalAdult")},
                    {"wearables", wearing("BodyWear/own")},
                    {"skin", skin}})
          .Dump());
  Relaunch();
  auto cat = MoveIn("Own", "AnimalAdult", {10, -10});
  EXPECT_EQ(Shown(cat, "Shirt"), "pirate");
  Carry(Put("Kurta", 5), {10, -9});
  // The kurta has replaced the design, which now lies in the room. After another relaunch it must
  // exist once and still carry its pirate shirt.
  Relaunch();

  cat = player.Find<CharacterBehaviour>("AnimalAdult");
  EXPECT_EQ(Shown(cat, "Shirt"), "kurta");
  EXPECT_EQ(Shown(cat, "Tail"), "tail_cat");
  EXPECT_EQ(player.Find<engine::SpriteRenderer>("AnimalAdult/Rig/Body/Torso")->GetColor().Hex(),
            "00FF00FF");
  EXPECT_EQ(Count("NoClothes"), 1);
  EXPECT_EQ(player.Find<BodyWear>("Room/NoClothes")->shirt->Name(), "pirate");
}

TEST_F(Characters, ASkinRecordChangesOnlyWhatItCanRead) {
  struct Case {
    const char* figure;
    const char* skin;
    const char* part;
    const char* color;
  };
  // "mud" is no colour, so front and back hair each keep their own. Alpha decides the next two:
  // 7F, just under half, is ignored and 80 is applied.
  for (const Case& test : {
           Case{"Leo", R"({"hairHandler":{"color":"mud"}})", "FrontHair", "FF0000FF"},
           Case{"Leo", R"({"hairHandler":{"color":"mud"}})", "BackHair", "E8894AFF"},
           Case{"Leo", R"({"bodyColorHandler":{"color":"0000FF7F"}})", "Face", "FFD9B8FF"},
           Case{"Leo", R"({"bodyColorHandler":{"color":"0000FF80"}})", "Face", "0000FF80"},
           Case{"Bea", R"({"bodyColorHandler":{"color":"0000FFFF"}})", "Face", "0000FFFF"},
       }) {
    // A new figure for each case, so no colour is carried over from the one before.
    const auto figure = engine::Instantiate(
        engine::LoadAsset<IObject>(std::string("templates/characters/cast/") + test.figure));
    figure->FromJSON(Json::Object({{"skin", *Json::Parse(test.skin)}}));
    const Ref<Node> part = figure->GetNode()->FindBelow(test.part);
    EXPECT_EQ(part->GetComponent<engine::SpriteRenderer>()->GetColor().Hex(), test.color)
        << test.skin;
  }
}

}  // namespace
}  // namespace zorpa
