/*
 * Plays the tutorial of the first launch by watching the hand on the screen and doing what it
 * shows, a tap or a drag. Play() checks each step against a list of names as it goes, while
 * Finish() just follows the hand until the tutorial's system is gone. Several tests disturb that
 * course with early, double and random taps, wild play, quitting or things moved to awkward
 * places, and then expect the hand to lead on.
 */
#include <random>

#include "app/screen_manager.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "entities/interactive_system.h"
#include "navigation/selection_popups.h"
#include "navigation/tutorial/highlight_ring.h"
#include "navigation/tutorial/tutorial_creator_palette.h"
#include "navigation/tutorial/tutorial_system.h"
#include "navigation/tutorial/tutorial_variants.h"
#include "palettes/build/trash.h"
#include "support/journey.h"

namespace zorpa {
namespace {

// clang-format off
enum Step {
  // Counts from 1, so step n has its name at kStepNames[n - 1], and both lists must keep the same
  // order. Names repeat, as TableEntityDrag does for kTable (5) and kMoveTable (13), so a name
  // alone does not tell a step.
  kPlusSlot = 1, kBackground, kBuildMode, kLivingRoom, kTable, kChairs, kChair, kPapers, kWallPaper,
  kFloorPapers, kFloorPaper, kHidePalette, kMoveTable, kBinChair, kPlayMode, kOpenDrawer, kCharacter,
  kCloseDrawer, kWellDone,
};
const std::vector<std::string> kStepNames = {
    "SlotTapEvent", "SceneOpen", "CreatorPaletteTap", "LivingRoomCategoryTap", "TableEntityDrag",
    "ChairCategoryOpen", "ChairEntityDrag", "BGCategoryOpen", "WallPaperEntityDrag",
    "FloorPaperCategoryOpen", "FloorPaperEntityDrag", "BuildModeToggle", "TableEntityDrag",
    "HandleWithTrash", "CreatorPaletteTap", "CharacterPaletteOpen", "CharacterEntityDrag",
    "CharacterPaletteOpen", "TutorialComplete"};
// clang-format on

/// A child on the first launch, who knows nothing but what the hand shows.
class Tutorial : public Journey {
 protected:
  explicit Tutorial(engine::ScreenSize size = {}, std::uint64_t seed = 1)
      : Journey({.size = size, .seed = seed, .returning = false}) {}

  static Ref<TutorialSystem> Driver() { return TutorialSystem::Instance; }
  static Ref<TutorialAction> Current() {
    return Driver() ? Driver()->CurrentTutorialAction : nullptr;
  }
  static std::string StoredState() {
    return engine::Preferences::GetString(GameManager::TutorialStateKey);
  }

  void SkipIntro() {
    player.Boot();
    WaitFor("Skip");
    player.Tap("Skip");
  }
  void Launch() {
    SkipIntro();
    ArriveAt("TutorialSelectionScene");
  }

  /// The hand in front, if one shows.
  static Ref<Node> Hand() {
    // Takes the last active glove found and gives its parent, or null when no hand shows.
    Ref<Node> hand;
    for (const Ref<Node>& glove : NodesNamed("Glove")) {
      if (glove->ActiveInHierarchy()) hand = glove->Parent();
    }
    return hand;
  }
  // Screen points count y from the bottom and taps count it from the top: on a screen 720 high, y
  // = 100 becomes 620.
  static Target OnScreen(Vector2 point) {
    return {point.x, static_cast<float>(engine::Screen::Height()) - point.y};
  }
  // The hand may lie in a canvas or in the world, and each needs its own way to the screen. Call
  // it only while a hand shows.
  static Vector2 Fingertip() {
    const Vector2 place = Hand()->Position();
    const auto canvas = Hand()->GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->WorldToScreen(place) : Target::World(place).ScreenPoint();
  }

