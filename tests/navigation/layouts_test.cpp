// The island, the street and the town, and the doors and the portal of the street's hall.

#include "app/screen_manager.h"
#include "app/storage.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "navigation/island_selection.h"
#include "navigation/room_links.h"
#include "palettes/palette_object.h"
#include "support/character_test.h"
#include "support/journey.h"

namespace zorpa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kIndex = "building.json";
constexpr const char* kIsland = "LevelSelectionScene";
constexpr const char* kStreet = "SelectionScreen";
constexpr const char* kTown = "TownHandlerSelection";

// Looked up afresh on each call, since a switch of scene brings another room and a kept reference
// would not follow.
Ref<InteractiveSystem> Room() { return engine::FindComponent<InteractiveSystem>(); }
Json Index() { return StorageManager::ReadJson(kIndex); }

class Layouts : public Journey {
 protected:
  explicit Layouts(PlayerOptions options = {}) : Journey(std::move(options)) {}

  void TearDown() override { EXPECT_EQ(engine::TakeReportedErrors(), std::vector<std::string>{}); }

  /// As the home screen's play button would.
  void Open(const std::string& scene) {
    player.Open(scene, Json::Object({{"nextSceneType", "SCENE_SELECTION"}, {"sceneId", scene}}));
  }
  // Waits out the popup or the switch of scene that the tap sets off. Tests that act in the middle
  // of one use player.Tap instead.
  void Tap(const Target& target) {
    player.Tap(target);
    player.Wait(kSecond);
    player.Settle();
  }
  void Back() {
    player.Back();
    player.Settle();
  }
  void ScrollTo(std::string_view name) {
    Room()->ScrollingListner()->ChangeCameraPosition(player.Find(name)->Position().x);
    player.Wait(2);
  }
  // The choices of the popup in front, so one must be open. Called again after a tap, it gives
  // those of the next popup.
  static std::vector<Ref<SceneSelectionBtn>> Choices() {
    return ScreenManager::CurrentScreen()->GetComponentsInChildren<SceneSelectionBtn>();
  }
  static int Things() { return Room()->ExportJSON()["items"].Items().size(); }
  std::string Picture(std::string_view plot) const {
    return player.Find<engine::SpriteRenderer>(plot)->GetSprite()->Name();
  }
  std::string Events() const {
    return engine::ReadFile(player.DataFolder() / "analytics.jsonl").value_or("");
  }
};

TEST_F(Layouts, ARoomMadeOnTheIslandIsFoundAgainThereAndInTheThemeList) {
  StorageManager::Write(kIndex, R"({"Plot1":{"scene":"Candy01"}})");
  Open(kIsland);
  Tap("Island/Apartment");
  ASSERT_EQ(Choices().size(), 9u);
  Tap(Choices().front());
  EXPECT_EQ(Room()->sceneId, "premade_rooms/Apartment/Apartment01");
  Back();

  Tap("Island/Apartment");
  // The first tap takes the last choice, a new room, and the second takes the last background in
  // the popup that follows.
  Tap(Choices().back());
  Tap(Choices().back());
  EXPECT_EQ(SceneName(), "Apartment04");
  player.Spawn("templates/home/Teddy", Target(640, 600));
  Back();

  player.Relaunch();
  Open(kIsland);
  Tap("Island/Apartment");
  // The room just made turns the nine choices into ten and stands third among them.
  ASSERT_EQ(Choices().size(), 10u);
  Tap(Choices()[2]);
  EXPECT_EQ(Room()->sceneId, "custom_rooms/Apartment/Apartment_v1");
  EXPECT_EQ(Things(), 1);
  // A theme with no rooms of its own holds an empty list, and the town's entry in the same file is
  // untouched.
  EXPECT_EQ(Index()["Pirate"].Dump(), "[]");
  EXPECT_EQ(Index()["Plot1"].Dump(), R"({"scene":"Candy01"})");

  Open("ThemeSelectionScene");
  player.Wait(kSecond);
  Tap(Slots()[2]);
  EXPECT_EQ(Room()->sceneId, "custom_rooms/Apartment/Apartment_v1");
}

