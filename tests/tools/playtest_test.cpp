/*
 * Plays a small stage through the playtest commands and through the player directly, and checks
 * what reaches the scene. Touches are observed by a logging component, commands by their JSON
 * replies, and the clock by reading the engine's local time after a number of steps. The tests
 * create their nodes after the player, which has to exist first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/collision/collider.h"
#include "engine/core/time.h"
#include "engine/ui/pointer.h"
#include "playtest/commands.h"

namespace zorpa {
namespace {

// Turns pointer events into lines such as "down 640,540", rounded to whole pixels, so that a run
// can be compared as a list of text.
class TouchLog final : public engine::Component, public engine::IScenePointerHandler {
 public:
  std::vector<std::string> lines;

 private:
  void OnPointerDown(const engine::PointerEvent& event) override { Note("down", event); }
  void OnDrag(const engine::PointerEvent& event) override { Note("drag", event); }
  void OnPointerUp(const engine::PointerEvent& event) override { Note("up", event); }
  void Note(const char* what, const engine::PointerEvent& event) {
    lines.push_back(fmt::format("{} {:.0f},{:.0f}", what, event.position.x, event.position.y));
  }
};

// Commands count pixels from the top, events from the bottom of a screen 720 high: the target
// 40,20 arrives as 40,700. The ball's middle is at 640,180 from the top and so at 640,540 in the
// log, and two steps put one drag halfway, at 340,620. The log sits on the parent of the node that
// is touched.
TEST(Playtest, TouchesNodesByNameAndPixelsFromTheTopLeft) {
  Player player{Fixture("stage")};
  const auto log = engine::CreateNode("Toy box")->AddComponent<TouchLog>();
  const auto ball = engine::CreateNode("Ball(Clone)", log->GetNode());
  ball->AddComponent<engine::BoxCollider>()->SetOffset({0, 2.5f});

  EXPECT_TRUE(RunCommand(player, R"(drag "Toy box/Ball" 40,20 2)")["ok"].AsBool());
  EXPECT_THAT(log->lines,
              testing::ElementsAre("down 640,540", "drag 340,620", "drag 40,700", "up 40,700"));
  // The tree reports the box as left, top, width and height, again from the top: 144 + 72 / 2 =
  // 180.
  EXPECT_EQ(RunCommand(player, "tree")["nodes"][2]["screen"].Dump(), "[604,144,72,72]");
}

// One player takes all the bad lines in turn, so the successful quit at the end shows that none of
// them stopped it. After quit, even a valid command is refused.
TEST(Playtest, AnswersABadCommandWithAnErrorAndCarriesOn) {
  Player player{Fixture("stage")};
  for (const char* line : {"dance", "wait", "wait -1", "wait 1 2", "tap 1,x", "tap \"Nobody\"",
                           "up 3", "down 10 5,5", "shot /none/x.png"}) {
    const Json reply = RunCommand(player, line);
    EXPECT_FALSE(reply["ok"].AsBool(true)) << line;
    EXPECT_NE(reply["error"].AsString(), "") << line;
  }
  EXPECT_TRUE(RunCommand(player, "quit")["ok"].AsBool());
  EXPECT_FALSE(RunCommand(player, "wait 1")["ok"].AsBool(true));
}

TEST(Playtest, TheMonkeyRepeatsItselfForOneSeedOnly) {
  // Builds a fresh player and log for a seed, and copies the lines out before the player is
  // destroyed.
  const auto play = [](std::uint64_t seed) {
    Player player{{.scene = "stage", .seed = seed}};
    const auto log = engine::CreateNode("Log")->AddComponent<TouchLog>();
    player.Monkey(300);
    return log->lines;
  };
  EXPECT_EQ(play(4), play(4));
  EXPECT_NE(play(4), play(5));
}

// Writes the engine's clock in the form that LocalTime reads, so that start and result can be
// compared as text.
std::string LocalNow() {
  const engine::Time::DateTime now = engine::Time::LocalNow();
  return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                     now.minute, now.second);
}

// February 2026 has 28 days, so one second of steps carries over into the month. Relaunching must
// neither reset the clock nor move it.
TEST(Playtest, ASetClockStartsThereAndCarriesOnAcrossALaunch) {
  Player player{{.scene = "stage", .clock = LocalTime("2026-02-28T23:59:59")}};
  EXPECT_EQ(LocalNow(), "2026-02-28T23:59:59");
  player.Wait(engine::Time::kStepsPerSecond);
  EXPECT_EQ(LocalNow(), "2026-03-01T00:00:00");
  player.Relaunch();
  EXPECT_EQ(LocalNow(), "2026-03-01T00:00:00");
  player.Wait(engine::Time::kStepsPerSecond);
  EXPECT_EQ(LocalNow(), "2026-03-01T00:00:01");
}

// The near misses include a zone letter, a space for the T, an unpadded month, a 31st of June and
// an hour of 24.
TEST(Playtest, AClockIsADayAndATimeOfDayAndNothingElse) {
  for (const char* text :
       {"", "10:00:00", "2026-06-15", "2026-06-15 10:00:00", "2026-06-15T10:00:00Z",
        "2026-6-15T10:00:00", "2026-06-31T10:00:00", "2026-06-15T24:00:00"}) {
    EXPECT_THROW(LocalTime(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace zorpa