  /// The rings of the highlights that show, at the edge of the screen too. One that grows or
  /// shrinks is on its way, and only where it rests must it fit.
  static void ExpectRingsWhole() {
    constexpr float kPicturesMargin = 0.09f;  // the clear border around a picture's ink
    constexpr float kResting = 0.01f;
    const Rect view = engine::Camera::Main()->View();
    for (const Ref<Node>& rim : NodesNamed("Rim")) {
      const auto ring = rim->GetComponentInParent<HighlightRing>();
      if (!rim->ActiveInHierarchy() || !ring) continue;
      // A ring whose parent has scale 1.05 is still on its way and is passed over, for 0.05 is
      // more than 0.01.
      if (std::abs(ring->GetNode()->Parent()->LocalScale().x - 1) > kResting) continue;
      const Rect bounds = rim->GetComponent<engine::SpriteRenderer>()->Bounds();
      EXPECT_GE(bounds.min.x - view.min.x, -kPicturesMargin) << Current()->eventName;
      EXPECT_GE(bounds.min.y - view.min.y, -kPicturesMargin) << Current()->eventName;
      EXPECT_LE(bounds.max.x - view.max.x, kPicturesMargin) << Current()->eventName;
      EXPECT_LE(bounds.max.y - view.max.y, kPicturesMargin) << Current()->eventName;
    }
  }

  /// Watches the hand go round once. One that jumps back asks for a drag, any other for a tap.
  void FollowHand(int taps = 1) {
    constexpr int kWatchSteps = 165;
    constexpr int kLookEvery = 20;
    constexpr float kJumpPixels = 100;
    std::optional<std::pair<Vector2, Vector2>> drag;
    std::optional<Vector2> last;
    for (int i = 0; i < kWatchSteps; ++i) {
      player.Wait();
      if (i % kLookEvery == 0) ExpectRingsWhole();
      const auto now = Hand() ? std::optional(Fingertip()) : std::nullopt;
      // A leap of more than 100 pixels from one step to the next is the hand going back to its
      // start. Gliding from x 300 to 900 and then standing at 300 again gives a drag from 300 to
      // 900. The first half second does not count, nor does a hand that hides in between.
      if (i > kSecond / 2 && now && last && glm::distance(*now, *last) > kJumpPixels) {
        drag = {*now, *last};
      }
      last = now;
    }
    if (drag) return player.Drag(OnScreen(drag->first), OnScreen(drag->second));
    // Taps where the hand was in the last step of the watch, and does nothing if it was hidden
    // then.
    for (int i = 0; last && i < taps; ++i) player.Tap(OnScreen(*last));
  }

  /// Does the steps from `first` on, each at the first try, until `next` has just begun.
  void Play(int first, int next, int taps = 1) {
    // `next` itself is not played. A step is over when its object is destroyed or another has
    // taken its place.
    for (int number = first; number < next; ++number) {
      const Ref<TutorialAction> step = Current();
      ASSERT_EQ(step->eventName, kStepNames[number - 1]) << "step " << number;
      FollowHand(taps);
      ASSERT_NO_THROW(player.WaitUntil([&] { return !step || Current() != step; }))
          << "step " << number;
    }
  }
  void LaunchAndPlayUntil(int next) {
    Launch();
    Play(kPlusSlot, next);
  }

  /// Follows the hand, after `meanwhile` each time, for as long as it takes.
  void Finish(const std::function<void()>& meanwhile = [] {}) {
    // Forty rounds are about twice the 19 steps, which leaves room for rounds that a disturbance
    // wastes. `meanwhile` can itself end the tutorial, hence the second look at Driver().
    constexpr int kPatience = 40;
    for (int i = 0; i < kPatience && Driver(); ++i) {
      meanwhile();
      if (Driver()) FollowHand();
    }
    ASSERT_FALSE(Driver()) << "stuck in " << Current()->eventName;
    EXPECT_EQ(StoredState(), "Completed");
  }

  Target InView(float x, float y) const {
    return Target::World(Driver()->iSystem->CameraPosition() + Vector2{x, y});
  }
  Target FirstCard() const {
    return Driver()->creatorPalette->content->Wrappers().at(0)->loadedObject;
  }
};

class TutorialOnScreen : public Tutorial, public testing::WithParamInterface<engine::ScreenSize> {
 protected:
  TutorialOnScreen() : Tutorial(GetParam()) {}
};

TEST_P(TutorialOnScreen, TheHandLeadsThroughEveryStepOnTheFirstLaunchOnly) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndPlayUntil(kWellDone));
  EXPECT_TRUE(Driver()->table);
  EXPECT_FALSE(Driver()->chair);
  EXPECT_TRUE(Driver()->characterPalette->IsCharacterInRoom());
  // Nothing is stored before the last step, so a child who quits earlier starts over.
  EXPECT_EQ(StoredState(), "");

