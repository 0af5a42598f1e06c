/*
 * Plays through the launch, the home screen and the list of themes as a child would, and checks
 * the screens, the saved files and the sound setting that result. The tests of the theme list
 * mostly write a room index to the store first, open the list, build a room through its popup and
 * read the index back. A relaunch within a test shows what outlasts the running game, so whatever
 * is checked after it must come from stored data.
 */
#include "support/journey.h"

#include "app/screen_manager.h"
#include "app/storage.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "entities/interactive_system.h"
#include "entities/object.h"
#include "navigation/selection_popups.h"

namespace zorpa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kIndex = "building.json";

// Makes an index entry for a built room. The circle's guid serves as its icon, so a valid entry
// shows up in Pictures() as circle and not as a nameless thumbnail.
Json Record(const std::string& id, const std::string& scene = "Apartment03") {
  return Json::Object({{"sceneName", scene},
                       {"sceneId", id},
                       {"iconGuid", engine::LoadAsset<engine::Sprite>("art/ui/circle")->Guid()}});
}
// Numbered(2) gives the id custom_rooms/Apartment/Apartment_v2, the pattern that the game follows
// for the rooms it numbers itself.
Json Numbered(int number) {
  return Record(fmt::format("custom_rooms/Apartment/Apartment_v{}", number));
}

class ThemeList : public Journey {
 protected:
  void OpenWith(const std::string& index) {
    StorageManager::Write(kIndex, index);
    SkipToHome();
    PressPlay();
  }
  // The last slot of the row offers a new room, and tapping it opens the popup of backgrounds. The
  // one at index `background`, counted from 0, is tapped, and the switch to the new room is over
  // on return.
  void BuildOn(int background) {
    player.Tap(Slots().back());
    player.Wait(kSecond);
    player.Tap(ScreenManager::CurrentScreen()->GetComponentsInChildren<SceneSelectionBtn>().at(
        background));
    player.Settle();
  }
  static std::string RoomId() { return engine::FindComponent<InteractiveSystem>()->sceneId; }

  /// The names of a row's pictures; a thumbnail from the store has none.
  static std::vector<std::string> Pictures(ThemeNames theme = ThemeNames::Apartment) {
    std::vector<std::string> names;
    for (const auto& slot : Slots(theme)) names.push_back(slot->iconImage->GetSprite()->Name());
    return names;
  }
};

TEST_F(Journey, TheIntroPlaysToItsEndAndLeavesNothingBehindTheHomeScreen) {
  player.Boot();
  WaitFor("Skip");
  player.Wait(3 * kSecond);
  EXPECT_EQ(SceneName(), "Intro");
  EXPECT_FALSE(player.Find("Splash"));
  ArriveAt("HomeScreen");
  EXPECT_EQ(GameManager::Instance()->History().Count(), 1);
}

TEST_F(Journey, TheIntroWaitsForTheUpdateQuestionAndTheTidyingAfterIt) {
  // The stored value and the old files set up the question at launch. Keep must leave old_a.json
  // in place, and the next launch asks again, so that Erase can be tried too.
  engine::Preferences::SetString("reset_key", "v16");
  StorageManager::Write("old_a.json", "{}");
  StorageManager::Write("old_b.json", "{}");
  player.Boot();
  WaitFor("Skip");
  player.Tap("Skip");
  player.Wait(30 * kSecond);
  EXPECT_EQ(SceneName(), "Intro");
  EXPECT_TRUE(Shows("Question")) << "an unanswered question";
  EXPECT_FALSE(Shows("Skip")) << "a skip that was used";
  player.Tap("Question/Keep");
  ArriveAt("HomeScreen");
  EXPECT_TRUE(StorageManager::IsFileExist("old_a.json"));

  player.Relaunch();
  WaitFor("Question");
  player.Tap("Question/Erase");
  const float erased = engine::Time::Now();
  // Looks half a second before the tenth that the intro is still held, though its video is over.
  // The home screen may come only 10 seconds or more after Erase was tapped.
  player.WaitUntil([&] { return engine::Time::Now() - erased >= 9.5; });
  EXPECT_EQ(SceneName(), "Intro");
  EXPECT_TRUE(Shows("Tidying")) << "the video ended long before";
  EXPECT_FALSE(Shows("Skip")) << "a video that ended";
  ArriveAt("HomeScreen");
  EXPECT_GE(engine::Time::Now() - erased, 10);
  EXPECT_FALSE(StorageManager::IsFileExist("old_a.json"));
}

