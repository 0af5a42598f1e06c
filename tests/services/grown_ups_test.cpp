/*
 * Plays the parts of the game that are meant for adults on a simulated player: dialogs, the gate
 * before feedback and links, the terms, the rating prompt and the record of launched versions. A
 * test opens a screen, taps nodes by name and waits some steps before it looks. What leaves the
 * game is seen in two places: `opened` lists the addresses given to the opener, and Requests the
 * forms that reached the loopback server. A null CurrentScreen tells that the form behind a gate
 * is not open.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/game_manager.h"
#include "app/screen_manager.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "services/consent_dialog.h"
#include "services/loving_the_game.h"
#include "services/online_test.h"
#include "services/parental_gates.h"
#include "services/plugin_manager.h"
#include "services/ui_manager.h"
#include "support/full_disk.h"

namespace zorpa {
namespace {

namespace Preferences = engine::Preferences;
using Links = std::vector<std::string>;
using GrownUps = OnlineTest;

constexpr int kSecond = engine::Time::kStepsPerSecond;
constexpr const char* kFeedbackPath = "/zorpa/dwell-oro-feedback.php";

void OpenStreet(Player& player) {
  player.Open("SelectionScreen", Json::Object({{"nextSceneType", "SCENE_SELECTION"}}));
}

TEST_F(GrownUps, ADialogIsModalAndAnswersWithItsButtonsIndex) {
  Player player;
  OpenHome(player);
  std::vector<int> answers;
  const auto ask = [&](std::vector<std::string> buttons) {
    PluginManager::Instance()->UI().showDialog("No", "Really?", buttons,
                                               [&](int index) { answers.push_back(index); });
    player.Wait(20);
  };
  // With no buttons there is no dialog and no answer: `answers` ends with just the two entries of
  // the later calls.
  ask({});
  EXPECT_FALSE(IsShown(player, "Dialog"));
  ask({"Yes", "No"});
  TapAndWait(player, "SettingsButton");
  EXPECT_FALSE(IsShown(player, "ResetGame"));
  player.Tap("Buttons/No");
  ask({"Yes", "No"});
  // Back answers -3, which is no index, while the tap on No gave its place in the list, 1.
  player.Back();
  EXPECT_EQ(answers, (std::vector{1, -3}));

  GameManager::Instance()->ShowExitDialog();
  player.Wait(20);
  player.Tap("Buttons/Yes");
  EXPECT_FALSE(player.IsRunning());
}

TEST_F(GrownUps, TheDesktopsOpenerGetsOneArgumentAndOnlyWebOrMailAddresses) {
  Player player;
  player.Boot();
  const auto program = player.DataFolder() / "xdg-open";
  // The script adds the number of its arguments and the first of them to a log beside itself. PATH
  // will hold just this folder, which is enough: /bin/sh is named in full and echo is built into
  // the shell.
  std::ofstream(program) << "#!/bin/sh\necho \"$#:$1\" >>\"$0.log\"\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const char* const inherited = std::getenv("PATH");
  // Copied, since setenv may invalidate what getenv returned. An empty optional means that PATH
  // was not set, and the restore then unsets it.
  const std::optional<std::string> path =
      inherited ? std::optional<std::string>(inherited) : std::nullopt;
  const engine::ScopeExit restore(
      [&] { path ? setenv("PATH", path->c_str(), true) : unsetenv("PATH"); });
  setenv("PATH", player.DataFolder().c_str(), true);
  const auto log = [&] { return engine::ReadFile(program.string() + ".log").value_or(""); };

  engine::Opener::Use(nullptr);
  // Must leave no line in the log, which is compared as a whole below. The next address gets
  // through, its space, $(id) and semicolon unexpanded in one argument.
  engine::Opener::Current().OpenUrl("file:///etc/passwd");
  engine::Opener::Current().OpenUrl("https://a.example/ $(id);x");
  // Another process writes the log; waiting here also fixes the order of its lines.
  Await(player, [&] { return !log().empty(); });
  // The body comes first in this call. Its & and = must be encoded, or bcc would be read as a
  // field of its own.
  PluginManager::Instance()->UI().SendEmail("a&bcc=x", "Hi there", "us@a.example");
  Await(player, [&] { return log().find("mailto") != std::string::npos; });
  EXPECT_EQ(
      log(),
      "1:https://a.example/ $(id);x\n1:mailto:us@a.example?subject=Hi%20there&body=a%26bcc%3Dx\n");
}

TEST_F(GrownUps, OnlyAnAdultsYearPassesTheGateAndFeedbackArrivesWithItsReport) {
  Serve(kFeedbackPath, "");
  Player player;
  OpenHome(player);
  TapSetting(player, "WriteToUs");
  player.Back();
  EXPECT_FALSE(engine::FindComponent<Gate>());

  TapAndWait(player, "WriteToUs");
  const int year = engine::Time::LocalNow().year;
  // A child, someone one year too young, and two years that give no believable age. Each refusal
  // also empties the field.
  for (const int born : {year - 5, year - 17, 1111, 9999}) {
    Answer(player, std::to_string(born));
    ASSERT_FALSE(ScreenManager::CurrentScreen()) << born;
    EXPECT_EQ(player.Find<engine::Text>("Sheet/Answer")->GetText(), "");
  }
  player.Tap("Keys/7");
  player.Tap("Keys/Delete");
  // The latest year that passes. Four digits decide, so the extra 5 is ignored.
  Answer(player, std::to_string(year - 18) + "5");
  player.Tap("Sheet/Message");
  player.Type("Très bien & more");
  player.Tap("Send");
  EXPECT_FALSE(ScreenManager::CurrentScreen());
  Await(player, [&] { return !Requests(kFeedbackPath).empty(); });
  const std::string message = Requests(kFeedbackPath)[0]["message"];
  EXPECT_TRUE(message.starts_with("Très bien & more\n\n\nApp Name - Zorpa\nApp version - "))
      << message;
  EXPECT_NE(message.find("\nDevice Type - Desktop\n"), message.npos);

  const std::string events = *engine::ReadFile(player.DataFolder() / "analytics.jsonl");
  for (const char* outcome : {"Canceled", "Fail", "Pass"})
    EXPECT_NE(events.find(outcome), events.npos) << outcome;
}

TEST_F(GrownUps, TheGatesCloseButtonCanComeLateAndWithoutAGateTheCheckPasses) {
  Player player;
  OpenHome(player);
  std::vector<bool> answers;
  const auto ask = [&] {
    PluginManager::Instance()->UI().ShowParentalDialog(
        [&](bool passed) { answers.push_back(passed); }, true);
  };
  ask();
  // The last argument of ShowParentalDialog holds the close button back: missing after three
  // seconds, there after five. Closing counts as a failed check.
  player.Wait(3 * kSecond);
  EXPECT_FALSE(IsShown(player, "CloseGate"));
  player.Wait(2 * kSecond);
  player.Tap("CloseGate");
  PluginManager::Instance()->Resources()->parentalGate = nullptr;
  ask();
  EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(GrownUps, TheTermsStayUntilAcceptedAndTheirLinksNeedAGrownUp) {
  Player player;
  Preferences::Remove(ConsentDialog::CONSENT_AGREEMENT);
  player.Boot();
  player.WaitUntil([] { return !ConsentDialog::IsConsentAgreed(); });
  OpenHome(player);
  player.Back();
  EXPECT_THAT(player.Find<engine::Text>("Terms/Sheet/Conditions")->GetText(),
              testing::HasSubstr("terms of service"));
  TapAndWait(player, "PrivacyPolicy");
  EXPECT_EQ(opened, Links{});
  PassGate(player);
  EXPECT_EQ(opened, Links{host + "/privacypolicy-zorpa.php"});
  player.Tap("Accept");
  OpenHome(player);
  EXPECT_FALSE(player.Find("Terms"));
}

TEST_F(GrownUps, WithNoAddressesNothingIsOfferedThatNeedsOne) {
  UnsetAddresses();
  Player player;
  OpenHome(player);
  TapAndWait(player, "SettingsButton");
  for (const char* name : {"WriteToUs", "ShareRoom", "Strip", "Video/Screen"})
    EXPECT_FALSE(IsShown(player, name)) << name;
  TapAndWait(player, "UpdateConsent");
  EXPECT_TRUE(IsShown(player, "Accept"));
  EXPECT_FALSE(IsShown(player, "PrivacyPolicy"));
  EXPECT_EQ(player.Find<engine::Text>("Terms/Sheet/Title")->GetText(), "Privacy");
  EXPECT_EQ(player.Find<engine::Text>("Terms/Sheet/Conditions")->GetText(),
            "Everything made in Zorpa stays on this device.")
      << "no terms to agree to that can't be read";
  OpenStreet(player);
  for (const char* name : {"FeedbackButton", "HubLink"})
    EXPECT_FALSE(IsShown(player, name)) << name;
}

TEST_F(GrownUps, TheStreetsFeedbackButtonAsksForAGrownUp) {
  Player player;
  OpenStreet(player);
  player.Tap("FeedbackButton");
  EXPECT_FALSE(ScreenManager::CurrentScreen());
  Answer(player, "132");
  EXPECT_TRUE(IsShown(player, "Sheet/Message"));
  player.Tap("Sheet/Message");
  // An empty message is not sent, so without this text the test would pass even if closing did
  // send.
  player.Type("Never mind");
  player.Tap("CloseForm");
  EXPECT_FALSE(ScreenManager::CurrentScreen());
  player.Wait(kSecond);
  EXPECT_TRUE(Requests(kFeedbackPath).empty()) << "closing is not sending";
}

TEST_F(GrownUps, TheRatingIsAskedAfterThreeMinutesInRoomsAtAQuietMomentUntilItIsGiven) {
  Player player;
  const auto playUnasked = [&](int seconds) {
    player.Wait(seconds * kSecond);
    return !ScreenManager::CurrentScreen();
  };
  player.Room("Apartment01");
  EXPECT_TRUE(playUnasked(10));
  player.Room("Apartment01");
  EXPECT_TRUE(playUnasked(160)) << "a second room must not double the count";
  OpenHome(player);
  player.Room("Apartment01");
  // The visits so far add up to 10 + 160 + 28 = 198 seconds without a prompt, so the three minutes
  // are not a plain sum over visits.
  EXPECT_TRUE(playUnasked(28));
  // The prompt holds off while a finger is down, and comes within a second of its lifting.
  player.Down(1, {640, 200});
  EXPECT_TRUE(playUnasked(5));
  player.Up(1);
  ASSERT_FALSE(playUnasked(1));
  player.Tap({640, 20});
  player.Room("Apartment01");
  EXPECT_TRUE(playUnasked(5)) << "once a run";

  player.Relaunch();
  // This run enters a room without OpenHome, so the network and the recorder are set up here.
  Connect();
  player.Room("Apartment01");
  ASSERT_FALSE(playUnasked(181));
  TapAndWait(player, "Submit");
  EXPECT_FALSE(engine::FindComponent<Gate>()) << "no face is chosen yet";
  TapAndWait(player, "Happy");
  player.Tap("Submit");
  PassGate(player);
  EXPECT_EQ(opened, Links{kStorePage});

  player.Relaunch();
  player.Room("Apartment01");
  EXPECT_TRUE(playUnasked(181));
}

TEST_F(GrownUps, ALowRatingLeadsToFeedbackAndNotNowClosesThroughTheManager) {
  Player player;
  OpenHome(player);
  std::vector<bool> answers;
  const auto ask = [&] {
    PluginManager::Instance()->UI().ShowRateUsWithFeedback(
        [&](bool rated) { answers.push_back(rated); });
    player.Wait(20);
  };
  // Hidden before the prompt opens, so that closing it can be seen to leave the button hidden.
  GameManager::Instance()->ToggleBackButtonVisibility(State::Hidden);
  ask();
  player.Tap("NotNow");
  EXPECT_FALSE(GameManager::Instance()->IsBackButtonShowing());
  ask();
  // A low face leads through the gate to the feedback form, and answers false just as NotNow does.
  TapAndWait(player, "Okay");
  player.Tap("Submit");
  PassGate(player);
  TapAndWait(player, "Send");
  EXPECT_EQ(answers, (std::vector{false, false}));
  EXPECT_FALSE(ScreenManager::CurrentScreen());
  EXPECT_TRUE(Requests(kFeedbackPath).empty()) << "an empty message is not sent";
}

TEST(PlayerInfo, RemembersTheFirstAndThePreviousVersionAndSurvivesAFullDisk) {
  Player player;
  Preferences::SetString("firstLaunchVersion", "0.0.1");
  Preferences::SetString("currentLaunchVersion", "0.0.2");
  {
    // The launch has to get ready even when its writes find no room. The guard ends before the
    // relaunch, which then moves 0.0.2 from current to last and leaves the first version alone.
    const FullDisk full;
    EXPECT_TRUE(PluginManager::Instance()->IsReady());
  }
  player.Relaunch();
  PluginManager::Instance();
  EXPECT_EQ(Preferences::GetString("firstLaunchVersion"), "0.0.1");
  EXPECT_EQ(Preferences::GetString("lastLaunchVersion"), "0.0.2");
  EXPECT_EQ(Preferences::GetString("currentLaunchVersion"), engine::Device::AppVersion());
  EXPECT_FALSE(Preferences::Has("userID"));
}

}  // namespace
}  // namespace zorpa
