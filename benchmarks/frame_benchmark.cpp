// Whole frames in the shipped rooms: the usual one, and the longest.

#include "app/scene_config.h"
#include "engine/ui/button.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "measuring.h"
#include "props/light/day_night.h"

namespace zorpa {
namespace {

// Counted in steps, which is what Player::Wait takes, so a wait lasts the same game time however
// slow the frames are.
constexpr int kSecond = engine::Time::kStepsPerSecond;

// The frames are drawn but their times are dropped, so the cost of entering stays out of the
// figures taken afterwards.
void Enter(Player& player, const std::string& room) {
  Watch([&] { player.Room(room); });
}

// A room without a sky entity, or whose sky does not report day, gets no tap but still waits the
// five seconds. Nothing here is drawn, as no Watch is running.
void FallNight(Player& player) {
  const Ref<IODayNight> sky = OpenRoom()->DayNightEntity();
  if (sky && sky->IsDay()) sky->OnTap({}, 0);
  player.Wait(5 * kSecond);
}

/// The median frame at the dearest of the room's left end, middle and right end.
double DearestView(Player& player) {
  const Ref<IOScrollingObject> scroller = OpenRoom()->ScrollingListner();
  double dearest = 0;
  for (const float along : {0.f, 0.5f, 1.f}) {
    // The three stops are leftLimit, the point halfway and rightLimit. With limits of -10 and 30
    // they would be -10, 10 and 30.
    scroller->ChangeCameraPosition(engine::Lerp(scroller->leftLimit, scroller->rightLimit, along));
    // This second passes outside Watch, so what the camera's jump sets going is not in the
    // measured frames.
    player.Wait(kSecond);
    // A median over a quarter of a second keeps one stray slow frame from standing for the whole
    // view.
    dearest = std::max(dearest, Percentile(Watch([&] { player.Wait(kSecond / 4); }), 0.5));
  }
  return dearest;
}

void FrameAtNight(benchmark::State& state) {
  Player player{Shipped()};
  for (auto _ : state) {
    for (const std::string& room : ReadyMadeRooms()) {
      player.Room(room);
      FallNight(player);
      Report(state, room + "_ms", DearestView(player), 12);
    }
  }
}
BENCHMARK(FrameAtNight)->Apply(PlayedOnce);

/// The longest frame from a tap until what it set going has come to rest.
double LongestAfterTap(Player& player, const Target& target) {
  // The tap itself is inside Watch, so a frame that does its work at the moment of the tap counts
  // as well as those after it.
  return Longest(Watch([&] {
    player.Tap(target);
    player.Wait(kSecond);
  }));
}

// In milliseconds, for the slowest single frame and not for an average.
constexpr double kPaletteLimit = 50;

void CharacterPalettes(benchmark::State& state) {
  Player player{Shipped()};
  Enter(player, "Apartment02");
  for (auto _ : state) {
    Report(state, "opening_ms", LongestAfterTap(player, "CharactersButton"), kPaletteLimit);
    std::vector<double> pages;
    for (const char* category : {"Men", "Women", "Children", "Babies", "Elders", "Own"}) {
      // Each category adds two values, one for its tap and one for a drag across the palette, so
      // the six give twelve and page_ms is the worst of them.
      pages.push_back(LongestAfterTap(player, category));
      pages.push_back(Longest(Watch([&] {
        player.Drag({900, 640}, {300, 640}, 10);
        player.Wait(kSecond);
      })));
    }
    Report(state, "page_ms", Longest(pages), kPaletteLimit);
    // The time of this second tap on the same button is not reported; only the tap on
    // ExpressionsButton after it is.
    LongestAfterTap(player, "CharactersButton");
    Report(state, "expressions_ms", LongestAfterTap(player, "ExpressionsButton"), kPaletteLimit);
  }
}
BENCHMARK(CharacterPalettes)->Apply(PlayedOnce);

/// Shows each of the open category's pages. Those that the strip has no room for are clicked too.
double LongestAmongPages(Player& player) {
  double longest = 0;
  // Click is called on the button itself and needs no point on the screen, unlike a tap. A strip
  // without buttons gives 0.
  for (const auto& button : player.Find("Strip")->GetComponentsInChildren<engine::Button>()) {
    const auto frames = Watch([&] {
      button->Click();
      player.Wait(kSecond / 2);
    });
    longest = std::max(longest, Longest(frames));
  }
  return longest;
}

void BuildPalette(benchmark::State& state) {
  Player player{Shipped()};
  // Opening the room is drawn but not timed, as in Enter. It is spelled out here because this room
  // needs a configuration and not just a name.
  Watch([&] {
    player.Open("SceneCreator", RoomConfig(IslandNames::Apartment03, ThemeNames::Apartment,
                                           TownType::CustomTown, "custom_rooms/mine"));
  });
  for (auto _ : state) {
    Report(state, "opening_ms", LongestAfterTap(player, "BuildButton"), kPaletteLimit);
    std::vector<double> pages;
    for (const Ref<Node>& category : player.Find("Canvas/Categories")->Children()) {
      pages.push_back(LongestAfterTap(player, category));
      pages.push_back(LongestAmongPages(player));
    }
    Report(state, "page_ms", Longest(pages), kPaletteLimit);
    // Read after every category and page has been shown, so it includes whatever they have left in
    // memory.
    Report(state, "resident_MB", ResidentMegabytes(), kMostMegabytes);
  }
}
BENCHMARK(BuildPalette)->Apply(PlayedOnce);

void Photo(benchmark::State& state) {
  Player player{Shipped()};
  // Each gets one value per room, so the reported figures are those of the worst room.
  std::vector<double> taking, saving;
  for (auto _ : state) {
    for (const std::string& room : ReadyMadeRooms()) {
      Enter(player, room);
      taking.push_back(LongestAfterTap(player, "CameraButton"));
      // Depends on the tap before it: LongestAfterTap has by then waited a second for the button
      // to be there.
      saving.push_back(LongestAfterTap(player, "SavePhoto"));
    }
  }
  Report(state, "taking_ms", Longest(taking), 100);
  Report(state, "saving_ms", Longest(saving), 100);
}
BENCHMARK(Photo)->Apply(PlayedOnce);

}  // namespace
}  // namespace zorpa
