/*
 * Drops furniture and small things into rooms and checks where they come to rest, who holds them
 * and how deep they are sorted. Heights and depths are compared with numbers, holders with the
 * names that HolderOf gives. Many tests take an Inventory, which maps the name of each thing to
 * its holder, call Return to relaunch and reopen the room, and expect the same map again. Objects
 * are looked up anew after a Return. Tests that move furniture first switch the room to create
 * mode and wait until the change is complete.
 */
#include "entities/shelf.h"
#include "entities/simple.h"
#include "support/room_test.h"

namespace zorpa {
namespace {

using Drops = RoomTest;

TEST_F(Drops, EachHolderTakesAThingAndHasItAgainAfterALaunch) {
  struct Case {
    const char* piece;
    Vector2 pieceAt;
    Vector2 dropAt;
    // Empty when nothing holds the cube, which can still rest at a height the piece sets, as on
    // the bed.
    const char* holder;
    float bottom;
  };
  const Case cases[] = {
      {"home/Table", {3, -9}, {2, -7.5}, "Table/Top", -7.22},
      {"home/TableMint", {9, -9}, {9, -2}, "TableMint/Catch", -7.19},
      {"home/Bookcase", {14, -8}, {14, -6.2}, "Bookcase/Middle", -6.42},
      {"home/Shelf", {19, -4}, {19, -1.5}, "Shelf/Top", -4.03},
      {"home/Chair", {23, -9}, {23.3, -7.6}, "Chair/Seat", -7.9},
      {"home/Basket", {27, -10}, {27, -9.5}, "Basket", -9.45},
      {"home/Bed", {33, -8.5}, {33, -6.5}, "", -7.3},
      {"home/Desk", {38.5, -9}, {38.5, -8.7}, "", -9},
  };
  Enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    Drop(c.piece, c.pieceAt);
    const auto cube = Drop("holders/Cube", c.dropAt);
    EXPECT_EQ(HolderOf(cube), c.holder);
    EXPECT_NEAR(cube->Bottom(), c.bottom, 0.01);
  }
  const auto before = Inventory();
  Return();
  EXPECT_EQ(Inventory(), before);
  for (const auto& object : Room()->GetComponentsInChildren<IOSimple>()) {
    if (object->Name() != "Cube") continue;
    // The cubes share one name, so each is matched to the case with the nearest drop point. Those
    // points are at least 3.7 units apart, far more than a holder shifts a cube sideways.
    const Case& c = std::ranges::min(
        cases, {}, [&](const Case& c) { return std::abs(c.dropAt.x - object->Position().x); });
    EXPECT_NEAR(object->Bottom(), c.bottom, 0.01) << c.piece;
  }
}

TEST_F(Drops, TheWallKeepsPicturesAndLetsTheRestFall) {
  Enter();
  const auto picture = Drop("home/PictureCat", {3, -3});
  // The picture stays exactly where it was let go, at the wall's depth of -1, while the cube below
  // falls to -7.5, where the floor begins.
  EXPECT_EQ(picture->Position(), Vector3(3, -3, -1));
  EXPECT_NEAR(Drop("holders/Cube", {6, -2})->Bottom(), -7.5, 1e-3);
  // A rug lies on the floor, so its top edge and not its bottom meets the line at -7.5.
  EXPECT_NEAR(Drop("home/RugRound", {10, -3})->Top(), -7.5, 1e-3);

  const auto plant = Drop("home/TallPlant", {15, -8.5});
  const auto cube = Drop("holders/Cube", {15, -2});
  EXPECT_NEAR(cube->Bottom(), plant->Bottom(), 1e-3);
  // Smaller z is nearer the camera, so the cube comes down in front of the plant and not behind
  // it.
  EXPECT_LT(cube->Position().z, plant->Position().z);
}

TEST_F(Drops, AGarmentThatTheOneBelowRefusesStillFalls) {
  Enter();
  const auto below = Drop("holders/Garment", {5, -10});
  const auto falling = Drop("holders/Cube", {9, -10});
  // The ids change only after both have landed, so the carry below is the first drop that they can
  // affect.
  below->id = falling->id = ID::BODY_WEAR;
  Carry(falling, {5, -3});
  EXPECT_NEAR(falling->Bottom(), -7.5, 1e-3);
}

TEST_F(Drops, AFallReboundsOneUnit) {
  Enter();
  const auto cube = Drop("holders/Cube", {6, -9});
  cube->SetPosition({6, -2, -45});
  cube->OnReleased();
  // The cube is about to land here, 0.2 above the floor line at most. Measuring from now on keeps
  // the start at -2 out of the peak, which should be -7.5 + 1 = -6.5.
  player.WaitUntil([&] { return cube->Bottom() < -7.3; });
  float peak = -8;
  for (int step = 0; step < kRest; ++step, player.Wait()) peak = std::max(peak, cube->Bottom());
  EXPECT_NEAR(peak, -6.5, 0.02);
}

TEST_F(Drops, TheFloorSortsByHeightAndKeepsThingsInside) {
  Enter();
  const auto back = Drop("holders/Cube", {5, -8});
  const auto low = Drop("holders/Cube", {8, -13});
  const auto rug = Drop("home/Rug", {1, -10});
  // The drop at -13 is below the room, whose lower edge is at -11.52, so the cube is lifted to
  // that edge.
  EXPECT_NEAR(low->Bottom(), -11.52, 1e-3);
  EXPECT_NEAR(low->Position().z, -20, 0.01);
  // Centred on x 1 the rug would stick out on the left, so it is moved until its edge is at 0.
  EXPECT_NEAR(rug->Left(), 0, 1e-3);
  EXPECT_LT(back->Position().z, rug->Position().z) << "pulled in, a rug stays under things";
}

TEST_F(Drops, SlantedWallsPartitionsAndDoorwaysPushThingsAway) {
  Enter("WalledRoom");
  // The sum comes to -8.95. Its last term is the small gap that things keep from a slanted edge,
  // found again in the test of the partition's foot.
  EXPECT_NEAR(Drop("holders/Cube", {2.5, -4})->Bottom(), -10 + 1 + 0.05, 1e-3);

  const auto pushed = Drop("holders/Cube", {7.8, -3});
  EXPECT_NEAR(pushed->Right(), 7.45, 1e-3);
  EXPECT_NEAR(pushed->Bottom(), -7.5, 1e-3);

  const auto chair = Drop("home/Chair", {16, -10});
  // The chair was let go around x 16 and has to end wholly to the left of 14, not halfway through.
  EXPECT_NEAR(chair->Right(), 14, 1e-3);
}

TEST_F(Drops, APartitionsSlantedFootKeepsThingsOnItsSide) {
  Enter("WalledRoom");
  // Halfway up the foot, which runs one unit back from the partition's right edge.
  const auto cube = Drop("holders/Cube", {24.8, -9});
  // Half a unit up, the edge has come back by 0.5 to x 25, and the gap of 0.05 leaves 24.95. The
  // height stays that of the drop, so the cube is only moved sideways.
  EXPECT_NEAR(cube->Right(), 25.5 - 0.5 - 0.05, 1e-3);
  EXPECT_NEAR(cube->Bottom(), -9, 1e-3);
}

TEST_F(Drops, WhatFallsOnAnUpperStoreyStaysThereAndInSight) {
  Enter("TallRoom");
  Drop("home/Table", {5, -9});
  // One storey is 11.52 high, so the floor line at -7.5 is repeated at -7.5 + 11.52 = 4.02.
  EXPECT_NEAR(Drop("holders/Cube", {5, 9})->Bottom(), 4.02, 1e-3);
  // Depth has to follow the height within a storey. Taken from the height in the whole room, it
  // would put the upper rug at another depth than the lower one.
  EXPECT_NEAR(Drop("home/RugRound", {12, 8})->Position().z,
              Drop("home/RugRound", {12, -3})->Position().z, 0.01);
}

TEST_F(Drops, OutdoorsPicturesHangOnlyOnBuildingsAndThePondStaysClear) {
  player.Room("FruitHome01");
  // The same picture falls at x 20, where there is no building behind it, and hangs at x 50, where
  // there is one.
  EXPECT_NEAR(Drop("home/PictureCat", {20, -2})->Bottom(), -7.5, 1e-3);
  EXPECT_EQ(Drop("home/PictureCat", {50, -4})->Position().y, -4);
  EXPECT_LT(Drop("home/Stool", {58, -11})->Right(), 56);
}

TEST_F(Drops, AThingWedgedBetweenPartitionsComesToRestAndLoads) {
  Enter("WalledRoom");
  const auto cube = Drop("holders/Cube", {8.8, -3});
  player.Wait(kRest);
  const Vector3 rest = cube->Position();
  player.Wait(5);
  // Compared exactly, as a thing pushed to and fro between two partitions would still differ by a
  // little after five more steps.
  EXPECT_EQ(cube->Position(), rest);
  EXPECT_LT(cube->Bottom(), -7.4);
  Return("WalledRoom");
  EXPECT_EQ(Inventory().size(), 1u);
}

TEST_F(Drops, APileGrowsAtItsTopAndOnlyWithItsOwnKind) {
  Enter();
  Drop("home/BookRed", {5, -10});
  Drop("home/BookBlue", {5.2, -9.9});
  const auto top = Drop("home/BookGreen", {4.8, -9.95});
  EXPECT_EQ(HolderOf(top), "BookBlue");
  // The books were dropped 0.2 to either side, and the pile lines them up with its lowest one at x
  // 5.
  EXPECT_FLOAT_EQ(top->Position().x, 5);
  // Let go again without being moved, the top book must find the book below it and not lose its
  // place in the pile.
  top->OnReleased();
  EXPECT_EQ(HolderOf(top), "BookBlue");
  EXPECT_EQ(HolderOf(Drop("home/BlockRed", {5, -9.9})), "");

  const auto before = Inventory();
  Return();
  EXPECT_EQ(Inventory(), before);
}

TEST_F(Drops, APileTakesAtItsTopOnlyWhatGoesOntoThatAndHasItAgainAfterALaunch) {
  Enter();
  Drop("home/BlockRoof", {5, -10});
  const auto shirt = Drop("characters/outfits/Kurta", {5, -9.6});
  ASSERT_EQ(HolderOf(shirt), "BlockRoof");
  // A strawberry goes onto blocks and not onto clothes, so the pile hands it on to no shirt.
  const auto strawberry = Drop("garden/crops/Strawberry", {5, -9.7});
  EXPECT_NE(HolderOf(strawberry), "Kurta");
  // Where the strawberry ends up is left open. What counts is that it is not on the shirt and that
  // a relaunch gives the same answer.
  const std::string holder = HolderOf(strawberry);
  Return();
  EXPECT_EQ(HolderOf(Thing("Strawberry")), holder);
  EXPECT_EQ(HolderOf(Thing("Kurta")), "BlockRoof");
}

TEST_F(Drops, APileNeverOutgrowsWhatTheRoomFileCanHold) {
  Enter();
  const auto bottom = Drop("holders/Garment", {5, -10});
  const auto original = engine::LoadAsset<IObject>("templates/holders/Garment");
  // Each thing on a pile is saved inside the record of the one below, so a pile this high would
  // nest deeper than the reader accepts. The pile has to refuse some of these.
  for (int i = 0; i < Json::kMaxDepth; ++i) {
    const auto next =
        engine::Instantiate(original, Vector3(15, -9, -45), engine::kNoRotation, Room()->GetNode());
    next->SetISystem(Room());
    // A refused garment belongs to nobody and would stay in the room as a loose thing, so it is
    // destroyed here.
    if (!bottom->OnHandleInteractee(next)) next->DestroySceneObject();
  }
  player.Wait(kRest);
  const auto before = Inventory();
  Return();
  // Keeps the limit from being met by a pile that simply takes very little.
  EXPECT_GT(before.size(), 30u);
  EXPECT_EQ(Inventory(), before);
}

TEST_F(Drops, AContainerShrinksWhatFitsAndTheRimStopsWhatDoesNot) {
  Enter();
  Drop("holders/Shrinker", {5, -11});
  const auto crate = Drop("holders/Crate", {5, -10.8});
  // A tap takes it out and puts it back before it has grown again.
  for (int taps = 0; taps < 2; ++taps) {
    // About 0.708. The check comes before the tap, so the second pass looks at the result of the
    // first tap, and the second tap is only checked after the relaunch below.
    EXPECT_NEAR(crate->LocalScale().x, 1 / 1.2 - 0.125, 1e-4) << taps;
    EXPECT_NEAR(crate->Bottom(), -11, 1e-3) << taps;
    player.Tap(crate);
    player.Wait(kRest);
  }
  Drop("home/Basket", {12, -11});
  const auto tooBig = Drop("holders/Crate", {12, -10.5});
  EXPECT_EQ(HolderOf(tooBig), "");
  // The basket stands at -11 and its rim is one unit higher, so the crate rests at -10.
  EXPECT_NEAR(tooBig->Bottom(), -10, 1e-3);

  Return();
  const auto shrunk = player.Find<IObject>("Shrinker/Crate");
  ASSERT_TRUE(shrunk);
  EXPECT_NEAR(shrunk->LocalScale().x, 1 / 1.2 - 0.125, 1e-4);
  Carry(shrunk, {17, -10});
  // Out of the container the crate must regain its full size exactly, even though it was loaded
  // while shrunk.
  EXPECT_EQ(shrunk->LocalScale(), Vector3(1));
}

TEST_F(Drops, ATakenSeatLetsTheNextThingRestOnIt) {
  Enter();
  const auto chair = Drop("home/Chair", {5, -10});
  const auto first = Drop("holders/Cube", {5, -8.5});
  const auto second = Drop("holders/Cube", {5.2, -8.4});
  EXPECT_EQ(HolderOf(first), "Chair/Seat");
  EXPECT_EQ(HolderOf(second), "");
  // The seat is 1.1 above the chair's origin, so -10 + 1.1 = -8.9. The second cube rests at that
  // height without being held, and in front of the chair.
  EXPECT_NEAR(second->Bottom(), -8.9, 1e-3);
  EXPECT_LT(second->Position().z, chair->Position().z);
}

TEST_F(Drops, AThingStaysOnABedThatIsLoadedAfterIt) {
  Enter();
  // Dropped before the bed, the cube is also loaded before it, when there is nothing yet to lie
  // on. The bed's surface is 1.2 above its origin, so the cube must still be at -8.5 + 1.2 = -7.3.
  const auto cube = Drop("holders/Cube", {12, -10});
  Drop("home/Bed", {5, -8.5});
  Carry(cube, {5, -6.8});
  Return();
  EXPECT_NEAR(player.Find<IObject>("Cube")->Bottom(), -7.3, 1e-3);
}

TEST_F(Drops, PartsThatSaveNothingDoNotShiftTheOthersRecords) {
  Enter();
  Drop("holders/Wagon", {8, -11});
  Drop("home/Teddy", {8, -10});
  Drop("home/Mug", {10.5, -10.2});
  const auto before = Inventory();
  // Pins both things to their parts before the relaunch. If a part without a record were counted
  // wrongly, they would come back on a neighbouring part.
  ASSERT_EQ(before.find("Teddy")->second, "Back");
  ASSERT_EQ(before.find("Mug")->second, "Tray");
  Return();
  EXPECT_EQ(Inventory(), before);
}

TEST_F(Drops, AMoveStartedOnArrivalCanStillBeStopped) {
  Enter();
  const auto cube = Drop("holders/Cube", {5, -10});
  // The second move begins inside the callback that ends the first. Its small step keeps it under
  // way when PlaceAt is called, and a move that was not stopped would pull the cube off x 3.
  cube->MoveTo({6, -10, -15}, LerpFunction::Slide().Then([](Ref<IObject> arrived) {
    arrived->MoveTo({15, -10, -15}, {.step = 0.01f});
  }));
  player.Wait(20);
  cube->PlaceAt({3, -10, -15});
  player.Wait(5);
  EXPECT_EQ(cube->Position().x, 3);
}

TEST_F(Drops, FurnitureMovesOnlyInBuildModeAndItsHoldersGoAlong) {
  Enter();
  const auto table = Drop("home/Table", {5, -8.5});
  const auto bed = Drop("home/Bed", {12, -8});
  const auto mug = Drop("home/Mug", {3.5, -6.8});
  player.Down(0, table);
  EXPECT_FALSE(table->IsDragged());
  player.Up(0);

  Room()->ToggleSystemHandler();
  EXPECT_EQ(Room()->GetSystemHandlerMode(), SystemHandlerMode::Creator);
  // The handler mode changes at once but play mode lasts a little longer. Furniture spawned in
  // between must already be movable, which the stool checks.
  EXPECT_TRUE(Room()->IsPlayMode());
  const auto late = player.Spawn("home/Stool", Target::World({17, -10}));
  EXPECT_FALSE(late->IsStatic());
  player.WaitUntil([] { return Room()->IsCreateMode(); });

  Carry(table, {5, -10.5});
  Carry(bed, {11, -10.5});
  EXPECT_NEAR(mug->Bottom(), table->Top(), 0.1);
  EXPECT_NEAR(Drop("holders/Cube", {6, -8.8})->Position().z, table->Position().z, 0.6);
  EXPECT_NEAR(Drop("holders/Cube", {11, -8.8})->Position().z, bed->Position().z, 0.6);
}

TEST_F(Drops, WhatIsOnItsWayOntoFurnitureGoesAlongWhenTheFurnitureIsCarriedOff) {
  struct Case {
    const char* piece;
    Vector2 pieceAt;
    Vector2 dropAt;
    const char* holder;
    float carriedBy;
  };
  const Case cases[] = {
      {"home/Table", {5, -9}, {4, -7.5}, "Table/Top", 4},
      {"home/Bookcase", {15, -8}, {15, -6.2}, "Bookcase/Middle", -3},
  };
  Enter();
  Room()->ToggleSystemHandler();
  player.WaitUntil([] { return Room()->IsCreateMode(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    const auto piece = Drop(c.piece, c.pieceAt);
    const Vector3 from = piece->Position();
    // The last argument cuts the wait to one step, so the cube is still on its way when the piece
    // is picked up.
    const auto cube = Drop("holders/Cube", c.dropAt, 1);
    // Lifted by its foot, away from the cube.
    const Vector2 grip{from.x, piece->TouchCollider()->Bounds().min.y + 0.3f};
    player.Down(0, Target::World(grip));
    // A held piece is raised above the finger by elevationOffset. Moving the finger down by as
    // much cancels that, so the piece ends up at its old height and only goes sideways.
    player.Move(0, Target::World(grip + Vector2(c.carriedBy, -piece->elevationOffset)), 10);
    player.Wait(kRest);
    player.Up(0);
    player.Wait(kRest);
    ASSERT_NEAR(piece->Position().x, from.x + c.carriedBy, 0.1);
    EXPECT_EQ(HolderOf(cube), c.holder);
    // The cube keeps its place relative to the piece. On a table at x 5, a cube dropped at 4 stays
    // 1 to the left after both have moved by 4.
    EXPECT_NEAR(cube->Position().x - piece->Position().x, c.dropAt.x - from.x, 0.01);
    EXPECT_NEAR(cube->Position().z, cube->Parent()->Position().z, 1);
  }
  const auto before = Inventory();
  Return();
  EXPECT_EQ(Inventory(), before);
}

TEST_F(Drops, WhatIsWiderThanAShelfStandsInItsMiddleAndIsStillThereAfterALaunch) {
  Enter();
  Room()->ToggleSystemHandler();
  player.WaitUntil([] { return Room()->IsCreateMode(); });
  Drop("household/kitchen/Fridge", {10, -9});
  const auto shelf = player.Find<IEShelf>("Fridge/Upper");
  const auto tv =
      engine::Instantiate(engine::LoadAsset<IObject>("templates/household/gadgets/Television"),
                          Vector3(10.05f, -5.5f, -45), engine::kNoRotation, Room()->GetNode());
  tv->SetISystem(Room());
  // Without this the test would pass with a television that fits, and show nothing.
  ASSERT_GT(tv->Width(), shelf->Width());
  // Handing it to the shelf directly leaves no doubt about which holder is asked, which a fall
  // past the fridge would.
  tv->ReleaseOnto(shelf);
  player.Wait(kRest);
  EXPECT_EQ(HolderOf(tv), "Fridge/Upper");
  EXPECT_NEAR(tv->Bounds().Center().x, shelf->Bounds().Center().x, 0.01);
  Return();
  EXPECT_EQ(HolderOf(Thing("Television")), "Fridge/Upper");
}

TEST_F(Drops, SmallFurnitureStaysOnItsTableAndCeilingFurnitureOnTheCeiling) {
  Enter("BareRoom", "createMode");
  Drop("home/Table", {5, -11});
  Drop("holders/SmallTable", {5, -9.3});
  Drop("home/Mug", {5, -7.5});
  const auto chandelier = Drop("holders/Chandelier", {14, -5});
  // Dropped at -5, it goes up to the ceiling at 0 and keeps only its x.
  EXPECT_EQ(chandelier->Position(), Vector3(14, 0, -22));
  const auto before = Inventory();
  ASSERT_EQ(before.find("SmallTable")->second, "Table/Top");
  ASSERT_EQ(before.find("Mug")->second, "SmallTable/Top");
  Return();
  EXPECT_EQ(Inventory(), before);
}

}  // namespace
}  // namespace zorpa
