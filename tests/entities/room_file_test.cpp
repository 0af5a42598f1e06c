/*
 * Checks that rooms survive being left, paused, closed in the middle of something or loaded from
 * damaged files. Some tests rearrange a room, reopen it and compare Inventory maps; others write a
 * file by hand through StorageManager and then enter the room that reads it. Enter opens the plain
 * test room, kept in test.json, and going there from the apartment is also how the tests leave it.
 * Return and ReturnToApartment relaunch first, so what they find can only have come from storage.
 */
#include "app/game_manager.h"
#include "engine/core/random.h"
#include "entities/scrolling_object.h"
#include "support/room_test.h"

namespace zorpa {
namespace {

class RoomFile : public RoomTest {
 protected:
  static constexpr const char* kApartmentFile = "premade_rooms/Apartment/Apartment01.json";

  // Takes the guid from the template itself, so the record names a real thing. The position is
  // passed through as it is, which lets callers put in broken values.
  static Json Record(const std::string& name, Json position) {
    const auto original = engine::LoadAsset<IEntity>("templates/" + name);
    return Json::Object({{"guid", original->PrefabGuid()}, {"pos", position}});
  }

  void LookAt(float x) {
    Room()->scrollingListner->ChangeCameraPosition(x);
    player.Wait(2);
  }