  Play(kWellDone, kWellDone + 1);
  ArriveAt("ThemeSelectionScene");
  EXPECT_FALSE(GameManager::IsTutorialModeActive());
  player.Wait(kSecond);
  player.Tap("BackButton");
  ArriveAt("HomeScreen");

  player.Relaunch();
  SkipToHome();
  EXPECT_FALSE(Driver());
}
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialOnScreen,
                         testing::Values(engine::ScreenSize{1280, 720},
                                         engine::ScreenSize{1024, 768},
                                         engine::ScreenSize{1680, 720}));

TEST_F(Tutorial, OffersNoWayOutOfItsBackgroundPopup) {
  LaunchAndPlayUntil(kBackground);
  ASSERT_TRUE(ScreenManager::CurrentScreen().As<BGSelectionPopUp>());
  EXPECT_FALSE(Shows("Panel/Close"));
  player.Back();
  EXPECT_TRUE(ScreenManager::CurrentScreen());
}

TEST_F(Tutorial, ADoubleTapCountsOnce) {
  Launch();
  // Two taps are sent wherever the hand asks for one; drags stay single.
  ASSERT_NO_FATAL_FAILURE(Play(kPlusSlot, kWellDone + 1, 2));
  ArriveAt("ThemeSelectionScene");
  EXPECT_EQ(GameManager::Instance()->History().Count(), 2);
}

TEST_F(Tutorial, ATapBeforeItsStepIsIgnored) {
  SkipIntro();
  WaitFor("Hint");
  ASSERT_FALSE(Current());
  const auto plus = Slots().at(0)->GetComponent<engine::Button>();
  // Click() calls the button directly, without a touch on the screen. The second half does the
  // same to the popup's button before its step has begun, and no switch may start.
  plus->Click();
  EXPECT_FALSE(ScreenManager::CurrentScreen());

  player.Settle();
  plus->Click();
  ScreenManager::CurrentScreen()->GetComponentInChildren<engine::Button>()->Click();
  EXPECT_FALSE(SceneBuilder::IsSwitching());
  player.Wait(kSecond);
  EXPECT_FALSE(Shows("BackButton")) << "it could not close the popup";
  Finish();
}

class TutorialWithSeed : public Tutorial, public testing::WithParamInterface<int> {
 protected:
  TutorialWithSeed() : Tutorial({}, GetParam()) {}
};

TEST_P(TutorialWithSeed, FinishesAmongRandomTapsAndDoubleTaps) {
  std::mt19937 random(GetParam());
  const auto upTo = [&](int most) { return std::uniform_int_distribution(0, most)(random); };
  Launch();
  Finish([&] {
    for (int i = 0; i < 12; ++i) {
      // Half of them on a button, which a tap just anywhere would seldom meet.
      const auto buttons = engine::FindComponents<engine::Button>();
      Vector2 point(upTo(1279), upTo(719));
      if (!buttons.empty() && upTo(1)) {
        point = ScreenArea(*buttons[upTo(buttons.size() - 1)]->GetNode()).Center();
      }
      for (int taps = 1 + upTo(1); taps > 0 && Driver(); --taps) player.Tap(OnScreen(point));
      player.Wait(upTo(10));
    }
  });
}

TEST_P(TutorialWithSeed, FinishesAfterBoutsOfWildPlay) {
  Launch();
  int bouts = 0;
  Finish([&] {
    // Seed 1 plays wildly in rounds 1, 5, 9, 13 and 17, seed 4 in 4, 8, 12 and 16. From round 19
    // on it stays quiet, so that the remaining rounds can finish.
    if (++bouts % 4 == GetParam() % 4 && bouts < kWellDone) player.Monkey(5 * kSecond);
  });
}
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialWithSeed, testing::Range(1, 5));

