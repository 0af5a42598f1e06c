/*
 * Papers walls and floors by dragging cards onto them, and reads the result from the renderers'
 * shader properties: texture, tint and the size of the mask through which a new paper spreads. The
 * fixture opens the wallpaper strip on top of the build mode that its base class has set up, so a
 * test that moves to another room has to switch mode and browse again. Saved papers are checked
 * through relaunches and through the room's JSON. The last test does without the fixture and drags
 * loose rolls in a scene of its own.
 */
#include "app/storage.h"
#include "engine/render/sprite_renderer.h"
#include "palettes/building.h"
#include "palettes/papers/custom_bg_paper.h"
#include "palettes/papers/plain_papers.h"
#include "support/error_log.h"

namespace zorpa {
namespace {

using testing::HasSubstr;
using testing::Not;

// Both points share x = 5, so height alone decides which surface is hit.
constexpr Vector2 kOnWall{5, -4};
constexpr Vector2 kOnFloor{5, -10};

Ref<engine::Sprite> Paper(const std::string& name) {
  return engine::LoadAsset<engine::Sprite>("art/build/papers/" + name);
}

class Papers : public Building {
 protected:
  Papers() { Browse("Papers", "WallPaper"); }

  const engine::PropertyBlock& Surface(const char* name) {
    return player.Find<engine::SpriteRenderer>(name)->Properties();
  }
  // Compares the texture and says nothing of the tint. A plain colour is the "white" paper with a
  // tint, so a test of one needs Tint as well.
  bool Shows(const char* surface, const std::string& paper) {
    return Surface(surface).GetTexture(PaperShader::MainTex) == Paper(paper)->GetTexture();
  }
  std::string Tint(const char* surface) {
    return Surface(surface).GetColor(PaperShader::MainColor).Hex();
  }
  float Mask(const char* surface) { return Surface(surface).GetFloat(PaperShader::MaskSize); }
};

TEST_F(Papers, AWallAndAFloorKeepTheirsAcrossALaunch) {
  Place(1, kOnWall);
  Browse("Papers", "ColorPaper");
  Place(13, kOnFloor);
  EXPECT_THAT(Events(), HasSubstr(R"("Category_01":"wall_candy")"));
  // The text itself contains a bracket followed by a quote, which would end a plain raw string,
  // hence the ~ in the delimiter. The colour is the tint below: 0.643 * 255 is about 164, or A4,
  // and 0.369 * 255 about 94, or 5E.
  EXPECT_THAT(Events(), HasSubstr(R"~("Category_01":"RGBA(1.000, 0.643, 0.369, 1.000)")~"));

  // The first pass checks the room as it was just papered, the second the same room after a
  // launch.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_TRUE(Shows("Wall1", "wall_candy"));
    EXPECT_TRUE(Shows("Wall2", "white"));
    EXPECT_TRUE(Shows("Floor1", "white"));
    EXPECT_EQ(Tint("Floor1"), "FFA45EFF");
    Relaunch();
  }
}

TEST_F(Papers, AReadyMadeRoomKeepsOneOnTheWallThatItWasGiven) {
  player.Room("Apartment01");
  SwitchMode("BuildButton");
  Browse("Papers", "WallPaper");
  Place(1, kOnWall);
  player.Relaunch();
  player.Room("Apartment01");
  EXPECT_TRUE(Shows("MainWall", "wall_candy"));
  // A surface that was given nothing keeps the picture it came with; saving one wall must not
  // repaint the others.
  EXPECT_EQ(player.Find<engine::SpriteRenderer>("BedroomWall")->GetSprite()->Name(),
            "wall_bedroom");
}

TEST_F(Papers, AReadyMadeRoomKeepsAColourOnItsWallAndItsOwnPicturesElsewhere) {
  const auto picture = [&](const char* surface) {
    return player.Find<engine::SpriteRenderer>(surface)->GetSprite()->Name();
  };
  player.Room("Apartment01");
  SwitchMode("BuildButton");
  Browse("Papers", "ColorPaper");
  Place(13, kOnWall);
  player.Relaunch();
  player.Room("Apartment01");
  // The colour takes the place of the wall's picture, so the texture turns white beneath the tint.
  EXPECT_TRUE(Shows("MainWall", "white"));
  EXPECT_EQ(Tint("MainWall"), "FFA45EFF");
  EXPECT_EQ(picture("MainFloor"), "floor_living");
  EXPECT_EQ(picture("BedroomWall"), "wall_bedroom");
}

TEST_F(Papers, ThePreviewGrowsUnderARestingFingerAndFollowsItToTheFloor) {
  const Ref<IObject> paper = Hold(0, kOnWall);
  // The mask is still at its starting size after Hold, and passes 10 when the finger rests for 40
  // more steps.
  EXPECT_FLOAT_EQ(Mask("Wall1"), 1.2f);
  player.Wait(40);
  EXPECT_GT(Mask("Wall1"), 10);
  const Vector2 centre = Surface("Wall1").GetVector(PaperShader::MaskPos);
  EXPECT_LT(glm::distance(centre, Vector2(paper->Position())), 0.1);

  player.Move(0, Target::World(kOnFloor), 10);
  player.Wait(15);
  // Leaving the wall closes its mask completely, and the floor starts with a small one of its own.
  EXPECT_EQ(Mask("Wall1"), 0);
  EXPECT_FLOAT_EQ(Mask("Floor1"), 1.8f);
}

TEST_F(Papers, OneThatComesWhileAnotherSpreadsIsDroppedAndNeitherIsSavedAsAnItem) {
  player.Drag(Card(0), Target::World({4, -3}), 20);
  player.Wait(15);
  player.Drag(Card(3), Target::World(kOnWall), 10);
  // Shows that the first paper is still spreading when the second one arrives, which the checks
  // below depend on.
  EXPECT_GT(Mask("Wall1"), 10);
  const Json saved = SavedRoom();
  EXPECT_EQ(saved["items"].Size(), 0);
  // The save already names the first paper, although it has not finished covering the wall.
  EXPECT_EQ(saved["SkinnedBG"]["Wall1"]["spriteGuid"].AsString(), Paper("wall_stripes")->Guid());
  EXPECT_THAT(Events(), Not(HasSubstr("wall_stars")));
  player.Wait(kSettleSteps);
  EXPECT_TRUE(Shows("Wall1", "wall_stripes"));
}

TEST_F(Papers, ASurfaceKeepsNoMoreThanTwoSpentPapers) {
  const Ref<IObject> first = Place(0, kOnWall);
  const Ref<IObject> second = Place(1, kOnWall);
  Place(2, kOnWall);
  // The third paper pushes out the oldest, so the second and third remain.
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(Papers, AnUnusableEntryShowsWhiteAndCostsNoOtherSurface) {
  const std::string oak = Paper("floor_oak")->Guid();
  const auto entry = [](std::string guid, std::string color) {
    return Json::Object({{"spriteGuid", guid}, {"customColor", color}});
  };
  // The first two entries are unusable, one by its guid and one by its colour, and account for the
  // two errors. The others, a colour without a sprite and a sprite without a colour, must still
  // take effect.
  const Json papers = Json::Object({{"Wall1", entry("../../secret", "")},
                                    {"Floor1", entry(oak, "red")},
                                    {"Wall2", entry("", R"({"r":1.0,"g":0.0,"b":0.0,"a":1.0})")},
                                    {"Floor2", entry(oak, "")}});
  // Relaunches through the player, not the fixture, so the file can be written before the room is
  // entered.
  player.Relaunch();
  StorageManager::Write("custom_rooms/mine.json", Json::Object({{"SkinnedBG", papers}}).Dump());
  ErrorLog log;
  Enter();
  EXPECT_THAT(log.Take(), testing::SizeIs(2));
  EXPECT_TRUE(Shows("Wall1", "white"));
  EXPECT_TRUE(Shows("Floor1", "white"));
  EXPECT_EQ(Tint("Wall2"), "FF0000FF");
  EXPECT_EQ(SavedRoom()["SkinnedBG"]["Floor2"]["spriteGuid"].AsString(), oak);
}

TEST(PlainPapers, FitOnlyTheirOwnKindOfSurface) {
  Player player;
  player.Open("paper_corner", Json::Object({{"playMode", true}}));
  const auto paperOf = [&](const char* surface) {
    return player.Find<engine::SpriteRenderer>(surface)->GetSprite();
  };
  // The two rolls are let go half a unit apart, so the kind of paper decides the outcome and not
  // the place.
  player.Drag("FloorpaperRoll", Target::World({6, -6.5}));
  player.Drag("WallpaperRoll", Target::World({6, -7}));
  player.Wait(90);
  EXPECT_EQ(paperOf("PlainWall"), Paper("wall_stars"));
  EXPECT_EQ(paperOf("PlainFloor"), Paper("white"));
  // Both rolls are gone, including the one that fitted nothing.
  EXPECT_FALSE(engine::FindComponent<PlainPaper>());
}

}  // namespace
}  // namespace zorpa
