/*
 * Opens each of four ready-made rooms, switches between day and night, relaunches, and expects the
 * same contents in the same holders under the switched light.
 */
#include <set>

#include "props/light/day_night.h"
#include "support/room_test.h"

namespace zorpa {
namespace {

class HouseholdRoom : public RoomTest, public testing::WithParamInterface<const char*> {
 protected:
  /// Every thing and piece of furniture, with its holder.
  static std::multiset<std::string> Contents() {
    // A multiset keeps duplicates, so losing one of two equal cups in a cupboard still shows.
    std::multiset<std::string> contents;
    for (const auto& object : Room()->GetComponentsInChildren<IObject>(engine::Search::All)) {
      if (!object->iSystem || !object->AssetPath().starts_with("templates/household/")) continue;
      contents.insert(object->AssetPath() + " in " + HolderOf(object));
    }
    return contents;
  }
};

TEST_P(HouseholdRoom, ComesBackAsItWasLeft) {
  player.Room(GetParam());
  player.Wait(kRest);
  const bool wasDay = Room()->DayNightEntity()->IsDay();
  player.Tap(Room()->DayNightEntity());
  const auto before = Contents();
  // Guards the comparison below, which two empty lists would pass.
  EXPECT_GE(before.size(), 30u);

  player.Relaunch();
  player.Room(GetParam());
  player.Wait(kRest);
  EXPECT_EQ(Contents(), before);
  // Compared with the state before the tap, so the switch itself must have been saved.
  EXPECT_NE(Room()->DayNightEntity()->IsDay(), wasDay);
}

INSTANTIATE_TEST_SUITE_P(ReadyMade, HouseholdRoom,
                         testing::Values("Apartment02", "Candy01", "PinkHome01", "HauntedHouse01"));

}  // namespace
}  // namespace zorpa