TEST_F(Journey, AClipThatCannotBePlayedIsSkipped) {
  engine::Scenes::LoadNow("broken_splash", engine::LoadMode::Single);
  player.Wait(5);
  EXPECT_EQ(SceneName(), "Intro");
}

TEST_F(Journey, TheTimedSplashLeadsToTheIntro) {
  engine::Scenes::LoadNow("TimedSplash", engine::LoadMode::Single);
  player.Wait(kSecond);
  EXPECT_EQ(SceneName(), "TimedSplash");
  ArriveAt("Intro");
}

TEST_F(Journey, TheHomeScreenKeepsItsSoundSettingAndOpensTheResetScreenForAGrownUpOnly) {
  SkipToHome();
  player.Tap("SoundButton");
  player.Relaunch();
  SkipToHome();
  EXPECT_EQ(engine::Audio::ListenerVolume(), 0);
  EXPECT_EQ(player.Find<engine::UiImage>("SoundButton")->GetSprite()->Name(), "button_sound_off");
  player.Tap("SoundButton");
  EXPECT_EQ(engine::Audio::ListenerVolume(), 1);

  player.Tap("SettingsButton");
  player.Wait(kSecond);
  EXPECT_FALSE(Shows("AdChoices"));
  const auto answer = [&](std::string_view year) {
    for (const char digit : year) player.Tap(fmt::format("Keys/{}", digit));
    player.Wait(2 * kSecond);
  };
  player.Tap("ResetGame");
  player.Wait(20);
  player.Tap("CloseGate");
  player.Wait();
  EXPECT_FALSE(Shows("AgeGate"));
  EXPECT_FALSE(Shows("GameUpdateScreen")) << "a closed gate";
  player.Tap("ResetGame");
  player.Wait(20);
  // The first answer makes a child of about six, so the gate stays and takes a second answer
  // without being opened again.
  answer(std::to_string(engine::Time::LocalNow().year - 6));
  EXPECT_TRUE(Shows("AgeGate"));
  EXPECT_FALSE(Shows("GameUpdateScreen")) << "a child's year";
  answer("1985");
  EXPECT_TRUE(Shows("GameUpdateScreen"));
  EXPECT_FALSE(Shows("ResetGame"));
}

TEST_F(ThemeList, ARoomThatTheChildBuildsJoinsItsRowAndOutlastsALaunch) {
  SkipToHome();
  PressPlay();
  player.Tap(Slots().front());
  ArriveAt("Apartment01");
  EXPECT_EQ(RoomId(), "premade_rooms/Apartment/Apartment01");
  BackToThemes();

  BuildOn(1);
  EXPECT_EQ(SceneName(), "Apartment04");
  player.Spawn("home/Sofa", {640, 560});
  player.Wait(kSecond);
  BackToThemes();
  // Two ready-made rooms come first, then the child's room with its thumbnail from the store, then
  // the slots for new rooms.
  const auto row =
      ElementsAre("Apartment01", "Apartment02", "", "new_room", "new_room", "new_room");
  EXPECT_THAT(Pictures(), row);

  player.Relaunch();
  SkipToHome();
  PressPlay();
  EXPECT_THAT(Pictures(), row);
  player.Tap(Slots().at(2));
  ArriveAt("Apartment04");
  EXPECT_EQ(RoomId(), "custom_rooms/Apartment/Apartment_v1");
  EXPECT_TRUE(player.Find<IObject>("Room/Sofa"));
  const auto events = engine::ReadFile(player.DataFolder() / "analytics.jsonl");
  EXPECT_THAT(*events, AllOf(HasSubstr("Apartment01_PR"), HasSubstr("Apartment04_CR")));
}