class TutorialQuitAt : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialQuitAt, StartsOverAndFinishes) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndPlayUntil(GetParam()));
  player.Relaunch();
  Launch();
  Finish();
}
// Range leaves out its end, so each of the 19 steps is tried.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialQuitAt, testing::Range<int>(kPlusSlot, kWellDone + 1));

TEST_F(Tutorial, OnlyWhatAStepAsksForEndsIt) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndPlayUntil(kTable));
  player.Wait(kSecond);
  // None of these is the drag of the table that the step asks for, so no table may appear and the
  // step must still be running.
  player.Tap(FirstCard());
  player.Tap("Categories/Bedroom");
  player.Tap("FlipButton");
  player.Tap("PlayButton");
  player.Back();
  EXPECT_FALSE(Driver()->table);
  ASSERT_NO_FATAL_FAILURE(Play(kTable, kWallPaper));

  const Vector3 tablePlace = Driver()->table->Position();
  EXPECT_LT(tablePlace.y, -7.2f) << "it was let go over the wall, and falls to the floor";
  // During the wallpaper step the table must stay put, and a card let go low in the view must not
  // end the step.
  player.Drag(Target::World(Vector2(tablePlace) + Vector2{-1.5f, 1}), InView(-3, 3));
  EXPECT_EQ(Driver()->table->Position(), tablePlace);
  player.Drag(FirstCard(), InView(-3, -4));
  ASSERT_NO_FATAL_FAILURE(Play(kWallPaper, kBinChair));

  player.Wait(kSecond);
  player.Down(0, Driver()->chair);
  // The hand hides while the chair is held. Let go away from the bin, the chair has to be asked
  // for again.
  player.Move(0, InView(5, -3), kSecond);
  EXPECT_FALSE(Hand());
  player.Up(0);
  ASSERT_NO_FATAL_FAILURE(Play(kBinChair, kPlayMode));
  EXPECT_EQ(Driver()->iSystem->creator.trash->IsShowing, State::Hidden);
}

TEST_F(Tutorial, ADragThatBeatsItsRevealLeavesNoGuideRunning) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndPlayUntil(kTable));
  player.Wait(8);
  // Four steps are quicker than the reveal. The old guide must not go on, so the hand has to rest
  // exactly on the chair button.
  player.Drag(FirstCard(), InView(-3, -3), 4);
  player.Wait(kSecond);
  ASSERT_EQ(Current()->eventName, kStepNames[kChairs - 1]);
  player.Wait(kSecond);
  EXPECT_EQ(Hand()->Position(), Driver()->creatorPalette->chairBtnTransform->Position());
}

TEST_F(Tutorial, FindsTheCharacterAgainWhenTheDrawerHasReplacedIt) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndPlayUntil(kCharacter));
  const Ref<TutorialCharacterPalette> drawer = Driver()->characterPalette;
  const Ref<PaletteObject> first = drawer->GetCharacter();
  // Changing the tab destroys the character that the step knew, and the hand must find its
  // replacement.
  drawer->SetCurrentTab(drawer->database->GetTab(CharacterDatabase::Male));
  player.Wait();
  ASSERT_FALSE(first);
  Play(kCharacter, kCloseDrawer);
}

TEST_F(Tutorial, ThePaletteComesBackWhateverPushedItAside) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndPlayUntil(kTable));
  Driver()->creatorPalette->TogglePalette(State::Hidden);
  Play(kTable, kChairs);
}

TEST_F(Tutorial, AChairLeftUnderAButtonComesBackWithinReach) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndPlayUntil(kBinChair));
  player.Wait(kSecond);
  // The point lies in the bottom right corner of a 1280 by 720 screen.
  player.Drag(Driver()->chair, {1270, 700});
  Play(kBinChair, kPlayMode);
}

TEST_F(Tutorial, ShowsTheWayOutOfTheExpressionPalette) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndPlayUntil(kOpenDrawer));
  player.Wait(2 * kSecond);
  player.Tap("ExpressionsButton");
  ASSERT_FALSE(Shows("CharactersButton"));
  // The first round only follows the hand out of the expression palette; the step proper can be
  // played after it.
  FollowHand();
  Play(kOpenDrawer, kCharacter);
}

}  // namespace
}  // namespace zorpa