TEST_F(Layouts, TheTownRemembersItsBuildingsAndKeepsBuiltRoomsApartFromReadyMadeOnes) {
  // Written without spaces because the test later compares it with the text that Dump() gives. No
  // building has the scene Gone, so Plot2 must offer its choices as a blank plot does.
  const std::string themeRooms = R"([{"sceneName":"Candy03","sceneId":"custom_rooms/Candy/x"}])";
  StorageManager::Write(kIndex, R"({"Plot2":{"scene":"Gone"},"Candy":)" + themeRooms + "}");
  Open("TownLanding");
  Tap("Build/Card");
  Tap("Plot2");
  ASSERT_EQ(Choices().size(), 9u);
  // A building that stands somewhere is no longer offered: nine choices for Plot2, eight for
  // TopPlot3, and later seven for Plot1. The first choice is thus the apartment for one plot and
  // the cafe for the next.
  Tap(Choices()[0]);
  Tap("TopPlot3");
  ASSERT_EQ(Choices().size(), 8u);
  Tap(Choices()[0]);
  EXPECT_NEAR(player.Find<IObject>("TopPlot3")->Height(), 2, 0.01);

  // The same plot leads to two separate rooms. Entered from Build, it opens
  // custom_rooms/Apartment01, empty until the teddy is put there; entered from Play, it opens
  // premade_rooms/Apartment01 with its furniture.
  Tap("Plot2");
  EXPECT_EQ(Room()->sceneId, "custom_rooms/Apartment01");
  EXPECT_EQ(Things(), 0);
  player.Spawn("templates/home/Teddy", Target(640, 600));
  Back();

  player.Relaunch();
  Open("TownLanding");
  Tap("Play/Card");
  EXPECT_THAT((std::array{Picture("Plot1"), Picture("Plot2"), Picture("TopPlot3")}),
              ElementsAre("blank_plot", "apartment", "cafe"));
  Tap("Plot1");
  EXPECT_EQ(Choices().size(), 7u);
  Back();
  Tap("Plot2");
  EXPECT_EQ(Room()->sceneId, "premade_rooms/Apartment01");
  EXPECT_GT(Things(), 10);
  Back();
  Back();
  Tap("Build/Card");
  Tap("Plot2");
  EXPECT_EQ(Things(), 1);
  EXPECT_EQ(Index()["Candy"].Dump(), themeRooms);
  EXPECT_EQ(Index()["Plot2"].Dump(), R"({"scene":"Apartment01"})");
}

TEST_F(Layouts, TheBusKeepsTheSaveSlotAndSoDoTheHallsDoors) {
  Open("TownLanding");
  Tap("Build/Card");
  // Build stands for the child's own rooms, and that choice has to travel along by bus, street and
  // door: the events end in _CR and the cafe lies in custom_rooms. Back then leads to the street,
  // past the hall.
  Tap("BusToStreet");
  EXPECT_THAT(Events(), HasSubstr(R"("Category_Name":"SelectionScreen_CR")"));
  Tap("Street/Hall");
  EXPECT_THAT(Events(), HasSubstr(R"("Scene_Name":"PinkHome02_CR")"));
  Tap("CafeDoor");
  EXPECT_EQ(Room()->sceneId, "custom_rooms/Apartment02");
  Back();
  EXPECT_EQ(SceneName(), kStreet);
  Back();
  EXPECT_EQ(SceneName(), "HomeScreen");
}

TEST_F(Layouts, EveryHouseOfTheStreetOpensAFurnishedRoomAndTheBoatSailsToTheIsland) {
  Open(kStreet);
  for (const std::string house : {"Apartment", "Cafe", "Hall", "Candy", "Unicorn", "PinkHome",
                                  "FruitHome", "IcePrincess", "HauntedHouse", "Pirate"}) {
    ScrollTo("Street/" + house);
    Tap("Street/" + house);
    EXPECT_EQ(Room()->sceneId, "premade_rooms/" + SceneName()) << house;
    EXPECT_GT(Things(), 5) << house;
    Back();
  }
  Tap("BoatToIsland");
  EXPECT_EQ(SceneName(), kIsland);
}

