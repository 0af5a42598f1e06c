// tests/saved_game stands for the rooms that children already have: mend the game, never the files.

#include "support/saved_game.h"

#include <gmock/gmock.h>

#include "support/journey.h"
#include "support/tour.h"

namespace zorpa {
namespace {

using testing::Gt;
using testing::IsSupersetOf;
using testing::SizeIs;

void CollectGuids(const Json& value, std::multiset<std::string>& guids) {
  for (const Json& item : value.Items()) CollectGuids(item, guids);
  for (const auto& [key, member] : value.Members()) {
    if (key == "guid" || key.ends_with("Guid")) guids.insert(member.Dump());
    CollectGuids(member, guids);
  }
}

std::multiset<std::string> GuidsIn(const std::string& text) {
  std::multiset<std::string> guids;
  CollectGuids(Json::Parse(text).value_or(Json()), guids);
  return guids;
}

class OldSave : public Journey {
 protected:
  OldSave() { WriteFolder(player.DataFolder(), SavedGame()); }

  /// Enters a room of the first row, and leaves it, which saves it anew.
  Census LookInto(int slot) {
    player.Tap(Slots().at(slot));
    player.Settle();
    Census census = TakeCensus();
    BackToThemes();
    player.Wait(kSecond);
    return census;
  }
};

TEST_F(OldSave, OfVersionOneLoadsWithAllThatWasInIt) {
  player.Relaunch();
  SkipToHome();
  PressPlay();
  player.Wait(kSecond);

  EXPECT_THAT(LookInto(0), IsSupersetOf({"Mug on RightHand on Leo", "Tayo"}));
  EXPECT_THAT(LookInto(1), SizeIs(Gt(50)));
  EXPECT_THAT(LookInto(2), IsSupersetOf({"Apple on Catch on Table", "Mei on Left on Sofa"}));

  const Files now = ReadFolder(player.DataFolder());
  for (const auto& [name, text] : SavedGame()) {
    EXPECT_TRUE(std::ranges::includes(GuidsIn(now.at(name)), GuidsIn(text))) << name;
  }
}

}  // namespace
}  // namespace zorpa
