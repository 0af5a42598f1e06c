/*
 * Sends events through the game's analytics and reads the log file back as text. Each test makes
 * its own Player, whose data folder holds the log. The checks cover the format of a line, the size
 * limit, the report on quitting and the silence expected on entering a room.
 */
#include <gmock/gmock.h>

#include "app/game_manager.h"
#include "engine/core/files.h"
#include "engine/platform/analytics_log.h"
#include "playtest/player.h"
#include "services/analytics_manager.h"
#include "support/tour.h"

namespace zorpa {
namespace {

using testing::HasSubstr;
using testing::Not;

// A file that does not exist yet reads as empty.
std::string Events(const Player& player) {
  return engine::ReadFile(player.DataFolder() / "analytics.jsonl").value_or("");
}

TEST(Analytics, WritesALineAnEventWithBlanksOnlyInValues) {
  Player player;
  // Outer blanks are dropped and inner ones become underscores, but in names only. A repeated key
  // is written twice, in order.
  AnalyticsManager::Builder(" Palette Open ")
      .Add("Scene Name", "a \"b\"")
      .Add("n", 3)
      .Add("n", 0.5)
      .Send();
  AnalyticsManager::Builder(EventName::Door).Send();
  EXPECT_EQ(Events(player),
            R"({"name":"Palette_Open","parameters":{"Scene_Name":"a \"b\"","n":3,"n":0.5}})"
            "\n"
            R"({"name":"Door","parameters":{}})"
            "\n");
}

TEST(Analytics, TheFileKeepsItsNewestWholeLinesWithinItsBound) {
  Player player;
  const std::string longName(10'000, 'x');
  // About 3 MB in all. The cut must fall between lines and spare the newest, number 299.
  for (int i = 0; i < 300; ++i) AnalyticsManager::Builder(longName + std::to_string(i)).Send();
  const std::string events = Events(player);
  EXPECT_LE(events.size(), engine::AnalyticsLog::kMaxBytes);
  EXPECT_TRUE(events.starts_with("{\"name\""));
  EXPECT_NE(events.find("x299\""), events.npos);
}

TEST(Analytics, QuittingReportsThePlayTimeInBuckets) {
  Player player;
  GameManager::Instance();
  *GameManager::preMadeTime = 10;
  *GameManager::buildTime = 50;
  player.Quit();
  // A bound belongs to the bucket above it: 10 counts as 10 - 20, and 50 as more than 50.
  EXPECT_THAT(Events(player), HasSubstr("PreMade 10 - 20 minutes"));
  EXPECT_THAT(Events(player), HasSubstr("Custom more than 50 minutes"));
}

TEST(Analytics, EnteringAReadyMadeRoomReportsNoPlay) {
  // Long enough for the residents to sit or lie down again.
  constexpr int kSettled = 70;
  Player player;
  for (const std::string& scene : GameScenes()) {
    if (!IsReadyMadeRoom(scene)) continue;
    for (const char* visit : {"first", "later"}) {
      // Marks the end of the log, so that only events of this visit are searched.
      const std::size_t before = Events(player).size();
      player.Room(scene);
      player.Wait(kSettled);
      EXPECT_THAT(Events(player).substr(before), Not(HasSubstr("_Interaction")))
          << visit << " visit of " << scene;
      player.Back();
      player.Settle();
    }
  }
}

}  // namespace
}  // namespace zorpa