  void ReturnToApartment() {
    player.Relaunch();
    player.Room("Apartment01");
  }
};

TEST_F(RoomFile, TheApartmentOpensWithEachThingWhereItIsListed) {
  player.Room("Apartment01");
  const std::pair<const char*, const char*> places[] = {{"Cake", "Table/Top"},
                                                        {"Fishbowl", "Bookcase/Middle"},
                                                        {"Flower", "Basket"},
                                                        {"BookYellow", "BookBlue"},
                                                        {"Teapot", "Counter/Top"},
                                                        {"SeedPot", "DiningWindow/Sill"},
                                                        {"Cushion", ""}};
  // The cushion's empty holder means that it lies free.
  for (const auto& [thing, holder] : places) EXPECT_EQ(HolderOf(Thing(thing)), holder);
  EXPECT_NEAR(Thing("Bunny")->Bottom(), Thing("BedPink")->Position().y + 1.2, 0.01);
}

TEST_F(RoomFile, LeavingAndClosingMidDragLoseAndDoubleNothing) {
  player.Room("Apartment01");
  Carry(Thing("Mug"), {6.2, -4.6});
  // The mug has left its shipped place, so the comparisons below can only hold if the saved
  // arrangement is read back.
  ASSERT_EQ(HolderOf(Thing("Mug")), "Window/Sill");
  const auto arranged = Inventory();
  LookAt(15);
  Enter();
  player.Room("Apartment01");
  EXPECT_EQ(Inventory(), arranged);
  EXPECT_FLOAT_EQ(Room()->CameraPosition().x, 15);

  // The finger is never lifted. Closing the game has to act as a release, which sets the teddy on
  // the shelf beneath it.
  player.Down(0, Thing("Teddy"));
  player.Move(0, Target::World({14.2, -3}), 10);
  player.Wait(kRest);
  ReturnToApartment();
  auto expected = arranged;
  expected.find("Teddy")->second = "Shelf/Top";
  EXPECT_EQ(Inventory(), expected);
}

TEST_F(RoomFile, ACombinationTakesItsPartnersPlaceOnTheHolder) {
  player.Room("Apartment01");
  const Vector2 vase = Thing("Vase")->Position();
  player.Down(0, Thing("Flower"));
  player.Move(0, Target::World(vase), 10);
  player.Wait(kRest);
  player.Up(0);
  // Closed while the two are still hopping away.
  ReturnToApartment();
  const auto things = Inventory();
  // The partners are still moving at this point but already used up. Saving them as well would
  // leave three things where there should be one.
  EXPECT_EQ(things.count("Vase") + things.count("Flower"), 0u);
  ASSERT_EQ(things.count("VaseWithFlower"), 1u);
  EXPECT_EQ(HolderOf(Thing("VaseWithFlower")), "CoffeeTable/Top");
}

TEST_F(RoomFile, MergedThingsGiveUpTheirHolderToTheResultForGood) {
  Enter();
  Drop("home/Chair", {5, -10});
  Drop("home/SeedPot", {5, -8.6});
  Carry(Drop("home/WateringCan", {12, -10}), {5, -8.5});
  EXPECT_EQ(HolderOf(Thing("Sunflower")), "Chair/Seat");
  Return();
  const auto things = Inventory();
  // The pot and the can must not come back beside what they were merged into.
  EXPECT_EQ(things.count("SeedPot") + things.count("WateringCan"), 0u);
  EXPECT_EQ(things.count("Sunflower"), 1u);
}

TEST_F(RoomFile, WhatAMergeMakesLooseComesBackWhereItWasMade) {
  Enter();
  // Against the wall, with a pot standing before it where a drop would sit the pot on the seat.
  const Ref<IObject> chair = Drop("home/Chair", {5, -6});
  const Ref<IObject> pot = Drop("home/SeedPot", {12, -10});
  // PlaceAt sets the pot down without looking for a holder, so it stays loose in front of the
  // chair.
  pot->PlaceAt(chair->Position() + Vector3{0.18f, 0.3f, -0.25f});
  Carry(Drop("home/WateringCan", {16, -10}), Vector2(pot->Position()) + Vector2{0, 0.1f});
  const Ref<IObject> made = Thing("Sunflower");
  ASSERT_TRUE(made);
  const Vector3 place = made->Position();
  Return();
  // Finding a holder anew while loading would seat the sunflower on the chair, so a thing saved as
  // free has to come back to its own place.
  EXPECT_EQ(HolderOf(Thing("Sunflower")), "");
  EXPECT_LT(glm::distance(Thing("Sunflower")->Position(), place), 0.01f);
}

TEST_F(RoomFile, APauseWhileLoadingWritesNothing) {
  player.Room("Apartment01");
  const auto whole = Inventory();
  Enter();
  const auto saved = StorageManager::ReadNow(kApartmentFile);
  GameManager::LoadScene("Apartment01",
                         PremadeRoomConfig(IslandNames::Apartment01, ThemeNames::Apartment));
  // Stops as soon as the sofa is there, when the rest of the room may still be loading. Saving now
  // would replace the full file with part of a room.
  player.WaitUntil([&] { return static_cast<bool>(Thing("Sofa")); });
  player.Pause();
  EXPECT_EQ(StorageManager::ReadNow(kApartmentFile), saved);
  ReturnToApartment();
  EXPECT_EQ(Inventory(), whole);
}

TEST_F(RoomFile, APauseWritesTheCharacterStoreWithTheRoom) {
  Enter();
  // Makes sure that the pause below is what writes the file.
  ASSERT_FALSE(StorageManager::ReadNow("SystemTabs.json"));
  player.Pause();
  EXPECT_TRUE(StorageManager::ReadNow("SystemTabs.json"));
  EXPECT_TRUE(StorageManager::ReadJson("test.json").Has("SceneItems"));
}

TEST_F(RoomFile, ARoomWithoutAnIdIsNeverSaved) {
  player.Open("BareRoom", Json::Object({{"playMode", true}}));
  player.Pause();
  Enter();
  // File names are the scene id with .json added, so saving without an id would leave a file of
  // just that name.
  EXPECT_FALSE(StorageManager::IsFileExist(".json"));
}

TEST_F(RoomFile, AnUnreadableFileGivesTheShippedRoom) {
  player.Room("Apartment01");
  const auto shipped = Inventory();
  Enter();
  // Cut off in the middle of a key, the text cannot be parsed, and the room must open as shipped
  // and not empty.
  StorageManager::Write(kApartmentFile, R"({"items":[{"gu)");
  player.Room("Apartment01");
  EXPECT_EQ(Inventory(), shipped);
}

TEST_F(RoomFile, ABadRecordCostsOnlyItself) {
  player.Boot();
  Json turned = Record("home/Apple", Vector3(8, -9, 0));
  // Four zeros are no rotation, as a quaternion of length zero cannot be normalised.
  turned.Set("rot", Json::Array({0, 0, 0, 0}));
  // The good mug comes last, so it is only there if none of the records before it ended the
  // loading. 3e38 is close to the largest float, and sums with it can overflow.
  const Json items = Json::Array({7, Json::Object({{"guid", "gone"}}),
                                  Record("home/Cake", Vector3(3e38, -3e38, 0)),
                                  Record("home/Teddy", Json::Array({"nan", nullptr})), turned,
                                  Record("home/Mug", Vector3(5, -9, 0))});
  StorageManager::Write("test.json", Json::Object({{"items", items}}).Dump());
  Enter();
  player.Wait(kRest);
  EXPECT_EQ(Vector2(Thing("Mug")->Position()), Vector2(5, -9));
  EXPECT_EQ(Thing("Apple")->LocalRotation(), engine::kNoRotation);
  EXPECT_TRUE(
      Room()->GetComponent<engine::BoxCollider>()->Bounds().Overlaps(Thing("Teddy")->Bounds()));
}

TEST_F(RoomFile, WhatASaveLeavesOutOfReachIsSetDownInTheRoomWithWhatItHolds) {
  // Goes too far along each axis, alone and together, and ends with numbers given as strings.
  const Json places[] = {Vector3(999, -9, -10),
                         Vector3(999, 999, 999),
                         Vector3(-999, -999, -999),
                         Vector3(10, 999, -10),
                         Vector3(10, -9, 999),
                         Vector3(10, -9, -999),
                         Json::Array({"999", "-9", "-10"})};
  player.Boot();
  for (const Json& place : places) {
    player.Relaunch();
    Json mug = Record("home/Mug", place);
    // The mug and the blue book sit inside the records of their holders, so they have to be
    // brought back together with them.
    Json basket =
        Record("home/Basket", place).Set("children", Json::Array({mug.Set("scale", Vector3(1))}));
    Json pile = Record("home/BookRed", place).Set("stacked child", Record("home/BookBlue", place));
    const Json items =
        Json::Array({Record("home/Sofa", place), basket, pile, Record("home/Teddy", place)});
    StorageManager::Write("test.json", Json::Object({{"items", items}}).Dump());
    Enter();
    player.Wait(kRest);
    const Rect room = Room()->GetComponent<engine::BoxCollider>()->Bounds();
    for (const char* name : {"Sofa", "Basket", "Mug", "BookRed", "BookBlue", "Teddy"}) {
      const Ref<IObject> thing = Thing(name);
      ASSERT_TRUE(thing) << name;
      EXPECT_TRUE(room.Overlaps(thing->Bounds())) << name << " " << place.Dump();
      // Between the camera and the back of the room, since a thing behind the camera would be
      // inside the room's bounds and still out of sight.
      EXPECT_GT(thing->Position().z, InteractiveSystem::kCameraZ) << name << " " << place.Dump();
      EXPECT_LT(thing->Position().z, 0) << name << " " << place.Dump();
    }
    EXPECT_EQ(HolderOf(Thing("Mug")), "Basket") << place.Dump();
  }
}

TEST_F(RoomFile, WhatIsDestroyedMeanwhileStopsNeitherTheLoadNorTheSave) {
  Enter();
  Drop("home/Mug", {5, -10});
  Drop("home/Teddy", {9, -10});
  player.Room("Apartment01");
  // Destroys the node directly while the room is about to be left, so the save has to cope with a
  // window that is gone.
  engine::Destroy(Thing("DiningWindow")->GetNode());
  GameManager::LoadScene("BareRoom", Json::Object({{"sceneId", "test"}, {"playMode", true}}));
  // The mug is there but the room has not settled, so destroying it hits the load halfway. Only
  // the teddy remains to be counted.
  player.WaitUntil([] { return !Thing("Sofa") && Thing("Mug"); });
  Thing("Mug")->DestroySceneObject();
  player.Settle();
  EXPECT_EQ(Inventory().size(), 1u);
  EXPECT_TRUE(StorageManager::ReadJson(kApartmentFile)["SceneItems"].Has("Counter"));
}

TEST_F(RoomFile, ThingsThrownAboutAtRandomAreAllThereTomorrow) {
  using engine::Random::Range;
  Enter();
  float x = 0;
  for (const char* piece : {"Bookcase", "Table", "Sofa", "Bed"}) {
    Drop(std::string("home/") + piece, {x += 4.4f, -8.5});
  }
  Drop("home/Shelf", {10, -4});
  std::vector<Ref<IObject>> things;
  for (const char* thing : {"Basket", "ToyBox", "BookRed", "BookBlue", "BookGreen", "Teddy", "Mug",
                            "Apple", "Plant", "PictureCat", "BlockRed", "BlockBlue"}) {
    things.push_back(Drop(std::string("home/") + thing, {Range(2.f, 18.f), -11}));
  }
  const std::size_t count = Inventory().size();
  for (int turn = 0; turn < 200; ++turn) {
    const Vector2 grip = engine::Random::Pick(things)->Bounds().Center();
    // Kept inside the first view, as a finger cannot touch what is off the screen.
    player.Down(0, Target::World(glm::clamp(grip, {0.1, -11.4}, {20.3, -0.1})));
    player.Move(0, Target::World({Range(3.f, 17.5f), Range(-11.4f, -1.f)}), 3);
    // Between 0 and 25 steps, so some things are let go while they still trail the finger.
    player.Wait(Range(0, 25));
    player.Up(0);
    // A finger that met no movable thing may have panned the room, so the camera is put back for
    // the next turn.
    LookAt(0);
  }
  player.Wait(kRest);
  const auto before = Inventory();
  Return();
  const auto after = Inventory();
  ASSERT_EQ(after.size(), count);
  // A free thing may be taken by a holder that has since been put over it.
  for (const auto& [thing, holder] : before) {
    if (!holder.empty()) EXPECT_EQ(after.find(thing)->second, holder) << thing;
  }
}

TEST_F(RoomFile, FurnitureSavedInMidFallLandsAtTheNextVisit) {
  Enter("BareRoom", "createMode");
  player.Spawn("home/Sofa", Target::World({8, -3.5f}));
  // No wait comes before this, so the sofa is saved while it falls, and the next visit has to
  // finish the fall.
  Return();
  player.Wait(kRest);
  EXPECT_NEAR(player.Find<IObject>("Room/Sofa")->Bottom(), -7.5f, 0.01);
}

TEST_F(RoomFile, WhatLiesOnAHolderWithoutARecordGoesBackToItAndNotToWhatStandsBeforeIt) {
  Enter();
  Drop("studio/gifts/PackingTable", {8, -8});
  Drop("household/bathroom/Bath", {8, -8});
  // The bath stands at the same spot in front of the table. If the box were dropped anew on
  // loading, the bath could catch it.
  ASSERT_EQ(HolderOf(Drop("studio/gifts/RedBox", {8, -5.5})), "PackingTable/WrappingPaper");
  Return();
  EXPECT_EQ(HolderOf(Thing("RedBox")), "PackingTable/WrappingPaper");
}

TEST_F(RoomFile, AFullSharedRoomIsReadyToPlayWithinTwoAndAHalfSecondsOfFrames) {
  // As many things as a sharing host's reply may hold, none of them at rest, so that each is also
  // dropped once more: the most work that entering a room can take.
  constexpr int kThings = 500;
  // Multiplied before it is divided, as 5 / 2 alone would be cut to 2.
  constexpr std::int64_t kFrames = engine::Time::kStepsPerSecond * 5 / 2;
  player.Open("ThemeSelectionScene");
  Json items = Json::Array();
  for (int i = 0; i < kThings; ++i) {
    // Spreads the teddies over 19 columns and 3 rows. Number 40 gets x 1 + 2 = 3 and y -10.5 + 2 =
    // -8.5.
    items.Push(Record("home/Teddy", Vector3(1 + i % 19, -10.5f + (i / 19) % 3, 0)));
  }
  StorageManager::Write("test.json", Json::Object({{"items", items}}).Dump());
  const std::int64_t tapped = engine::Time::Frame();
  Enter();
  EXPECT_LE(engine::Time::Frame() - tapped, kFrames);
  // The time limit must not be met by leaving things out.
  EXPECT_EQ(Inventory().size(), std::size_t{kThings});
}

}  // namespace
}  // namespace zorpa
