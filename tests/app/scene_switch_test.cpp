/*
 * Drives scene switches through GameManager and a simulated player, then checks what arrived, what
 * the history holds and which configuration is current. The fixture records each arrival announced
 * by SceneBuilder, so the tests can compare the whole order of scenes. Several tests act in the
 * middle of a switch, where requests are dropped or wait depending on how far it has got. Others
 * break a room while it saves or loads and expect the switch to end anyway, with its
 * SceneTransition gone.
 */
#include <gmock/gmock.h>

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/scene_transition.h"
#include "app/sound_manager.h"
#include "app/storage.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "entities/interactive_system.h"
#include "playtest/player.h"
#include "support/error_log.h"

namespace zorpa {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

Json ConfigOf(SceneType type) {
  Json config;
  QX_JSONHelper::SetNextSceneType(config, type);
  return config;
}

class SceneSwitch : public testing::Test {
 protected:
  // The first stage is opened before the handler subscribes, so it does not show up in arrivals.
  // The stack is set to that one scene, which makes every test start with a history of one entry.
  SceneSwitch() {
    player.Open("stage");
    GameManager::ChangeStack(std::vector<std::string>{"stage"});
    SceneBuilder::OnNextSceneLoaded->Subscribe(
        GameManager::Instance(), [this](std::string scene) { arrivals.push_back(scene); });
  }

  static int HistoryCount() { return GameManager::Instance()->History().Count(); }