TEST_F(Layouts, ADoorKeepsTheRoomsSuffixAndIsDeafDuringASwitch) {
  player.Open("PinkHome02", RoomConfig(IslandNames::PinkHome02, ThemeNames::PinkHome,
                                       TownType::CustomTown, "custom_rooms/PinkHome02_v7"));
  // No waiting after the tap, so the switch is under way when the second door is called. Had that
  // door answered, its own room would be on top of the history instead of Apartment01. The suffix
  // goes over from PinkHome02_v7 to Apartment01_v7.
  player.Tap("HomeDoor");
  player.Find<LoadSceneOnTap>("CafeDoor")->OnTap({}, 0);
  player.Settle();
  EXPECT_EQ(Room()->sceneId, "custom_rooms/Apartment01_v7");
  EXPECT_EQ(GameManager::Instance()->History().Count(), 3);
  EXPECT_EQ(GameManager::Instance()->History().Peek().sceneName, "Apartment01");
}

TEST_F(Layouts, TheNoticesCloseWithoutOpeningTheHouseBehindThemEvenWhileOpening) {
  Open(kStreet);
  const Ref<Node> sheet = player.Find("Notices/Sheet");
  player.Tap("NoticeBoard");
  // After five steps the sheet is still opening. The tap falls on the apartment behind it and must
  // only close the notices: scale 0 is closed, 1 is fully open.
  player.Wait(5);
  player.Tap(Target::World(player.Find("Street/Apartment")->Position() + Vector3{-1, 1, 0}));
  player.Wait(2 * kSecond);
  EXPECT_EQ(SceneName(), kStreet);
  EXPECT_EQ(sheet->LocalScale().x, 0);
  EXPECT_FALSE(Shows("Backdrop"));

  Tap("NoticeBoard");
  Tap("Tips");
  EXPECT_EQ(sheet->LocalScale().x, 1);
  EXPECT_EQ(player.Find<engine::UiImage>("Tips/Picture")->GetSprite()->Name(), "hall");
  Tap("PosterTab");
  EXPECT_FALSE(Shows("Tips"));
  // Holding the finger down enlarges the poster to a width of 500, and lifting it opens the
  // poster's room.
  player.Down(0, "Poster");
  player.Wait(kSecond);
  EXPECT_EQ(player.Find<engine::RectTransform>("Poster")->Size().x, 500);
  player.Up(0);
  ArriveAt("Unicorn02");
  EXPECT_EQ(Room()->sceneId, "premade_rooms/Unicorn02");
}

TEST_F(Layouts, EachLeadsToTheCharacterCreator) {
  for (const auto& [scene, button] : {std::pair{kIsland, "CreatorButton"},
                                      {kStreet, "CreatorButton"},
                                      {kTown, "CreatorButton"},
                                      {"TownLanding", "Characters/Card"}}) {
    Open(scene);
    Tap(button);
    EXPECT_EQ(SceneName(), "CharacterCreator") << scene;
  }
}

TEST_F(Layouts, NoPopupIsLeftOverTheNextScene) {
  for (const auto& [scene, house] : {std::pair{kIsland, "Island/Candy"}, {kTown, "Plot2"}}) {
    Open(scene);
    // The finger is still on the house when Back is pressed, so its lift falls into the switch to
    // the home screen and must open nothing.
    player.Down(0, house);
    player.Back();
    player.Up(0);
    ArriveAt("HomeScreen");
    EXPECT_FALSE(ScreenManager::CurrentScreen()) << scene;
  }

  Open(kTown);
  // Here the popup is already open when the second finger lifts from the bus, so the departure
  // itself has to close it.
  player.Down(1, "BusToStreet");
  player.Tap("Plot2");
  ASSERT_TRUE(ScreenManager::CurrentScreen());
  player.Up(1);
  ArriveAt(kStreet);
  EXPECT_FALSE(ScreenManager::CurrentScreen());
}

TEST_F(Layouts, EachPopupClosesByItsCross) {
  for (const auto& [scene, house] : {std::pair{kIsland, "Island/Candy"}, {kTown, "Plot2"}}) {
    Open(scene);
    Tap(house);
    ASSERT_TRUE(ScreenManager::CurrentScreen()) << scene;
    Tap("Panel/Close");
    EXPECT_FALSE(ScreenManager::CurrentScreen()) << scene;
    EXPECT_EQ(SceneName(), scene);
  }
}

