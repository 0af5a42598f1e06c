/*
 * Draws small scenes through the running player and checks the colours of single pixels, how often
 * textures load and how much memory stays in use. Most tests place shapes with Show or Add and
 * read the screen with At, which takes a new picture at each call; Rest first lets the scene stand
 * still long enough to be drawn from a kept picture. The later tests follow textures through
 * loading, release and preparation, and compare recorded views with direct drawing. The last ones
 * need no scene and test the driver and the PNG code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/player.h"
#include "support/allocated.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class Render : public testing::Test {
 protected:
  /// The shapes are two units across.
  static Ref<Sprite> Shape(const std::string& name) {
    return LoadAsset<Sprite>("art/shapes/" + name);
  }

  template <class T>
  static Ref<T> Add(Vector3 at, Ref<Node> parent = {}) {
    const Ref<Node> node = CreateNode("Thing", parent);
    node->SetPosition(at);
    return node->AddComponent<T>();
  }

  static Ref<SpriteRenderer> Show(const std::string& shape, Vector3 at, Color color = kWhite,
                                  Ref<Node> parent = {}) {
    const auto renderer = Add<SpriteRenderer>(at, parent);
    renderer->SetSprite(Shape(shape));
    renderer->SetColor(color);
    return renderer;
  }

  static Ref<Material> Stock(const std::string& name) {
    return LoadAsset<Material>("data/materials/" + name);
  }

  /// The colour on the screen at a point of the world.
  std::string At(float x, float y) { return In(player.Screenshot(), x, y); }
  static std::string In(const Image& screen, float x, float y) {
    // Screen points count upwards from the bottom and image rows downwards from the top, so y is
    // turned over. Reading several points from one picture through In also spares a new drawing
    // for each.
    const Vector2 pixel = Camera::Main()->WorldToScreenPoint({x, y});
    return screen.Pixel(pixel.x, Screen::Height() - pixel.y).Hex();
  }

  /// Once nothing has changed for a while, what stands still is drawn from a picture of it.
  void Rest() {
    // Both parts count: the steps let time pass without a change, and the pictures give the
    // renderer frames in which to make and use the kept one.
    player.Wait(Time::kStepsPerSecond);
    for (int i = 0; i < 3; ++i) player.Screenshot();
  }

  zorpa::Player player{{.scene = "stage", .size = {320, 180}}};
};

TEST_F(Render, SortsByLayerThenOrderThenDepth) {
  // Red is nearer by a ten-thousandth and wins while all else is equal. The order set on green
  // then outranks depth, and the layer set on red outranks the order.
  const auto red = Show("square", {0, 0, -20.0001f}, kRed);
  const auto green = Show("square", {0, 0, -20}, kGreen);
  EXPECT_EQ(At(0, 0), kRed.Hex());
  green->SetSortingOrder(1);
  EXPECT_EQ(At(0, 0), kGreen.Hex());
  red->SetSortingLayer("Layer_NoLighting");
  EXPECT_EQ(At(0, 0), kRed.Hex());
}

TEST_F(Render, AGroupSortsAsOneThing) {
  const auto group = Add<SortingGroup>({0, 0, 1});
  // Inside the group the 99 ranks red only among the group's own members. The group as a whole
  // lies at depth 1, behind green at 0. Once it is disabled, red competes with its own order and
  // wins.
  Show("square", {0, 0, -5}, kRed, group->GetNode())->SetSortingOrder(99);
  Show("square", {0, 0, 0}, kGreen);
  EXPECT_EQ(At(0, 0), kGreen.Hex());
  group->SetEnabled(false);
  EXPECT_EQ(At(0, 0), kRed.Hex());
}

TEST_F(Render, TheLightSparesTheUnlitLayerAndLitLamps) {
  // The light multiplies: white under blue light comes out blue. The square in the middle escapes
  // because its group carries the unlit layer, and the lamp only when its blend value is raised to
  // 1.
  Add<GlobalLight>({0, 0, 0})->SetColor(kBlue);
  Show("square", {-3, 0, 0});
  const auto unlit = Add<SortingGroup>({0, 0, 0});
  unlit->SetSortingLayer("Layer_NoLighting");
  Show("square", {0, 0, 0}, kWhite, unlit->GetNode());
  const auto lamp = Show("square", {3, 0, 0});
  lamp->SetMaterial(Stock("Lamp"));
  EXPECT_EQ(At(-3, 0), kBlue.Hex());
  EXPECT_EQ(At(0, 0), kWhite.Hex());
  EXPECT_EQ(At(3, 0), kBlue.Hex());
  lamp->Properties().SetFloat("_BlendValue", 1);
  EXPECT_EQ(At(3, 0), kWhite.Hex());
}

TEST_F(Render, MasksAddUpAndStayInsideTheirGroup) {
  const auto sheet = Show("square", {0, 0, 0}, kRed);
  sheet->SetSize({16, 8});
  // The discs have radius 1. The point (4.9, 0.9) lies inside the square around the right disc but
  // 1.27 from its centre, so it shows that the mask follows the shape and not its bounds.
  for (float x : {-4, 4}) Add<SpriteMask>({x, 0, 0})->SetSprite(Shape("disc"));
  const Ref<Node> group = Add<SortingGroup>({0, 0, -1})->GetNode();
  // This mask belongs to the group: it lets the green square show at (0, 0.5), but does not
  // uncover the sheet at (0, -0.5). At (0, 1.5) green is cut off by it and the sheet shows again.
  Add<SpriteMask>({0, 0, 0}, group)->SetSprite(Shape("disc"));
  Show("square", {0, 1, 0}, kGreen, group)->SetMaskInteraction(MaskInteraction::VisibleInsideMask);

  sheet->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(At(-4, 0), kRed.Hex());
  EXPECT_EQ(At(4, 0), kRed.Hex());
  EXPECT_EQ(At(4.9f, 0.9f), kBlack.Hex());
  EXPECT_EQ(At(0, -0.5f), kBlack.Hex());
  EXPECT_EQ(At(0, 0.5f), kGreen.Hex());
  sheet->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(At(4, 0), kBlack.Hex());
  EXPECT_EQ(At(0, 1.5f), kRed.Hex());
}

TEST_F(Render, TurnsSlicesTilesAndBlends) {
  const auto flag = Show("flag", {-6, 0, 0});
  EXPECT_EQ(At(-6.5f, 0.5f), kRed.Hex());
  // Half a turn about the y axis mirrors the flag, so its red corner moves from x = -6.5 to -5.5.
  // It must be drawn from behind as well.
  flag->GetNode()->SetEulerAngles({0, 180, 0});
  EXPECT_EQ(At(-5.5f, 0.5f), kRed.Hex());

  const auto panel = Show("frame", {0, 0, 0});
  // The right edge is at x = 4. Red at 3.8 and blue at 3.2 show that the border keeps its width,
  // where plain stretching from 2 to 8 units would make it four times as wide.
  panel->SetDrawMode(DrawMode::Sliced);
  panel->SetSize({8, 4});
  EXPECT_EQ(At(3.8f, 0), kRed.Hex());
  EXPECT_EQ(At(3.2f, 0), kBlue.Hex());
  panel->SetSprite(Shape("flag"));
  // Tiles of 2 units fill the 8 units from x = -4, so the last runs from 2 to 4. Its red quarter
  // is on the left at 2.5, with blue at 3.5.
  panel->SetDrawMode(DrawMode::Tiled);
  EXPECT_EQ(At(2.5f, -0.5f), kRed.Hex());
  EXPECT_EQ(At(3.5f, -0.5f), kBlue.Hex());

  Show("square", {3, -1, -1}, kGreen.WithAlpha(0.2f));
  // A fifth of green over blue: 0.2 * 255 = 51 is 33 in hex, and 0.8 * 255 = 204 is CC.
  EXPECT_EQ(At(3.5f, -0.5f), "0033CCFF");
}

TEST_F(Render, AnExtraCameraDrawsItsLayersUprightIntoItsTargetOnly) {
  Show("flag", {0, 0, 0});
  Show("square", {0, 0, -20}, kGreen);
  Show("square", {0, 0, -1}, kWhite)->GetNode()->SetLayer(Layer("UI"));
  // At depth -10 this camera has the green square at -20 behind it, and its mask leaves out the
  // white one. Both would otherwise cover the flag, as green does on the main screen.
  const auto camera = Add<Camera>({0, 0, -10});
  camera->SetOrthographicSize(1);
  camera->SetCullingMask(LayerMask().Without(Layer("UI")));
  camera->SetTarget(MakeAsset<RenderTarget>(camera, 64, 64));
  camera->Render();
  const Image photo = camera->Target()->ToImage();
  // The view is 2 units high on 64 rows, so row 16 is the upper half and row 48 the lower. An
  // upside-down picture would swap red and blue.
  EXPECT_EQ(photo.Pixel(16, 16).Hex(), kRed.Hex());
  EXPECT_EQ(photo.Pixel(16, 48).Hex(), kBlue.Hex());

  // At 32 pixels to a unit the target is 2 units wide again, so the flag's red corner is found at
  // (3.5, 0.5).
  Add<SpriteRenderer>({4, 0, 0})->SetSprite(Sprite::Create(camera->Target(), {0.5f, 0.5f}, 32));
  EXPECT_EQ(At(3.5f, 0.5f), kRed.Hex());
  EXPECT_EQ(At(0, 0), kGreen.Hex());
}

TEST_F(Render, LiquidRisesAndPaperSpreadsFromAPoint) {
  const auto liquid = Show("square", {-6, 0, 0});
  liquid->SetMaterial(Stock("Liquid"));
  liquid->Properties().SetColor("_Tint", kRed);
  // Half of the square is filled. The points checked lie on either side of its middle at y = 0.
  liquid->Properties().SetFloat("_ClipThreshold", 0.5f);
  EXPECT_EQ(At(-6, -0.4f), kRed.Hex());
  EXPECT_EQ(At(-6, 0.2f), kBlack.Hex());

  const auto wall = Show("square", {0, 0, 0});
  wall->SetSize({8, 4});
  wall->SetMaterial(Stock("Paper"));
  wall->Properties().SetTexture("_NewTex", Shape("flag")->GetTexture());
  // The circle around (3, 0) has radius 2. The first two points are 0.71 from its centre and show
  // the flag as the new paper; (0.5, -0.5) is 2.55 away and keeps the old one.
  wall->Properties().SetVector("_MaskPos", {3, 0, 0, 0});
  wall->Properties().SetFloat("_MaskSize", 2);
  EXPECT_EQ(At(2.5f, -0.5f), kRed.Hex());
  EXPECT_EQ(At(3.5f, -0.5f), kBlue.Hex());
  EXPECT_EQ(At(0.5f, -0.5f), kWhite.Hex());
  // Without a circle the shader is compiled without the new paper.
  wall->Properties().SetFloat("_MaskSize", 0);
  EXPECT_EQ(At(2.5f, -0.5f), kWhite.Hex());
  EXPECT_EQ(At(3.5f, -0.5f), kWhite.Hex());
}

TEST_F(Render, PaintIsStampedAndErasedThroughABlit) {
  const auto board = Show("square", {0, 0, 0}, kWhite);
  const auto paint = MakeAsset<RenderTarget>(board, 200, 200);
  board->SetMaterial(Stock("PaintOverlay"));
  board->Properties().SetTexture("_OverlayTex", paint);
  board->Properties().SetFloat("_OverlayOpacity", 1);
  const Ref<Material> stamp = Stock("PaintStamp");
  // A reference into the material's own block, so each Blit uses the values that were set last.
  PropertyBlock& brush = stamp->Properties();
  brush.SetTexture("_BrushTex", Shape("disc")->GetTexture());
  brush.SetColor("_BrushColor", kRed);
  brush.SetFloat("_BrushOpacity", 1);
  brush.SetVector("_SpriteBounds", {-1, 1, 0, 0});
  brush.SetMatrix("_TRSMatrix", Matrix{1});
  const auto dab = [&](float x, float y) {
    brush.SetVector("_BrushPosition", {x, y, 0, 0});
    // A target cannot be read and drawn into at the same time, so the stamped result goes to a
    // draft and is copied back.
    RenderTarget draft(200, 200);
    Blit(*paint, draft, stamp.Get());
    Blit(draft, *paint);
  };
  dab(0.5f, 0.5f);
  dab(-0.5f, -0.5f);
  // The eraser passes over the second dab only. The first must stay red, and the erased place must
  // look like the one at (0.5, -0.5) that was never painted.
  brush.SetFloat("_UseEraser", 1);
  dab(-0.5f, -0.5f);
  EXPECT_EQ(At(0.5f, 0.5f), kRed.Hex());
  EXPECT_EQ(At(0.5f, -0.5f), kWhite.Hex());
  EXPECT_EQ(At(-0.5f, -0.5f), kWhite.Hex());
}

TEST_F(Render, ReleasedArtComesBackWhenItIsShownAgain) {
  const auto flag = Show("flag", {0, 0, 0});
  player.Screenshot();
  flag->SetEnabled(false);
  // A picture without the flag has to be drawn before the release, so that its texture counts as
  // unused.
  player.Screenshot();
  ReleaseUnusedTextures();
  flag->SetEnabled(true);
  EXPECT_EQ(At(-0.5f, 0.5f), kRed.Hex());
}

TEST_F(Render, AnEnlargedSpriteIsDrawnFromItsSharpPage) {
  // Lines a hundredth of a unit wide, which only the sharp page tells apart.
  const auto lines = Add<SpriteRenderer>({0, 0, 0});
  lines->SetSprite(LoadAsset<Sprite>("art/lines/lines"));
  // Without a sharp page the colours below would fail for a reason that has nothing to do with
  // choosing pages.
  ASSERT_TRUE(lines->GetSprite()->SharpPage());
  const auto lineAt = [&](int i) {
    const Vector2 pixel = Camera::Main()->WorldToScreenPoint({0.25f + 0.5f * i, -2});
    return player.Screenshot().Pixel(pixel.x, Screen::Height() - pixel.y);
  };
  lines->GetNode()->SetLocalScale(Vector3{100});
  // Even lines are red and odd ones blue. The limits of 0.8 and 0.2 leave some room for blending
  // at the edges, but not for two lines melted into one.
  for (int i : {0, 2, 5, 7}) {
    const Color seen = lineAt(i);
    EXPECT_GT(i % 2 ? seen.b : seen.r, 0.8f) << "line " << i;
    EXPECT_LT(i % 2 ? seen.r : seen.b, 0.2f) << "line " << i;
  }
}

TEST_F(Render, WhatStandsStillShowsEachChangeInTheVeryNextPicture) {
  const auto light = Add<GlobalLight>({0, 0, 0});
  const Ref<Camera> camera = Camera::Main();
  const Ref<Material> paper = Stock("Paper");
  // With one pixel to a unit, the sprites made from this and from the board are 2 units across.
  // Both outlive the rooms, so each case has to put back what it changed.
  Texture canvas(Image(2, 2, kRed));
  RenderTarget board(2, 2);
  /// A papered wall, short of the top and bottom, with a thing on it and a board that is drawn on.
  struct Room {
    Ref<Node> root;
    Ref<SpriteRenderer> wall;
    Ref<SpriteRenderer> thing;
    Ref<SpriteRenderer> board;
  };
  // The change is made by make, after which the pixel at the given point of the world must have
  // the colour in seen.
  struct Case {
    const char* change;
    std::function<void(const Room&)> make;
    Vector2 at;
    Color seen;
  };
  const std::vector<Case> cases = {
      {"it moves",
       [](const Room& room) {
         room.thing->GetNode()->SetPosition({3, 0, 0});
       },
       {0, 0},
       kWhite},
      {"it is tinted", [](const Room& room) { room.thing->SetColor(kBlack); }, {0, 0}, kBlack},
      {"it shows another sprite",
       [](const Room& room) { room.thing->SetSprite(Shape("flag")); },
       {0, -0.5f},
       kBlue},
      {"its picture is replaced",
       [&](const Room&) { canvas.SetImage(Image(2, 2, kBlue)); },
       {0, 0},
       kBlue},
      {"its picture is drawn into in place",
       [&](const Room&) { board.Clear(kBlue); },
       {5, -3},
       kBlue},
      {"it goes",
       [](const Room& room) { room.thing->GetNode()->SetActive(false); },
       {0, 0},
       kWhite},
      {"it goes behind the wall",
       [](const Room& room) { room.thing->SetSortingOrder(-1); },
       {0, 0},
       kWhite},
      {"something comes between",
       [](const Room& room) {
         // Depth 5 lies between the wall at 10 and the thing at 0. The point (1.5, 1.5) is outside
         // the thing, which ends at 1, so green shows there against the wall.
         Show("square", {1, 1, 5}, kGreen, room.root);
       },
       {1.5f, 1.5f},
       kGreen},
      {"a paper is put on",
       [](const Room& room) { room.wall->Properties().SetColor("_Color_MainTex", kGreen); },
       {-5, 3},
       kGreen},
      {"a paper is held over the wall",
       [](const Room& room) {
         // These values belong to this wall's renderer and not to the shared material, so they go
         // away with the room.
         PropertyBlock& own = room.wall->Properties();
         own.SetTexture("_NewTex", Shape("square")->GetTexture());
         own.SetColor("_Color_NewTex", kBlue);
         own.SetVector("_MaskPos", {-5, 3, 0, 0});
         own.SetFloat("_MaskSize", 2);
       },
       {-5, 3},
       kBlue},
      {"every paper changes",
       [&](const Room&) { paper->Properties().SetColor("_Color_MainTex", kBlue); },
       {-5, 3},
       kBlue},
      {"night falls", [&](const Room&) { light->SetColor(kBlue); }, {-5, 3}, kBlue},
      {"the sky behind the wall changes",
       [&](const Room&) { camera->SetBackgroundColor(kBlue); },
       {0, 4.8f},
       kBlue},
      {"the camera moves",
       [&](const Room&) {
         camera->GetNode()->SetPosition({-3, 0, -50});
       },
       {0, 0},
       kRed},
      {"the camera zooms in",
       [&](const Room&) { camera->SetOrthographicSize(2.5f); },
       {0.8f, 0.8f},
       kRed},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    Room room{CreateNode("Room")};
    room.wall = Show("square", {0, 0, 10}, kWhite, room.root);
    room.wall->SetSize({20, 9});
    room.wall->SetMaterial(paper);
    room.thing = Show("square", {0, 0, 0}, kWhite, room.root);
    room.thing->SetSprite(Sprite::Create(&canvas, {0.5f, 0.5f}, 1));
    room.board = Show("square", {5, -3, 0}, kWhite, room.root);
    room.board->SetSprite(Sprite::Create(&board, {0.5f, 0.5f}, 1));
    board.Clear(kRed);
    // The kept picture must be in use before the change is made, or the test would only show that
    // ordinary drawing works.
    Rest();
    // Every case starts from these colours, each different from what a case expects to see at that
    // point. The top of the wall is at 4.5, so the sky shows at 4.8.
    ASSERT_EQ(At(0, 0), kRed.Hex());
    ASSERT_EQ(At(-5, 3), kWhite.Hex());
    ASSERT_EQ(At(5, -3), kRed.Hex());
    ASSERT_EQ(At(0, 4.8f), kBlack.Hex());

    test.make(room);
    // At converts the point with the camera as it is now, so an outdated picture is caught. After
    // the zoom, (0.8, 0.8) lies where (1.6, 1.6) lay before, which was the white wall; after the
    // move, the origin lies where (3, 0) was.
    EXPECT_EQ(At(test.at.x, test.at.y), test.seen.Hex());

    // The light, the paper, the canvas and the camera are shared by all the cases and are set back
    // by hand; the rest goes with the room.
    Destroy(room.root);
    light->SetColor(kWhite);
    paper->Properties().SetColor("_Color_MainTex", kWhite);
    canvas.SetImage(Image(2, 2, kRed));
    camera->GetNode()->SetPosition({0, 0, -50});
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor(kBlack);
  }
}

TEST_F(Render, WhatMovesBehindAStillThingStaysBehindItAndOverWhatIsBehindIt) {
  Show("square", {0, 0, 10})->SetSize({20, 10});
  Show("square", {-3, 0, 8}, kBlue);
  const auto mover = Show("square", {-2.6f, 0, 5}, kGreen);
  Show("square", {0, 0, 0}, kRed);
  Show("square", {4, 0, 0}, kRed);
  Rest();
  for (int i = 0; i < 24; ++i) {
    // The mover goes from x = -2.6 to -1.45. Its right edge passes -0.9 from the sixteenth step
    // on, where red must cover it, and its left edge stays right of -3.9, where blue must stay
    // visible.
    const float x = -2.6f + 0.05f * float(i);
    SCOPED_TRACE(x);
    mover->GetNode()->SetPosition({x, 0, 5});
    // One picture serves all four checks, so they speak of the same frame.
    const Image screen = player.Screenshot();
    EXPECT_EQ(In(screen, x - 0.8f, 0), kGreen.Hex());
    EXPECT_EQ(In(screen, -0.9f, 0), kRed.Hex());
    EXPECT_EQ(In(screen, -3.9f, 0.9f), kBlue.Hex());
    EXPECT_EQ(In(screen, 4, 0), kRed.Hex());
  }
}

/// A sprite on a texture of 5.3 MB, with its mipmaps, that counts its loads.
struct CountedArt {
  // The members are complete before this body runs, so the texture exists when the sprite is made
  // from it.
  CountedArt() { renderer->SetSprite(Sprite::Create(&texture, {0.5f, 0.5f}, kPixelsPerUnit)); }

  int loads = 0;
  // The loader keeps a pointer to this object, which therefore must stay where it was built. The
  // pixels take 4 MB, and a third more with the mipmaps.
  Texture texture{[this] {
    ++loads;
    return Image(1000, 1000);
  }};
  Ref<SpriteRenderer> renderer = CreateNode("Art")->AddComponent<SpriteRenderer>();
};

TEST_F(Render, ArtShownSmallGetsItsMipmapsFromItsOwnPixels) {
  int loads = 0;
  Texture red{[&] {
    ++loads;
    return Image(1000, 1000, kRed);
  }};
  const auto renderer = CreateNode("Art")->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::Create(&red, {0.5f, 0.5f}, kPixelsPerUnit));
  // Ten texels to a pixel.
  EXPECT_EQ(At(0, 0), kRed.Hex());
  // The mipmaps were needed for this first picture and must come from the pixels already read, not
  // from a second load.
  EXPECT_EQ(loads, 1);

  Texture blue{[] { return Image(1000, 1000, kBlue); }};
  renderer->SetSprite(Sprite::Create(&blue, {0.5f, 0.5f}, kPixelsPerUnit));
  // Enlarged first, the art needs no mipmaps. They have to be added when it shrinks to its normal
  // size.
  renderer->GetNode()->SetLocalScale(Vector3{10});
  EXPECT_EQ(At(0, 0), kBlue.Hex());
  renderer->GetNode()->SetLocalScale(Vector3{1});
  EXPECT_EQ(At(0, 0), kBlue.Hex());
}

TEST_F(Render, OverItsBudgetItDropsTheStalestArtButNotWhatWaitsOutOfView) {
  CountedArt stale, outOfView, recent;
  outOfView.renderer->GetNode()->SetPosition({500, 0, 0});
  player.Screenshot();
  // Turning these off one picture apart gives them different ages: stale was last drawn in the
  // first picture, recent in the second. The crowd then brings the total to eleven textures, about
  // 59 MB, and something has to go.
  stale.renderer->SetEnabled(false);
  player.Screenshot();
  recent.renderer->SetEnabled(false);
  const std::array<CountedArt, 8> crowd;
  player.Screenshot();

  outOfView.renderer->GetNode()->SetPosition({0, 0, 0});
  stale.renderer->SetEnabled(true);
  recent.renderer->SetEnabled(true);
  player.Screenshot();
  EXPECT_EQ(stale.loads, 2);
  // Never drawn before, but enabled all along, this one was waiting to be seen and must not have
  // been dropped for the crowd.
  EXPECT_EQ(outOfView.loads, 1);
  EXPECT_EQ(recent.loads, 1);
}

TEST_F(Render, PixelsThatAFileKeepsGoAsArtDoesAndComeBackTheSame) {
  int loads = 0;
  Texture print{Image(20, 20, kGreen), [&] {
                  ++loads;
                  return Image(20, 20, kGreen);
                }};
  const auto renderer = CreateNode("Print")->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::Create(&print, {0.5f, 0.5f}, 10));
  EXPECT_EQ(At(0, 0), kGreen.Hex());
  // The texture was given its pixels from the start, so the loader has not been asked yet.
  EXPECT_EQ(loads, 0);

  renderer->SetEnabled(false);
  player.Screenshot();
  ReleaseUnusedTextures();
  // The release really took the texture away. Without this check, the load counted below could
  // have another cause.
  EXPECT_FALSE(print.IsReadyToBind(false));
  renderer->SetEnabled(true);
  EXPECT_EQ(At(0, 0), kGreen.Hex());
  EXPECT_EQ(loads, 1);

  // Never shown, many are held within the budget.
  const double before = Allocated();
  std::vector<std::unique_ptr<Texture>> unseen;
  // Together these are 64 MB of pixels, more than the 56 MB allowed below, so some must be let go
  // although none was ever on the screen.
  for (int i = 0; i < 16; ++i) {
    unseen.push_back(
        std::make_unique<Texture>(Image(1000, 1000), [] { return Image(1000, 1000); }));
  }
  player.Screenshot();
  EXPECT_LT(Allocated() - before, 56'000'000);
}

TEST_F(Render, ReleasedArtLeavesTheDeviceAtOnce) {
  // The software driver lets go of the memory only when it takes up again each of its records of
  // the pictures that drew the art. The tiny pictures that prompt it after a release do that only
  // when each is given before the one before it is done, which a loaded machine can break at any
  // one of them, so that it may keep all of it; this is what holds whatever the timing.
  const auto mirror = Add<Camera>({0, 0, -10});
  // The mirror gives the art a second view that draws it. It is switched off together with the
  // art, so that neither view uses the textures in the last picture before the release.
  mirror->SetTarget(MakeAsset<RenderTarget>(mirror, 320, 180));
  const CountedArt shown;
  std::array<CountedArt, 4> art;
  player.Screenshot();
  mirror->SetEnabled(false);
  for (CountedArt& each : art) each.renderer->SetEnabled(false);
  player.Screenshot();

  ReleaseUnusedTextures();
  for (const CountedArt& each : art) EXPECT_FALSE(each.texture.IsReadyToBind(false));
  // What is still shown must survive the release, and the next picture must not load it again.
  EXPECT_TRUE(shown.texture.IsReadyToBind(false));
  player.Screenshot();
  EXPECT_EQ(shown.loads, 1);
}

TEST_F(Render, ArtOutOfViewWaitsNearestFirstWithinTheBudgetAndAPhotoLoadsTheRestAhead) {
  // 80 MB in all, in a row to the right, each read once for its size.
  std::array<CountedArt, 20> row;
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i].renderer->GetNode()->SetPosition({100 + 20 * float(i), 0, 0});
  }
  // More pictures than textures, so that loading which is spread over several pictures has time to
  // reach the end of the row.
  for (int picture = 0; picture < 25; ++picture) player.Screenshot();

  // The row runs from x = 100 to 480, so 290 is its middle. With a square target the view reaches
  // 250 to each side, from 40 to 540, and holds all of it.
  const auto camera = Add<Camera>({290, 0, -10});
  camera->SetOrthographicSize(250);
  camera->SetTarget(MakeAsset<RenderTarget>(camera, 64, 64));
  int pictures = 0;
  // The bound of 10 ends the loop if the view is never ready, and the check below then fails
  // instead of the test hanging.
  for (; !PrepareView(*camera, 4) && pictures < 10; ++pictures) player.Screenshot();
  EXPECT_LE(pictures, 3);
  std::vector<int> prepared;
  prepared.reserve(row.size());
  // The counts are noted before the photo is taken. Equal counts afterwards show that preparing
  // had loaded everything and that drawing the photo loaded nothing.
  for (const CountedArt& art : row) prepared.push_back(art.loads);
  player.Screenshot();
  camera->Render();
  for (std::size_t i = 0; i < row.size(); ++i) {
    // The nearest waited decoded; the farthest were let go, and came back for the photo.
    if (i < 12) EXPECT_EQ(row[i].loads, 1) << i;
    if (i >= 16) EXPECT_EQ(row[i].loads, 2) << i;
    EXPECT_EQ(row[i].loads, prepared[i]) << i;
  }
}

TEST_F(Render, ArtPreparedOutOfViewComesIntoViewWithTheMipmapsThatItNeedsAndNoLoad) {
  // As a drawer shows characters small, from a page that the room shows at full size, beside one
  // that it shows at full size too.
  CountedArt page, large;
  page.renderer->GetNode()->SetLocalScale(Vector3{10});
  const Ref<Node> drawer = CreateNode("Drawer");
  drawer->SetPosition({500, 0, 0});
  large.renderer->GetNode()->SetParent(drawer);
  large.renderer->GetNode()->SetPosition({500, 0, 0});
  large.renderer->GetNode()->SetLocalScale(Vector3{10});
  player.Screenshot();
  ASSERT_EQ(page.loads, 1);
  // The drawer now shows the page at a tenth of the size it has in the room, so this texture needs
  // mipmaps that it did not need before.
  Add<SpriteRenderer>({500, 0, 0}, drawer)->SetSprite(page.renderer->GetSprite());

  // The allowance is passed by reference and used up by the call. One is not enough for both
  // textures, so the first call returns false and the second, with a new allowance, completes the
  // work.
  int most = 1;
  EXPECT_FALSE(PrepareToShow(*drawer, *Camera::Main(), most));
  EXPECT_EQ(most, 0);
  most = 1;
  EXPECT_TRUE(PrepareToShow(*drawer, *Camera::Main(), most));
  EXPECT_TRUE(page.texture.IsReadyToBind(true));
  EXPECT_TRUE(large.texture.IsReadyToBind(false));
  EXPECT_FALSE(large.texture.IsReadyToBind(true));
  // Adding the mipmaps took the page a second load, since it had been read without them. The large
  // one is used at full size and is ready from its first.
  EXPECT_EQ(page.loads, 2);
  EXPECT_EQ(large.loads, 1);

  // From here on the page is seen only through the small sprite in the drawer. The picture must
  // find all that it needs already prepared.
  page.renderer->SetEnabled(false);
  drawer->SetPosition({0, 0, 0});
  player.Screenshot();
  EXPECT_EQ(page.loads, 2);
  EXPECT_EQ(large.loads, 1);
}

TEST_F(Render, AViewRecordedAndDrawnLaterABandAtATimeIsTheViewAsItWasRecorded) {
  // Masks, a material, text-like pictures held in memory and one drawn into, all as recorded.
  const auto sheet = Show("square", {0, 0, 0}, kRed);
  sheet->SetSize({6, 4});
  sheet->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  Add<SpriteMask>({1, 0, 0})->SetSprite(Shape("disc"));
  const auto mover = Show("flag", {-1.5f, 0.5f, -1});
  const auto wall = Show("square", {1.5f, -1, -2});
  wall->SetMaterial(Stock("Paper"));
  const auto held = MakeAsset<Texture>(wall, Image(4, 4, kGreen));
  Add<SpriteRenderer>({-2, -1.5f, -3})->SetSprite(Sprite::Create(held, {0.5f, 0.5f}, 4));
  const auto drawnInto = MakeAsset<RenderTarget>(wall, 8, 8);
  drawnInto->Clear(kBlue);
  Add<SpriteRenderer>({2, 1.5f, -3})->SetSprite(Sprite::Create(drawnInto, {0.5f, 0.5f}, 8));

  const auto camera = Add<Camera>({0, 0, -10});
  camera->SetOrthographicSize(2);
  const auto picture = MakeAsset<RenderTarget>(camera, 120, 80);
  camera->SetTarget(picture);
  camera->Render();
  // Taken before anything changes, this is the picture that the recording has to reproduce.
  const Image expected = picture->ToImage();
  const Recording recording = RecordView(*camera);
  // Without its target the camera cannot draw into the picture while the recording is being
  // tested.
  camera->SetTarget(nullptr);

  // Each of these changes comes after the recording: a place, a colour, and the content of a
  // target that the view shows. None may be seen in what the recording draws, so it cannot simply
  // look things up in the scene again.
  mover->GetNode()->SetPosition({1, 1, -1});
  sheet->SetColor(kWhite);
  drawnInto->Clear(kRed);
  picture->Clear(kBlack);
  player.Screenshot();
  EXPECT_TRUE(recording.Prepare(1));
  recording.Draw(*picture, 0, 30);
  // The first band covers rows 0 to 29, so row 30 must still be as cleared.
  EXPECT_EQ(picture->ReadRows(30, 50).Pixel(60, 0).Hex(), kBlack.Hex()) << "only its band";
  // An ordinary picture is drawn between two bands, as happens when a recording is spread over
  // frames, and must not disturb the rest.
  player.Screenshot();
  recording.Draw(*picture, 30, 30);
  recording.Draw(*picture, 60, 20);
  const Image drawn = picture->ToImage();
  camera->SetTarget(picture);
  camera->Render();
  const Image now = picture->ToImage();
  const auto differing = [&](const Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) count += image.Pixel(x, y) != expected.Pixel(x, y);
    }
    return count;
  };
  EXPECT_EQ(differing(drawn), 0);
  // The picture has 120 * 80 = 9600 pixels. If the changes made no visible difference, the zero
  // above would prove nothing.
  EXPECT_GT(differing(now), 2000) << "what changed since shows in a picture drawn now";
  EXPECT_EQ(picture->ReadRows(20, 1).Pixel(7, 0), now.Pixel(7, 20));

  // Into a picture a band high, each band on its top rows. Drawn moved by whole rows, an edge or a
  // blend may come out a level apart.
  const auto band = MakeAsset<RenderTarget>(camera, 120, 30);
  Image banded(120, 80);
  for (const auto& [top, count] : {std::pair{0, 30}, {30, 30}, {60, 20}}) {
    // Row top of the view lands in row 0 of the band, and Paste puts it back at top. The last band
    // fills only 20 of its 30 rows, so no more than count are read.
    recording.Draw(*band, top, count);
    banded.Paste(band->ReadRows(0, count), top);
  }
  int apart = 0;
  for (int y = 0; y < banded.Height(); ++y) {
    for (int x = 0; x < banded.Width(); ++x) {
      const Color gap = banded.Pixel(x, y) - expected.Pixel(x, y);
      // Half a level above one step of 1 / 255: a difference of one level passes and one of two
      // does not.
      apart += std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) >
               1.5f / 255;
    }
  }
  EXPECT_EQ(apart, 0);
}

TEST_F(Render, ARecordingOfManyPicturesIsDrawnAsOneDrawingWouldBe) {
  // Enough for the driver to be waited for within a band.
  const auto camera = Add<Camera>({0, 0, -10});
  camera->SetOrthographicSize(2);
  for (int i = 0; i < 100; ++i) {
    // Ten columns by ten rows, with alpha of 0.5, 0.67 or 0.83. The pictures are 1 unit wide but
    // only 0.5 and 0.4 apart, so they overlap and blend, and a wrong order would change the
    // colours.
    const Color color(float(i % 10) / 10, float(i / 10) / 10, 0.5f, 0.5f + float(i % 3) / 6);
    const auto own = MakeAsset<Texture>(camera, Image(4, 4, color));
    Add<SpriteRenderer>({float(i % 10) * 0.5f - 2.5f, float(i / 10) * 0.4f - 2, -float(i) / 100})
        ->SetSprite(Sprite::Create(own, {0.5f, 0.5f}, 4));
  }
  const auto picture = MakeAsset<RenderTarget>(camera, 120, 80);
  camera->SetTarget(picture);
  camera->Render();
  const Image expected = picture->ToImage();
  std::set<std::string> colors;
  for (int x = 0; x < 120; ++x) colors.insert(expected.Pixel(x, 40).Hex());
  // A blank or nearly plain picture would make the comparison at the end pass without proving
  // much.
  ASSERT_GT(colors.size(), 8u);
  const Recording recording = RecordView(*camera);
  camera->SetTarget(nullptr);
  picture->Clear(kBlack);
  EXPECT_TRUE(recording.Prepare(100));
  for (int top = 0; top < 80; top += 20) recording.Draw(*picture, top, 20);
  // Here the bands go straight to their own rows, so the result must match to the last bit, with
  // no tolerance.
  EXPECT_EQ(picture->ToImage().ToPng(), expected.ToPng());
}

TEST(Driver, IsTheSoftwareOneWhateverTheMachineOffers) {
  // The pictures above, and the memory that the driver keeps, are llvmpipe's.
  gl::Require();
  // Asking for the name needs a current context, hence the call to Require before it.
  EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              testing::StartsWith("llvmpipe"));
  EXPECT_TRUE(gl::IsSoftwareDriver());
}

TEST(Png, SurvivesARoundTripAndRefusesWhatIsCorruptOrHuge) {
  // Both fractions are whole levels, 0.2 * 255 = 51 and 0.4 * 255 = 102, so the round trip can be
  // compared exactly.
  const Color color{1, 0.2f, 0, 0.4f};
  const std::string png = Image(30, 20, color).ToPng();
  EXPECT_EQ(Image::FromPng(png)->Pixel(29, 19).Hex(), color.Hex());

  std::string scrambled = png;
  scrambled[png.size() / 2] ^= 0x55;
  // The last one is an intact PNG of 8192 * 2049 = 16,785,408 pixels and is refused for its size
  // alone.
  for (const std::string& bad : {std::string(), std::string("not a picture"), scrambled,
                                 png.substr(0, png.size() / 2), Image(8192, 2049).ToPng()}) {
    EXPECT_FALSE(Image::FromPng(bad));
  }
}

TEST(Png, ShrinksToFitKeepingItsShapeAndColoursBesideClearPixels) {
  // Red on the left; on the right, blue columns between clear black ones.
  constexpr Color kRed{1, 0, 0, 1};
  Image image(400, 200, kRed);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = image.Width() / 2; x < image.Width(); ++x) {
      const std::uint8_t blue[] = {0, 0, 255, 255};
      const std::uint8_t clear[] = {0, 0, 0, 0};
      std::memcpy(image.Row(y) + x * Image::kChannels, x % 2 ? blue : clear, Image::kChannels);
    }
  }
  Image small = image;
  // Four columns become one, so a pixel on the right mixes two blue and two clear ones. The
  // expected result is pure blue at half alpha: the clear pixels lower the alpha but must not
  // darken the colour.
  small.ShrinkToFit(100);
  ASSERT_EQ(std::pair(small.Width(), small.Height()), std::pair(100, 50));
  EXPECT_EQ(small.Pixel(10, 25).Hex(), kRed.Hex());
  EXPECT_EQ(small.Pixel(90, 25).Hex(), (Color{0, 0, 1, 0.5f}).Hex());

  Image tall(20, 400);
  // The height decides here: 20 * 150 / 400 = 7.5, which is rounded to 8.
  tall.ShrinkToFit(150);
  EXPECT_EQ(std::pair(tall.Width(), tall.Height()), std::pair(8, 150));
  // A picture that already fits is left as it is.
  small.ShrinkToFit(100);
  EXPECT_EQ(small.Width(), 100);
}

}  // namespace
}  // namespace engine