TEST_F(ThemeList, ANewRoomFillsAGapAndOtherLayoutsKeepTheirEntries) {
  const Json slot = Json::Object({{"scene", "Bakery"}});
  // Numbers 1 and 3 are taken, so the new room gets 2. Slot1 belongs to another layout and has to
  // survive the rewrite of the file.
  OpenWith(Json::Object({{"Slot1", slot}, {"Apartment", Json::Array({Numbered(1), Numbered(3)})}})
               .Dump());
  BuildOn(0);
  EXPECT_EQ(RoomId(), "custom_rooms/Apartment/Apartment_v2");
  const Json index = StorageManager::ReadJson(kIndex);
  EXPECT_EQ(index["Slot1"], slot);
  EXPECT_EQ(index["Apartment"].Size(), 3);
}

TEST_F(ThemeList, ACorruptIndexIsSetAside) {
  // The text breaks off in the middle of an array. It must be kept unchanged under Corrupt, while
  // the new index starts with the one room just built.
  OpenWith("{\"Apartment\": [");
  BuildOn(0);
  EXPECT_EQ(engine::ReadFile(player.DataFolder() / "Corrupt" / kIndex), "{\"Apartment\": [");
  EXPECT_EQ(StorageManager::ReadJson(kIndex)["Apartment"].Size(), 1);
}

TEST_F(ThemeList, ShowsEachSoundRecordOnceAndKeepsTheOthersInTheIndex) {
  // One sound record stands among ids outside custom_rooms, an id that climbs out of it, a scene
  // that does not exist, one that is no room, and a repeat of the first.
  const Json records =
      Json::Array({Numbered(1), Record("../outside"), Record("building"),
                   Record("custom_rooms/../building"), Record("custom_rooms/a", "NoSuchScene"),
                   Record("custom_rooms/b", "HomeScreen"), Numbered(1)});
  OpenWith(Json::Object({{"Apartment", records}}).Dump());
  EXPECT_THAT(Pictures(), ElementsAre("Apartment01", "Apartment02", "circle", "new_room",
                                      "new_room", "new_room"));
  BuildOn(0);
  // A record that is not shown still keeps its place when a new room is saved.
  EXPECT_EQ(StorageManager::ReadJson(kIndex)["Apartment"][4], records[4]);
}

TEST_F(ThemeList, ARowThatIsReboundWhileItFillsShowsOnlyItsNewTheme) {
  OpenWith(
      Json::Object({{"Apartment", Json::Array({Numbered(1), Numbered(2), Numbered(3)})}}).Dump());
  const Ref<ThemeDataCell> row = Row(ThemeNames::Apartment);
  const auto candy = Pictures(ThemeNames::Candy);
  // Both calls come within one step, so pictures for Apartment may still be on their way when the
  // row turns to Candy. None of them may arrive in it late.
  row->ConfigureCell(row->scenesData);
  row->ConfigureCell(Row(ThemeNames::Candy)->scenesData);
  player.Wait(10);
  ASSERT_EQ(Row(ThemeNames::Candy), row);
  EXPECT_EQ(Pictures(ThemeNames::Candy), candy);
}

TEST_F(ThemeList, ScrollsToTheLastThemeAndEveryBackgroundOpens) {
  SkipToHome();
  PressPlay();
  for (int i = 0; i < 3; ++i) player.Drag({640, 700}, {640, 20});
  player.Wait(kSecond);
  const auto themes = engine::LoadAsset<ThemeDataScriptable>("data/themes/All")->themesData;
  player.Tap(Slots(themes.back()->themeName).back());
  EXPECT_TRUE(ScreenManager::CurrentScreen().As<BGSelectionPopUp>());
  player.Back();
  EXPECT_FALSE(ScreenManager::CurrentScreen());
  player.Tap(Slots(themes.back()->themeName).back());
  ASSERT_TRUE(ScreenManager::CurrentScreen());
  player.Wait(kSecond);
  player.Tap("Panel/Close");
  EXPECT_FALSE(ScreenManager::CurrentScreen()) << "the cross closes it too";

  // Each background of each theme is opened directly, which finds scene names that lead nowhere.
  for (const auto& theme : themes) {
    for (const SceneData& background : theme->customSceneData) {
      player.Open(background.SceneName(),
                  RoomConfig(background.islandName, theme->themeName, TownType::CustomTown,
                             "custom_rooms/" + background.SceneName()));
      EXPECT_EQ(SceneName(), background.SceneName());
    }
  }
}

}  // namespace
}  // namespace zorpa