class TutorialLayouts : public Layouts {
 protected:
  TutorialLayouts() : Layouts({.returning = false}) {}
};

TEST_F(TutorialLayouts, TheIslandOffersOneWayToARoomThatIsNotRecorded) {
  Open(kIsland);
  EXPECT_FALSE(Shows("CreatorButton"));
  engine::FindComponent<IslandSelectionScreen>()->SetSceneActiveForTutorial();
  Tap("Island/Candy");
  EXPECT_FALSE(ScreenManager::CurrentScreen());
  Tap("Island/FruitHome");
  EXPECT_FALSE(Shows("Panel/Close")) << "the tutorial has but one way on";
  // Back must leave the popup open both times, and the single choice leads on: first the new room,
  // then its background.
  for (const char* choice : {"the new room", "its background"}) {
    Back();
    ASSERT_EQ(Choices().size(), 1u) << choice;
    Tap(Choices().front());
  }
  EXPECT_EQ(Room()->sceneId, "Larkwick_Tutorial");
  EXPECT_EQ(Index()["FruitHome"].Dump(), "[]");
}

TEST_F(TutorialLayouts, TheTownOffersOneBuildingThatIsNotRecorded) {
  Open(kTown);
  Tap("Plot2");
  EXPECT_FALSE(Shows("Panel/Close"));
  Back();
  ASSERT_EQ(Choices().size(), 1u);
  Tap(Choices().front());
  EXPECT_NE(Picture("Plot2"), "blank_plot");
  EXPECT_FALSE(Index().Has("Plot2"));
}

using PortalTest = CharacterTest;

TEST_F(PortalTest, SendsWhoeverStandsInItToTheRoomBehindAndKeepsWhatLiesOnItsStep) {
  const auto enterHall = [&] {
    player.Open("PinkHome02", RoomConfig(IslandNames::PinkHome02, ThemeNames::PinkHome,
                                         TownType::PremadeTown, "hall"));
    Room()->ScrollingListner()->ChangeCameraPosition(20);
    player.Wait(kRest);
  };
  const auto travel = [&] {
    Tap("PortalButton");
    player.Settle();
    player.Wait(kRest);
    ASSERT_EQ(Room()->sceneId, "premade_rooms/Unicorn02");
  };
  enterHall();
  Put("templates/home/Mug", 21.6f, -7);
  // Both stand within the portal, which makes them its children; the mug lies on its step and is
  // to stay behind.
  const Ref<CharacterBehaviour> travellers[] = {MoveIn("Men", "Leo", {19.6f, -7.6f}),
                                                MoveIn("Women", "Mei", {21, -7.6f})};
  for (const auto& traveller : travellers)
    ASSERT_TRUE(traveller->GetNode()->IsChildOf(player.Find("Portal")));
  const std::string guid = travellers[0]->PreferredGuid();

  travel();
  // Arrived means three things: the character is in the new room, belongs to its system, and
  // stands where the camera shows it.
  const auto arrived = [&](const char* name) {
    const auto character = player.Find<CharacterBehaviour>(std::string("Room/") + name);
    return character && character->ISystem() == Room() &&
           Room()->Camera()->View().Contains(Vector2{character->Position()});
  };
  EXPECT_TRUE(arrived("Leo") && arrived("Mei"));
  EXPECT_GT(std::abs(player.Find<IObject>("Room/Leo")->Position().x -
                     player.Find<IObject>("Room/Mei")->Position().x),
            1)
      << "side by side";

  player.Back();
  player.Settle();
  EXPECT_TRUE(player.Find("Portal/Step/Mug"));
  EXPECT_FALSE(player.Find("Room/Leo"));
  // The saved tabs must agree: Leo's guid is listed under the room behind the portal, and nobody
  // is left under the portal itself.
  const Json tabs = StorageManager::ReadJson("SystemTabs.json");
  EXPECT_TRUE(tabs["premade_rooms/Unicorn02"]["characters"].Has(guid));
  EXPECT_EQ(tabs["Portal"]["characters"].Size(), 0);

  player.Relaunch();
  // Nobody is put into the portal this time, so Leo can only come from the saved room.
  enterHall();
  travel();
  EXPECT_TRUE(arrived("Leo")) << "still there on the next visit";
}

}  // namespace
}  // namespace zorpa
