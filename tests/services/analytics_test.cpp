#include <gmock/gmock.h>

#include "app/game_manager.h"
#include "engine/core/files.h"
#include "engine/platform/analytics_log.h"
#include "playtest/player.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

using testing::HasSubstr;

std::string Events(const Player& player) {
  return engine::ReadFile(player.DataFolder() / "analytics.jsonl").value_or("");
}

TEST(Analytics, WritesALineAnEventWithBlanksOnlyInValues) {
  Player player;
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
  EXPECT_THAT(Events(player), HasSubstr("PreMade 10 - 20 minutes"));
  EXPECT_THAT(Events(player), HasSubstr("Custom more than 50 minutes"));
}

}  // namespace
}  // namespace zorpa