  // Declared before player so that it is destroyed after it: the handler appends to this vector
  // through the captured fixture.
  std::vector<std::string> arrivals;
  Player player;
};

TEST_F(SceneSwitch, BackWalksTheHistoryWithEachScenesConfig) {
  player.Open("porch", ConfigOf(SceneType::SCENE_SELECTION).Set("slotID", "mine"));
  player.Open("porch");
  player.Open("stage");
  // Four scenes have been opened or seeded, but porch following porch adds no entry: stage, porch,
  // stage.
  EXPECT_EQ(HistoryCount(), 3);

  player.Tap("BackButton");
  player.Settle();
  // The single porch entry kept the configuration of the first visit, although the second visit
  // passed none.
  EXPECT_EQ(SceneBuilder::Instance()->currentConfigData["slotID"].AsString(), "mine");
  EXPECT_EQ(GameManager::CurrentSceneType(), SceneType::SCENE_SELECTION);
  // The first round goes from porch to stage. The second finds one entry left and must do nothing,
  // which is why arrivals ends with one stage and not two.
  for (int i = 0; i < 2; ++i) {
    player.Back();
    player.Settle();
  }
  EXPECT_THAT(arrivals, ElementsAre("porch", "porch", "stage", "porch", "stage"));
  EXPECT_FALSE(player.Find("BackButton")->ActiveSelf());
}

TEST_F(SceneSwitch, ARoomsMusicPlaysFromArrivalUntilLeaving) {
  player.Room("Apartment01");
  const auto music =
      engine::FindComponent<InteractiveSystem>()->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(music->IsPlaying());
  // Nothing waits between this call and the check, so the music has to stop within the request
  // itself and not when the old room goes away.
  GameManager::LoadScene("stage");
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SceneSwitch, AnEmptyHistoryStaysEmpty) {
  GameManager::ChangeStack(SceneStack());
  GameManager::LoadScene("porch");
  EXPECT_EQ(HistoryCount(), 0);
}

TEST_F(SceneSwitch, TheCurtainTakesTouchesAndCoversTheScreenWhileScenesChange) {
  const Ref<engine::Scene> old = engine::Scenes::Active();
  GameManager::LoadScene("porch");
  player.Wait();
  EXPECT_TRUE(engine::Pointers::UiAt({5, 5}));
  // The reference turns false once the old scene is destroyed. At that moment the screenshot must
  // show the curtain's colour, not a half-built scene.
  player.WaitUntil([&] { return !old; });
  EXPECT_EQ(player.Screenshot().Pixel(0, 0).Hex(), "BFE6F7FF");
  player.Settle();
  EXPECT_FALSE(engine::Pointers::UiAt({5, 5}));
}

TEST_F(SceneSwitch, RequestsAreDroppedWhileLoadingAndWaitInTheLastSteps) {
  GameManager::LoadScene("porch");
  // Both this and the next request come while porch is loading and leave no trace: the history
  // holds stage and porch, and no second arrival of stage follows from them.
  player.Back();
  GameManager::LoadScene("stage");
  EXPECT_EQ(HistoryCount(), 2);

  player.WaitUntil([] { return !SceneBuilder::IsSceneLoading(); });
  // Loading is over but the switch is not, so this request waits. Until its turn comes the current
  // type stays NONE and there is still a single transition.
  GameManager::LoadScene("stage", ConfigOf(SceneType::SCENE_SELECTION));
  EXPECT_EQ(GameManager::CurrentSceneType(), SceneType::NONE);
  EXPECT_THAT(engine::FindComponents<SceneTransition>(), SizeIs(1));
  player.Settle();
  EXPECT_THAT(arrivals, ElementsAre("porch", "stage"));
  EXPECT_FALSE(engine::FindComponent<SceneTransition>());
}

TEST_F(SceneSwitch, AnUnknownSceneChangesNothingEitherWay) {
  ErrorLog log;
  // The unknown scene lies beneath stage, so Back aims at it just as the forward request does.
  // Each attempt logs one error, hence two in all, and neither may touch the history or the
  // current configuration.
  GameManager::ChangeStack(std::vector<std::string>{"nowhere", "stage"});
  GameManager::LoadScene("nowhere", ConfigOf(SceneType::GAME_SCENE));
  player.Back();
  EXPECT_FALSE(SceneBuilder::IsSwitching());
  EXPECT_EQ(HistoryCount(), 2);
  EXPECT_EQ(GameManager::CurrentSceneType(), SceneType::NONE);
  EXPECT_THAT(log.Take(), SizeIs(2));
}

TEST_F(SceneSwitch, ARoomThatFailsToSaveStillLetsTheSwitchEnd) {
  struct FaultyRoom : InteractiveSystem {
    void OnCreated() override {}
    void OnUpdate() override {}
    engine::Routine OnSceneUnload() override {
      // Waiting a frame first makes the exception come out of a routine that is already running,
      // rather than out of its first step.
      co_await engine::NextFrame();
      throw std::runtime_error("broken");
    }
  };
  // The switch unloads whatever room the scene delegate names, so planting the faulty one here is
  // enough to have its OnSceneUnload run.
  SceneBuilder::Instance()->sceneDelegate.iSystem =
      engine::CreateNode("Room")->AddComponent<FaultyRoom>();
  player.Open("porch");
  EXPECT_THAT(engine::TakeReportedErrors(), SizeIs(1));
  EXPECT_THAT(arrivals, ElementsAre("porch"));
  EXPECT_FALSE(engine::FindComponent<SceneTransition>());
}

TEST_F(SceneSwitch, ARoomThatFailsToLoadStillLetsTheSwitchEndAndBackLeaveIt) {
  GameManager::LoadScene("BareRoom", Json::Object({{"sceneId", "test"}, {"playMode", true}}));
  player.WaitUntil([] { return static_cast<bool>(engine::FindComponent<InteractiveSystem>()); });
  // The room exists by now but has not finished loading, so taking its camera away breaks the rest
  // of the load.
  engine::Destroy(engine::FindComponent<InteractiveSystem>()->Camera()->GetNode());
  engine::FindComponent<InteractiveSystem>()->ignoreCamControlAndPopinterEvents = true;
  player.Settle();
  EXPECT_THAT(engine::TakeReportedErrors(), testing::Not(testing::IsEmpty()));
  player.Back();
  player.Settle();
  EXPECT_THAT(arrivals, ElementsAre("BareRoom", "stage"));
  EXPECT_FALSE(StorageManager::IsFileExist("test.json")) << "half a room is never saved";
}

TEST_F(SceneSwitch, BackAsksForAnInterstitialFromTheDeadlineOn) {
  const auto start = engine::Time::WallTime();
  engine::Time::SetWallClock([start] { return start; });
  GameManager::Instance()->ResetInterstitialAdTimer();
  // One second before the deadline and exactly on it, which shows that 90 itself counts. The timer
  // is not reset between the rounds, so both are measured from the same start.
  for (const int seconds : {89, 90}) {
    engine::Time::SetWallClock([=] { return start + std::chrono::seconds(seconds); });
    player.Open("porch");
    player.Back();
    player.Settle();
    // The switch removes the flag once it has acted on it, and leaves a false one.
    EXPECT_EQ(SceneBuilder::Instance()->currentConfigData.Has("showInterstitial"), seconds < 90);
  }
}

TEST_F(SceneSwitch, AfterARoomSelectionIsSilentButHasItsBackButtonAndTheCreatorHasSound) {
  const auto game = GameManager::Instance();
  const auto effects = game->soundManager->GetComponent<engine::AudioSource>();
  player.Open("porch", ConfigOf(SceneType::GAME_SCENE));
  // Hidden on purpose in the room: opening the selection afterwards must bring the button back.
  game->ToggleBackButtonVisibility(State::Hidden);
  player.Open("stage", ConfigOf(SceneType::SCENE_SELECTION));
  EXPECT_TRUE(game->IsBackButtonShowing());
  PlaySound("pop");
  EXPECT_FALSE(effects->IsPlaying());

  player.Open("porch", ConfigOf(SceneType::CHARACTER_CREATOR));
  PlaySound("pop");
  EXPECT_TRUE(effects->IsPlaying());
}

}  // namespace
}  // namespace zorpa
