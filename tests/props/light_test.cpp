/*
 * Checks how day and night, lamps, windows and clocks look and what they remember. Tapping the sky
 * starts a gradual change, read through LightFactor, and lit lamps add to an illumination that has
 * to stay right when they are saved, loaded or removed. One test leaves the household room and
 * visits every room scene to see that its windows show the night. The clock test replaces the wall
 * clock, so its readings are fixed.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "entities/combo_system.h"
#include "playtest/target.h"
#include "props/light/day_night.h"
#include "props/light/lights.h"
#include "props/scenery/clocks.h"
#include "support/household_test.h"
#include "support/tour.h"

namespace zorpa {
namespace {

class Light : public HouseholdTest {
 protected:
  static Ref<IODayNight> Sky() { return Room()->DayNightEntity(); }
  static float Glow(Ref<IObject> lamp) {
    const auto glow = lamp->GetNode()->FindBelow("Glow")->GetComponent<engine::SpriteRenderer>();
    // A disabled glow counts as 0 whatever blend value it still carries.
    return glow->Enabled() ? glow->Properties().GetFloat("_BlendValue") : 0;
  }
};

TEST_F(Light, NightFallsOnceHoweverOftenTheSwitchIsTappedMeanwhile) {
  EXPECT_EQ(engine::GlobalLight::Current(), engine::kWhite);
  TapAndWait(Sky(), 20);
  EXPECT_GT(Sky()->LightFactor(), 0);
  // This tap lands 20 steps into the fade, while some light is left. Night must still follow, not
  // a return to day.
  TapAndWait(Sky());
  EXPECT_FALSE(Sky()->IsDay());
  EXPECT_EQ(Sky()->LightFactor(), 0);
  EXPECT_EQ(Room()->Camera()->BackgroundColor(), Sky()->BgNightColor());
}

TEST_F(Light, ALampBrightensTheNightAndIsCountedOnceAfterARelaunch) {
  Put("lamps/FloorLamp", kByTheWall);
  TapAndWait(Thing("Bulb"));
  // By day the lit bulb glows at just 0.2; the same bulb must pass 0.8 once night has fallen.
  EXPECT_FLOAT_EQ(Glow(Thing("Bulb")), 0.2f);
  TapAndWait(Sky());
  EXPECT_NEAR(Sky()->LightFactor(), 0.194f, 0.001f);
  const float glow = Glow(Thing("Bulb"));
  EXPECT_GT(glow, 0.8f);

  Return();
  // Loading must not add the lamp to a saved sum that already includes it, which would give 0.36.
  EXPECT_FLOAT_EQ(Sky()->Illumination(), 0.18f);
  EXPECT_NEAR(Glow(Thing("Bulb")), glow, 0.001f);
  TapAndWait(Thing("Bulb"));
  EXPECT_EQ(Sky()->LightFactor(), 0);
  EXPECT_EQ(Glow(Thing("Bulb")), 0);
}

TEST_F(Light, WindowsShowTheNightThatWasSavedEvenDuringDusk) {
  Put("kitchen/Window", {6, -3});
  Put("salon/Window", {14, -3});
  TapAndWait(Thing("Sky"), 10);
  // Relaunches 10 steps into the fade. The file must already say night, and the light is checked
  // with no wait, so loading may not replay the dusk.
  Return();
  EXPECT_EQ(Sky()->LightFactor(), 0);
  EXPECT_EQ(Thing("Sky")->GetComponent<engine::Animator>()->CurrentState(), "anim0");
  player.Wait();
  const auto windows = engine::LoadAsset<engine::Material>("data/materials/WindowLight");
  // Read from the material itself and not from the two windows, after one step has run.
  EXPECT_EQ(windows->Properties().GetFloat("_LightToggle"), 1);
}

/// What shows the night over whatever lies behind it.
std::vector<Rect> NightPictures() {
  const auto windowLight = engine::LoadAsset<engine::Material>("data/materials/WindowLight");
  std::vector<Rect> pictures;
  for (const Ref<Node>& node : AllNodes(engine::Search::ActiveOnly)) {
    const auto picture = node->GetComponent<engine::SpriteRenderer>();
    // Night is shown in one of two ways: a transition component on the node, or a sprite drawn
    // with the window material. A node with the component but no sprite adds no rectangle.
    const bool night = node->GetComponent<InSceneDayNightTransition>() ||
                       (picture && picture->GetMaterial() == windowLight);
    if (night && picture) pictures.push_back(picture->Bounds());
  }
  return pictures;
}

TEST(Windows, EveryWindowAndPortholeOfARoomShowsTheNight) {
  Player player;
  for (const std::string& scene : GameScenes()) {
    if (!IsRoom(scene)) continue;
    Visit(player, scene);
    const std::vector<Rect> nights = NightPictures();
    for (const Ref<Node>& node : AllNodes(engine::Search::ActiveOnly)) {
      const auto picture = node->GetComponent<engine::SpriteRenderer>();
      // A node without a picture gets an empty path, which matches neither word and is skipped
      // below.
      const std::string art = picture && picture->GetSprite() ? picture->GetSprite()->Path() : "";
      const bool window = art.find("window") != art.npos || art.find("porthole") != art.npos;
      // Pictures of the night itself need no cover.
      if (!window || art.ends_with("_night")) continue;
      // Only the middle has to lie in a night picture, so the frame may stick out beyond it.
      const Vector2 middle = picture->Bounds().Center();
      EXPECT_TRUE(
          std::ranges::any_of(nights, [&](const Rect& night) { return night.Contains(middle); }))
          << art << " in " << scene;
    }
  }
}

TEST_F(Light, ALitLampThatGoesGivesItsShareBackOnce) {
  const auto basket = Drop("home/Basket", kOnTheRight);
  const Ref<IObject> lamps[] = {Put("lamps/StarLamp", {4, -9}), Put("lamps/StarLamp", {7, -9}),
                                Put("lamps/StarLamp", {10, -9}), Put("lamps/StarLamp", {12, -9})};
  for (const auto& lamp : lamps) TapAndWait(lamp);
  Carry(lamps[2], kOnTheRight + Vector2(0, 0.5f));
  ASSERT_EQ(lamps[2]->Parent(), basket);

  // One lamp is destroyed, one dumped alone and one dumped inside the basket, which leaves only
  // the fourth. Its share is the 0.1 below: a lamp that gave nothing back would raise the sum, and
  // one that gave twice would lower it.
  lamps[0]->DestroySceneObject();
  Room()->Trash()->Dump(lamps[1]);
  Room()->Trash()->Dump(basket);
  TapAndWait(Sky());
  EXPECT_NEAR(Sky()->Illumination(), 0.1f, 1e-5f);
}

TEST_F(Light, NonsenseInTheFileCountsAsAbsent) {
  Put("lamps/StarLamp", kOnTheLeft);
  ReturnWith([](Json& file) {
    // Each value has a fault of its own: a state of 7, a negative sum, and a colour, itself JSON
    // inside a string, with a negative and a non-numeric part. All must load as plain day.
    file.Set("DayNightData", Json::Object({{"state", 7},
                                           {"illumination", -3},
                                           {"GlobalLightColor", R"({"r":-1,"g":"x"})"}}));
    file.Set("items", Json::Array({Json(file["items"][0]).Set("state", "-1")}));
  });
  EXPECT_TRUE(Sky()->IsDay());
  EXPECT_EQ(Sky()->Illumination(), 0);
  EXPECT_EQ(engine::GlobalLight::Current(), engine::kWhite);
  // One tap turns the lamp on, so its bad state must have loaded as off.
  TapAndWait(Thing("StarLamp"));
  EXPECT_TRUE(Part<IOLightTap>("StarLamp")->IsOn());
}

using Clocks = HouseholdTest;

TEST_F(Clocks, ShowTheDevicesTime) {
  // The time is 15:05:20 on 1 January 2030, as tm_year counts from 1900 and the month left out is
  // 0. With tm_isdst at -1 mktime works out daylight saving itself, so the local hour stays 15 in
  // any time zone.
  std::tm local{
      .tm_sec = 20, .tm_min = 5, .tm_hour = 15, .tm_mday = 1, .tm_year = 130, .tm_isdst = -1};
  const auto now = std::chrono::system_clock::from_time_t(std::mktime(&local));
  engine::Time::SetWallClock([now] { return now; });
  const auto textOf = [](auto clock) {
    return clock->template GetComponentInChildren<engine::Text>()->GetText();
  };
  EXPECT_EQ(textOf(Put("clocks/KitchenClock", kOnTheLeft)), "15:05");
  const auto blinking = Put("clocks/BedsideClock", kOnTheRight);
  EXPECT_EQ(textOf(blinking), "03 : 05");
  player.Wait(45);
  // 45 steps later the colon is blank, while the frozen clock keeps the digits the same.
  EXPECT_EQ(textOf(blinking), "03   05");

  const auto dial = Put("clocks/WallClock", {10, -3})->GetNode();
  // Degrees clockwise from twelve: 20 seconds give 20 * 6 = 120, 5 minutes give 30, and the hour
  // hand stands at 3 * 30 + 5 * 0.5 = 92.5. Rotation about z runs the other way, so the second
  // hand must read 240.
  for (const auto& [hand, degrees] :
       {std::pair{"Second", 120.f}, {"Minute", 30}, {"Hour", 92.5f}}) {
    EXPECT_NEAR(dial->FindBelow(hand)->EulerAngles().z, 360 - degrees, 0.01f) << hand;
  }
}

}  // namespace
}  // namespace zorpa
