/*
 * Checks the easing curves against known values, then runs tweens on a node and compares its
 * position with the frames waited, at 60 frames a second. Callbacks leave letters in `notes`, so
 * one string shows which of them ran, how often and in what order.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "playtest/player.h"

namespace engine {
namespace {

TEST(Easing, FollowsTheStandardEquations) {
  // Each case is a curve, a time and the value there. InCirc at 0.6, for instance, gives 1 -
  // sqrt(1 - 0.36) = 0.2.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutQuint, 0.75f, 0.984f},  {Ease::InOutSine, 0.25f, 0.146f},
      {Ease::OutExpo, 0.1f, 0.5f},        {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutBack, 0.5f, 1.088f},      {Ease::OutBounce, 4 / 11.f, 1},
      {Ease::OutBounce, 6 / 11.f, 0.75f}, {Ease::OutElastic, 0.15f, 1.354f}};
  for (const auto& [ease, t, expected] : cases) {
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << EnumName(ease);
  }
  for (const auto& [name, ease] : EnumMembers<Ease>()) {
    // Just inside the ends, so a curve that treats exactly 0 and 1 as special cases is still
    // measured.
    EXPECT_NEAR(Evaluate(ease, 1e-5f), 0, 0.01) << name;
    EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1, 0.01) << name;
  }
}

class Tweening : public testing::Test {
 protected:
  float X() const { return node->LocalPosition().x; }
  Tween Slide(float x, float seconds) {
    // Linear, so that a position follows directly from the share of time passed.
    return Tweens::LocalMove(node, {x, 0, 0}, seconds).SetEase(Ease::Linear);
  }
  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  zorpa::Player player{zorpa::Fixture("stage")};
  Ref<Node> node = CreateNode("Mover");
  std::string notes;
};

TEST_F(Tweening, StartsFromWhereItIsAfterTheDelayAndEndsOnTimeEvenWhenInactive) {
  node->SetActive(false);
  const Tween tween =
      Tweens::LocalMove(node, {6, 0, 0}, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
  player.Wait(29);
  // Moved during the delay, so the start must be read when the delay ends. 30 frames later the
  // default ease has covered 0.75 of the way: 2 + 4 * 0.75 = 5.
  node->SetLocalPosition({2, 0, 0});
  EXPECT_EQ(notes, "");
  player.Wait(31);
  EXPECT_NEAR(X(), 5, 1e-3);
  player.Wait(30);
  EXPECT_EQ(X(), 6);
  EXPECT_EQ(notes, "sc");
  EXPECT_FALSE(tween);
}

TEST_F(Tweening, CompletesOnlyWhenKilledWithCompletion) {
  Slide(6, 1).OnComplete(Note('a'));
  player.Wait(30);
  Tweens::Kill(node);
  player.Wait(60);
  EXPECT_NEAR(X(), 3, 1e-3);

  Slide(8, 1).OnComplete([this] {
    notes += 'b';
    // Kills with completion from inside the completion; the single 'b' at the end shows that the
    // callback doesn't run twice.
    Tweens::Kill(node, true);
  });
  Tweens::Kill(node, true);
  EXPECT_EQ(X(), 8);

  const Tween orphan = Slide(0, 0.1f).OnComplete(Note('c'));
  // Destroying the node ends the tween without completing it, so 'c' is never noted.
  Destroy(node);
  player.Wait(10);
  EXPECT_FALSE(orphan);
  EXPECT_EQ(notes, "b");
}

TEST_F(Tweening, YoyoComesBack) {
  Slide(6, 0.5f).SetLoops(2, LoopType::Yoyo).OnCycle(Note('y')).OnComplete(Note('c'));
  player.Wait(40);
  // 30 frames go out to 6 and 10 come back by a third: 6 - 2 = 4.
  EXPECT_NEAR(X(), 4, 1e-3);
  player.Wait(20);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "yyc");
}

TEST_F(Tweening, ASequencePlaysItsPartsInOrderAndLoopsFromTheBeginning) {
  // One round takes 2 seconds: 0.5 for the slide with the scaling beside it, 0 for the mark, 0.5
  // of rest and 1 for the last slide.
  const Sequence sequence = Tweens::NewSequence(node)
                                .Append(Slide(6, 0.5f))
                                .Join(Tweens::Scale(node, Vector3{2}, 0.25f))
                                .Append(Tweens::Delay(node, 0, Note('m')))
                                .AppendInterval(0.5f)
                                .Append(Slide(12, 1));
  sequence.SetLoops(2).OnComplete(Note('c'));
  player.Wait(15);
  EXPECT_EQ(node->LocalScale().x, 2);
  player.Wait(75);
  // 90 frames are 1.5 seconds, halfway from 6 to 12.
  EXPECT_NEAR(X(), 9, 1e-3);
  player.Wait(45);
  // 135 frames are 2.25 seconds, 0.25 into the second round: halfway from 0 to 6, so the round
  // starts at 0 and not at 12.
  EXPECT_NEAR(X(), 3, 1e-3);
  sequence.Kill(true);
  EXPECT_EQ(X(), 12);
  EXPECT_EQ(notes, "mmc");
}

TEST_F(Tweening, APunchSwingsBothWaysAndEndsWhereItBegan) {
  node->SetLocalPosition({5, 0, 0});
  const Tween punch = Tweens::PunchPosition(node, {1, 0, 0}, 1, 4, 0.5f);
  std::set<float> seen;
  for (; punch; player.Wait()) seen.insert(X());
  EXPECT_NEAR(*seen.rbegin(), 6, 0.01);
  // The first swing back has 0.75 of the strength left, halved by the elasticity of 0.5: 5 -
  // 0.375.
  EXPECT_NEAR(*seen.begin(), 5 - 0.5 * 0.75, 0.01);
  EXPECT_EQ(X(), 5);
}

TEST_F(Tweening, TurnsTheShorterWayAndCanBeAwaited) {
  node->SetLocalEulerAngles({0, 0, 350});
  // The tween is passed by value, so the coroutine keeps its own copy while it is suspended.
  const auto await = [](Tween tween) -> Routine { co_await tween; };
  const RoutineHandle waiting =
      StartRoutine(node, await(Tweens::Rotate(node, {0, 0, 30}, 1).SetEase(Ease::Linear)));
  player.Wait(30);
  // From 350 to 30 the shorter way is 40 degrees forwards; half of it reaches 370, which is 10.
  EXPECT_NEAR(node->LocalEulerAngles().z, 10, 0.01);
  EXPECT_TRUE(waiting);
  player.Wait(31);
  EXPECT_FALSE(waiting);
}

TEST_F(Tweening, AThrowingCallbackCostsOnlyItself) {
  Tweens::Delay(node, 0, [] { throw std::runtime_error("oops"); });
  // Due at the same time as the throwing one, so it shows that the remaining tweens still run.
  Tweens::Delay(node, 0, Note('b'));
  player.Wait(2);
  EXPECT_EQ(notes, "b");
  EXPECT_EQ(TakeReportedErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
