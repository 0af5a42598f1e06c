// Seeded random play over every scene. scripts/soak runs the same tests for much longer.

#include <gtest/gtest.h>

#include "app/screen_manager.h"
#include "app/storage.h"
#include "engine/core/guard.h"
#include "engine/scene/scene.h"
#include "entities/ground.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "palettes/build/scene_creator_palette.h"
#include "palettes/characters/character_palette.h"
#include "palettes/expressions/animation_palette.h"
#include "props/toys/drone.h"
#include "support/error_log.h"
#include "support/tour.h"

namespace zorpa {
namespace {

constexpr int kShares = 8;
constexpr int kBoutSteps = 250;
constexpr int kBoutsPerComparison = 8;
/// Drawing is the dearest thing that a step can do.
constexpr int kBoutsPerPicture = 20;
/// Long enough for every ride, fall and effect to end.
constexpr int kRestSteps = 400;
constexpr engine::ScreenSize kSizes[] = {{640, 360}, {480, 360}, {840, 360}};

/// Each of `kShares` tests takes its share of the scenes.
class RandomPlay : public testing::TestWithParam<int> {
 protected:
  void Launch(bool returning) {
    player.reset();
    player.emplace(PlayerOptions{.size = kSizes[(seed + GetParam()) % std::size(kSizes)],
                                 .seed = std::uint64_t(seed * kShares + GetParam()),
                                 .withTestContent = false,
                                 .returning = returning});
    player->Boot();
  }

  /// Throws when a scene switch doesn't end.
  void PlayBout() {
    player->Monkey(kBoutSteps);
    if (!player->IsRunning()) player->Relaunch();
    player->Boot();
    player->Settle();
    if (random() % kBoutsPerPicture == 0) player->Screenshot();
    NoteWhatWasReached();
    for (const std::string& error : engine::TakeReportedErrors()) ADD_FAILURE() << error;
  }

  /// Follows the fingers out of the scene for one bout, and then brings them back.
  void PlayIn(const std::string& scene) {
    Enter(scene);
    const bool isRoom = IsRoom(scene);
    if (isRoom) BringStrangers();
    for (int bout = bouts - 1; bout >= 0; --bout) {
      const bool wasAway = !IsIn(scene);
      PlayBout();
      if (wasAway && !IsIn(scene)) Enter(scene);
      if (isRoom && !wasAway && bout % kBoutsPerComparison == 0) ExpectNothingLostByLeaving(scene);
    }
  }

  void Enter(const std::string& scene) {
    ScreenManager::SetScreen({});
    Visit(*player, scene);
  }

  /// Things from other rooms, so that every prop meets every other in time.
  void BringStrangers() {
    constexpr int kStrangers = 6;
    if (things.empty()) things = ThingTemplates();
    const auto room = engine::FindComponent<InteractiveSystem>();
    const float x = Between(room->mainGround->Left(), room->mainGround->Right());
    room->scrollingListner->StartPanning(room->CameraPosition().x, x);
    player->Wait(kBoutSteps / 2);
    for (int i = 0; i < kStrangers; ++i) {
      const Vector2 offset = room->cameraSize * Vector2{Between(-0.4f, 0.4f), -0.3f};
      player->Spawn(things[random() % things.size()],
                    Target::World(room->CameraPosition() + offset));
    }
  }

  void ExpectNothingLostByLeaving(const std::string& scene) {
    LandTheDrone();
    player->Wait(kRestSteps);
    if (!IsIn(scene)) return;
    // The fingers may have opened another room on the same background, such as the one that a
    // door leads to, whose id may end as this one's does.
    const std::string id = engine::FindComponent<InteractiveSystem>()->sceneId;
    if (id != SceneIdOf(scene)) return;
    const Census before = TakeCensus();
    if (random() % 2) player->Relaunch();
    Enter(scene);
    EXPECT_EQ(Changes(before, TakeCensus()), "") << StorageManager::ReadNow(id + ".json", "");
    Tally("rooms compared");
    Tally("things compared", before.size());
  }

  /// A flight lasts for one visit: a drone left in the air comes back landed on what it flew over.
  static void LandTheDrone() {
    const auto room = engine::FindComponent<InteractiveSystem>();
    if (room && room->droneController)
      room->droneController->ToggleDroneController(State::Hidden, {});
  }

  const int seed = SoakSetting("ZORPA_SOAK_SEED", 1);
  const int bouts = SoakSetting("ZORPA_SOAK_BOUTS", 1);
  std::optional<Player> player;

 private:
  float Between(float from, float to) { return std::uniform_real_distribution(from, to)(random); }

  /// Where the bout ended: random play proves little about what it never gets to.
  static void NoteWhatWasReached() {
    const auto note = [](const std::string& what, bool isSo = true) {
      if (isSo) Tally("steps " + what, kBoutSteps);
    };
    note("in all");
    note("in " + engine::Scenes::Active()->Name());
    if (const auto screen = ScreenManager::CurrentScreen()) note("on screen " + screen->Name());
    const auto room = engine::FindComponent<InteractiveSystem>();
    if (!room) return;
    const GameSystemHandler& play = room->gameplay;
    note("with build mode", room->IsCreateMode());
    note("with the character palette", play.palette && play.palette->IsShowing == State::Visible);
    note("with the expression palette",
         play.animationPalette && play.animationPalette->isShowing == State::Visible);
    note("with characters about", !play.paletteObjects.empty());
  }

  ErrorLog quiet;
  std::mt19937 random{unsigned(seed * kShares + GetParam())};
  std::vector<std::string> things;
};

TEST_P(RandomPlay, BreaksNothingInAnySceneAndLosesNothingInAnyRoom) {
  Launch(true);
  const std::vector<std::string> scenes = GameScenes();
  for (std::size_t i = (GetParam() + seed) % kShares; i < scenes.size(); i += kShares) {
    SCOPED_TRACE(fmt::format("{}, seed {}", scenes[i], seed));
    PlayIn(scenes[i]);
  }
}

TEST_P(RandomPlay, BreaksNothingAtAFirstLaunch) {
  Launch(false);
  for (int bout = 0; bout < 2 * bouts; ++bout) PlayBout();
}

INSTANTIATE_TEST_SUITE_P(Share, RandomPlay, testing::Range(0, kShares));

}  // namespace
}  // namespace zorpa
