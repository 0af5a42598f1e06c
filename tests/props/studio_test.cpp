/*
 * Plays the IcePrincess01 room and checks its drawing, carving, sticker, gift, photo, mirror and
 * hanger props. The tests act through touches on named things, then read the result from the
 * screen's colours, the picture a thing shows, its holder or its position. Many of them leave the
 * room and come back, so that what was saved is tested together with what was done; some come back
 * to a hand-made list of records instead. A Ref taken before such a return is not used after it:
 * things are looked up again by name.
 */
#include "app/screen_manager.h"
#include "engine/render/camera.h"
#include "props/gifts/gift_box.h"
#include "props/optics/mirror.h"
#include "props/optics/photo.h"
#include "support/full_disk.h"
#include "support/outing_test.h"

namespace zorpa {

namespace {

class Studio : public OutingTest {
 protected:
  Studio() : OutingTest("IcePrincess01") {}

  // Drops the thing on the packing table and returns the box found under the wrapping paper. The
  // Ref is null if nothing was wrapped, so callers that go on to use the box assert it first.
  Ref<IObject> Pack(Ref<IObject> thing) {
    Carry(thing, {36, -6.8f});
    return player.Find("WrappingPaper")->GetComponentInChildren<IOGiftBox>();
  }
  // The box is first carried off the table, where a tap leaves it shut. Two taps ten steps apart
  // then open it, and the wait lets the contents come out.
  void Open(Ref<IObject> box) {
    Carry(box, {35, -11});
    player.Tap(box);
    player.Wait(10);
    player.Tap(box);
    player.Wait(2 * kRest);
  }
  void TakePhoto() {
    player.Tap("ToyCamera");
    player.Wait(2 * kRest);
  }
  /// In pixels; the template's picture has a size of its own.
  float PhotoWidth() const {
    return player.Find<IOPhoto>("Photo")->PhotoRenderer()->GetSprite()->GetTexture()->Width();
  }
};

TEST_F(Studio, ChalkLeavesItsColourUnderItsTipUntilItIsWipedOff) {
  const Vector2 spot{6.4f, -2.6f};
  // The finger lifts only at the end, after the tool has been drawn away, so that the tool does
  // not cover the colour that is read at the spot.
  const auto dab = [&](const char* tool) {
    Hold(Thing(tool), spot);
    Hold(Thing(tool), {9, -1.8f}, 20);
    Hold(Thing(tool), {8, -10}, 20);
    LetGo();
  };
  const Color slate = ColorAt(spot);
  dab("RedChalk");
  EXPECT_EQ(ColorAt(spot).Hex(), "F2566BFF");
  dab("Eraser");
  // Wiping must bring back the exact slate colour, with no tint left behind.
  EXPECT_EQ(ColorAt(spot), slate);
  dab("BlueChalk");
  EXPECT_EQ(ColorAt(spot).Hex(), "5EB2F0FF");
}

TEST_F(Studio, AChiselCarvesAndTwoTapsUndoAStage) {
  LookAt(26);
  Hold(Thing("Chisel"), {22.6f, -7.2f}, 240);
  Hold(Thing("Chisel"), {20, -10});
  LetGo();
  EXPECT_EQ(PictureOf(Thing("BearSculpture/Ice")), "bear");
  // Two taps undo one stage, so three take the bear back to its rough shape and leave one tap
  // over, which must not undo another.
  for (int tap = 0; tap < 3; ++tap) player.Tap("BearSculpture/Ice");
  ComeBack();
  EXPECT_EQ(PictureOf(Thing("BearSculpture/Ice")), "bear_rough");

  Json record = Thing("BearSculpture")->ToJSON({});
  // A saved state below zero must come out as the uncut block and not be used as it stands.
  ComeBackTo(Json::Array({record.Set("children", Json::Array({Json::Object({{"state", -4}})}))}));
  EXPECT_EQ(PictureOf(Thing("BearSculpture/Ice")), "sculpture_block");
}

TEST_F(Studio, AStickerSlidesInsideTheBoardAndStays) {
  Carry(Thing("FishSticker"), {14, -4.6f});
  ComeBack();
  const Ref<IObject> sticker = Thing("FishSticker");
  ASSERT_EQ(HolderOf(sticker), "StickyBoard/Cork");
  // The drop point is near the lower left corner of the board, so the sticker is pushed inwards
  // until its left and bottom edges meet those of the cork. It is measured after the return, which
  // shows that the corrected place was saved.
  const Rect cork = sticker->Parent().As<IObject>()->TouchCollider()->Bounds();
  EXPECT_NEAR(sticker->Left(), cork.min.x, 0.001);
  EXPECT_NEAR(sticker->Bottom(), cork.min.y, 0.001);
}

TEST_F(Studio, AStickerIsPinnedJustBeforeTheBoardWhateverWentFromIt) {
  for (const char* gone : {"StarSticker", "HeartSticker", "SnowflakeSticker"}) {
    Thing(gone)->DestroySceneObject();
  }
  player.Wait();
  const Ref<IObject> sticker = Thing("FishSticker");
  Carry(sticker, {14, -4.6f});
  ASSERT_EQ(HolderOf(sticker), "StickyBoard/Cork");
  // The depth is 1 before the board, whichever other stickers have been taken away.
  EXPECT_FLOAT_EQ(sticker->Position().z, sticker->Parent()->Position().z - 1);
}

TEST_F(Studio, AStickerLetGoOverTheFrameIsPinnedInsideIt) {
  const Ref<IObject> fish = Thing("FishSticker");
  Carry(fish, {15.8f, -2});
  ASSERT_EQ(HolderOf(fish), "StickyBoard/Cork");
  // A finger on the fish holds the heart above it, over the top of the frame only.
  const Ref<IObject> heart = Thing("HeartSticker");
  // Letting go 0.2 lower must give the same result: in both rounds the heart is pushed down until
  // its top is level with that of the fish, which was pushed to the same edge.
  for (const float lower : {0.f, 0.2f}) {
    player.Down(0, heart);
    player.Move(0, Target::World(Vector2(fish->Position()) - Vector2(0, lower)), 10);
    player.Wait(kRest);
    player.Up(0);
    player.Wait(kRest);
    ASSERT_EQ(HolderOf(heart), "StickyBoard/Cork") << lower;
    EXPECT_NEAR(heart->Top(), fish->Top(), 0.001);
  }
}

TEST_F(Studio, AStickerPinnedOverAnotherIsTheOneAPressThereTakes) {
  const Ref<IObject> fish = Thing("FishSticker");
  const Ref<IObject> heart = Thing("HeartSticker");
  Carry(fish, {15.8f, -3});
  Carry(heart, {12, -10});
  // The heart is pinned last and at the same depth, so it is drawn over the fish. The press below
  // is aimed at the fish and must still take the heart.
  Carry(heart, fish->Position());
  ASSERT_EQ(HolderOf(heart), "StickyBoard/Cork");
  ASSERT_EQ(heart->Position().z, fish->Position().z) << "only the order of drawing tells";

  player.Down(0, fish);
  const Ref<IObject> taken = Room()->SelectedIObject();
  EXPECT_EQ(taken ? IEntity::ChangeObjectName(taken->Name()) : "nothing", "HeartSticker");
  player.Up(0);
}

TEST_F(Studio, APackedToyComesOutOfItsBoxAfterALaunch) {
  LookAt(34);
  const Ref<IObject> box = Pack(Thing("RockingHorse"));
  ASSERT_TRUE(box);
  EXPECT_FALSE(Thing("RockingHorse"));
  // The name is kept because the box has to be found again after the return, when this Ref no
  // longer leads to the new object.
  const std::string name = IEntity::ChangeObjectName(box->Name());
  player.Tap(box);
  player.Wait(2 * kRest);
  ASSERT_TRUE(box) << "it stays shut on the table";

  ComeBack();
  Open(Thing(name));
  EXPECT_FALSE(Thing(name));
  // Exactly one horse: the toy is neither lost in the box nor doubled by saving.
  EXPECT_EQ(All("RockingHorse").size(), 1u);
}

TEST_F(Studio, ALitLampThatIsWrappedGivesItsLightBack) {
  LookAt(34);
  player.Tap("DayNight");
  player.Wait(3 * kRest);
  const Color night = engine::GlobalLight::Current();
  const Ref<IObject> lamp = Drop("household/lamps/TableLamp", {34, -10});
  player.Tap(lamp);
  player.Wait(kRest);
  // Without this check the last one would also pass for a lamp that never lit up.
  ASSERT_GT(engine::GlobalLight::Current().r, night.r);
  ASSERT_TRUE(Pack(lamp));
  EXPECT_NEAR(engine::GlobalLight::Current().r, night.r, 0.001);
}

TEST_F(Studio, ABoxWithNothingInItOpensIntoNothing) {
  LookAt(34);
  // Counted before the box is dropped in, so an equal count afterwards means that the box has gone
  // and has left nothing behind.
  const std::size_t before = Room()->ExportJSON()["items"].Size();
  Open(Drop("studio/gifts/RedBox", {34, -10}));
  EXPECT_EQ(Room()->ExportJSON()["items"].Size(), before);
}

TEST_F(Studio, SantaEatsAndGivesOnePresentEachTimeHisDialIsFull) {
  LookAt(48);
  Hold(Thing("Cookie"), {47.4f, -7});
  LetGo();
  EXPECT_FALSE(Thing("Cookie"));

  const Ref<Node> hands = player.Find("Santa/Hands");
  // Asks for a present with a tap and returns how many Santa then holds.
  const auto ask = [&] {
    player.Tap(Target::World({47.4f, -5.6f}));
    player.Wait(kRest);
    return hands->ChildCount();
  };
  EXPECT_EQ(ask(), 1);
  // Asking again while his hands are full must not add a second present.
  EXPECT_EQ(ask(), 1);
  Carry(hands->Child(0)->GetComponent<IObject>(), {45, -11});
  // Once the present has been taken away, 40 seconds are too short for the next one and 5 more are
  // enough.
  player.Wait(40 * engine::Time::kStepsPerSecond);
  EXPECT_EQ(ask(), 0);
  player.Wait(5 * engine::Time::kStepsPerSecond);
  EXPECT_EQ(ask(), 1);
}

TEST_F(Studio, APhotoIsPrintedOnceShownLargeAndSurvivesBeingWrapped) {
  player.Tap("ToyCamera");
  // Twenty steps are not enough to finish a photo, so the next tap falls in the middle of the
  // first one and must not print a second.
  player.Wait(20);
  TakePhoto();
  ASSERT_EQ(All("Photo").size(), 1u);
  player.Tap("Photo");
  player.Wait(kRest);
  EXPECT_TRUE(ScreenManager::CurrentScreen().As<PhotoWindowScreen>());
  player.Tap("ClosePhoto");
  player.Wait(kRest);
  EXPECT_FALSE(ScreenManager::CurrentScreen());

  Thing("Photo")->PlaceAt({34, -10, -16});
  LookAt(34);
  const std::string box = IEntity::ChangeObjectName(Pack(Thing("Photo"))->Name());
  ComeBack();
  Open(Thing(box));
  EXPECT_EQ(player.Find<IOPhoto>("Photo")->PhotoRenderer()->GetSprite()->SharpPage()->Width(),
            std::min(IOPhoto::kSide, IOPhoto::kSharpTimes * int(PhotoWidth())));
}

TEST_F(Studio, APrintKeepsThePixelsThatItShowsLetsThemGoAndLoadsItsFileToBeShownLarge) {
  TakePhoto();
  const Ref<engine::SpriteRenderer> picture = player.Find<IOPhoto>("Photo")->PhotoRenderer();
  const Rect bounds = picture->Bounds();
  const Ref<engine::Camera> view = engine::Camera::Main();
  // The width of the print on the screen, in pixels. The texture may be no wider than this rounded
  // up: a print shown 120.4 pixels wide may have 121.
  const float shown =
      view->WorldToScreenPoint(bounds.max).x - view->WorldToScreenPoint(bounds.min).x;
  EXPECT_LE(PhotoWidth(), std::ceil(shown));
  ASSERT_TRUE(picture->GetSprite()->SharpPage());
  // Enough for the toy camera's eye, which sees the room at about twice its size; the whole
  // picture is only for the viewer.
  EXPECT_EQ(picture->GetSprite()->SharpPage()->Width(),
            std::min(IOPhoto::kSide, IOPhoto::kSharpTimes * int(PhotoWidth())));
  EXPECT_LT(picture->GetSprite()->SharpPage()->Width(), IOPhoto::kSide);
  const Color looked = ColorAt(bounds.Center());

  picture->GetNode()->SetActive(false);
  // A frame has to be drawn without the picture before the release, so that its texture counts as
  // unused and its pixels can go.
  player.Screenshot();
  engine::ReleaseUnusedTextures();
  EXPECT_FALSE(picture->GetSprite()->GetTexture()->IsReadyToBind(false));
  picture->GetNode()->SetActive(true);
  player.Wait(kRest);
  // The pixels were dropped above, so the same colour here means that they were read from the file
  // again.
  EXPECT_EQ(ColorAt(bounds.Center()), looked);

  player.Tap("Photo");
  player.Wait(kRest);
  // The viewer shows the picture at its full side, unlike the print in the room, whose sharp page
  // is smaller.
  EXPECT_EQ(player.Find<engine::UiImage>("Print/Picture")->GetSprite()->GetTexture()->Width(),
            IOPhoto::kSide);
}

TEST_F(Studio, APrintWhoseFileHasGoneComesBackAsPlainPaper) {
  TakePhoto();
  const Ref<engine::SpriteRenderer> picture = player.Find<IOPhoto>("Photo")->PhotoRenderer();
  // The print still shows its pixels from memory at this point. The loss of the file tells only
  // after the release below, when they have to be read again.
  for (const std::string& file : StorageManager::ListFiles("")) {
    if (file.ends_with("_SavedScreen.png")) StorageManager::Delete(file);
  }
  picture->GetNode()->SetActive(false);
  player.Screenshot();
  engine::ReleaseUnusedTextures();
  picture->GetNode()->SetActive(true);
  player.Wait(kRest);
  EXPECT_EQ(ColorAt(picture->Bounds().Center()).Hex(), engine::kWhite.Hex());
}

TEST_F(Studio, TheCameraWorksAgainAfterAFailedWrite) {
  {
    // The disk is full only until this block ends, so the second photo can be written.
    const FullDisk fullDisk;
    TakePhoto();
  }
  EXPECT_FALSE(Thing("Photo"));
  TakePhoto();
  EXPECT_TRUE(Thing("Photo"));
}

TEST_F(Studio, APhotoWithoutAUsableFileKeepsItsStandIn) {
  Json record = Drop("toys/optics/Photo", {9, -10})->ToJSON({});
  const float standIn = PhotoWidth();
  StorageManager::Write("corrupt.png", "not a picture");
  StorageManager::Write("huge.png", engine::Image(2000, 8).ToPng());
  StorageManager::Write("folder/inner.png", engine::Image(8, 8).ToPng());
  // Each name fails in its own way: no file, no picture data, an image of 2000 by 8, a readable
  // picture inside a folder, and a path that climbs out of the storage folder.
  for (const char* file :
       {"missing.png", "corrupt.png", "huge.png", "folder/inner.png", "../preferences.json"}) {
    ComeBackTo(Json::Array({record.Set("spritePath", file)}));
    EXPECT_EQ(PhotoWidth(), standIn) << file;
  }
}

TEST_F(Studio, TheMirrorShowsWhoStandsBeforeIt) {
  Thing("Easel")->DestroySceneObject();
  const Vector2 glass{10.2f, -4.5f};
  Drop("toys/optics/Mirror", glass);
  ComeBack();
  const Color empty = ColorAt(glass);
  Drop("characters/cast/Amara", {10.2f, -9.6f});
  EXPECT_NE(ColorAt(glass), empty);
}

TEST_F(Studio, AtMostThreeMirrorsOfARoomAreLiveAndOnlyWhileItIsPlayedIn) {
  ComeBackTo(Json::Array());
  for (int i = 0; i < 5; ++i) Drop("toys/optics/Mirror", {4 + 3.f * i, -4.5f});
  ComeBack();
  // Counts the mirrors whose state and picture agree: a live one must not show the painted glass,
  // and one that is not live must show it. A mirror in a mixed state is counted in neither group,
  // so the two counts would no longer add up to five.
  const auto mirrors = [](bool live) {
    return std::ranges::count_if(Room()->GetComponentsInChildren<IOMirror>(), [&](auto mirror) {
      const auto painted = mirror->template GetComponentInChildren<engine::SpriteRenderer>();
      return mirror->IsLive() == live &&
             (painted && PictureOf(painted) == "mirror_painted") != live;
    });
  };
  EXPECT_EQ(mirrors(true), IOMirror::kMostLiveMirrors);
  EXPECT_EQ(mirrors(false), 5 - IOMirror::kMostLiveMirrors);
  player.Tap("BuildButton");
  player.Wait(2 * kRest);
  // While the room is being built, no mirror is live; playing again brings back the same number as
  // before.
  EXPECT_EQ(mirrors(false), 5);
  player.Tap("PlayButton");
  player.Wait(2 * kRest);
  EXPECT_EQ(mirrors(true), IOMirror::kMostLiveMirrors);
}

TEST_F(Studio, HangersKeepOneThingOfTheirKind) {
  ComeBackTo(Json::Array());
  Drop("toys/hangers/ClothesRail", {5, -9});
  Drop("toys/hangers/HatStand", {10, -9});
  Drop("toys/hangers/TowelRail", {14, -4});
  // The cap is tried while the rail is still empty, so it is refused for its kind and not for lack
  // of room.
  EXPECT_EQ(HolderOf(Drop("characters/accessories/Cap", {5, -6.6f})), "");
  Drop("characters/outfits/Raincoat", {5, -6.6f});
  Drop("characters/outfits/Sundress", {3.6f, -6.6f});
  Drop("characters/accessories/SunHat", {10, -6});
  Drop("toys/hangers/PinkTowel", {14, -4.2f});
  // The right kind, but the pink towel already has the place.
  EXPECT_EQ(HolderOf(Drop("toys/hangers/MintTowel", {14, -4.2f})), "");

  ComeBack();
  EXPECT_EQ(HolderOf(Thing("Raincoat")), "ClothesRail/MiddleHanger");
  EXPECT_EQ(HolderOf(Thing("SunHat")), "HatStand/HatPeg");
  // A towel hangs open on its rail and changes back to its other picture once it is carried off.
  EXPECT_EQ(PictureOf(Thing("PinkTowel")), "towel_pink_open");
  Carry(Thing("PinkTowel"), {17, -9});
  EXPECT_EQ(PictureOf(Thing("PinkTowel")), "towel_pink");
}

TEST_F(Studio, AFastStrokeIsALineAndNotARowOfDots) {
  const Ref<IObject> chalk = Thing("RedChalk");
  Hold(chalk, {4.4f, -2.6f});
  // One single move of 3 units. The held chalk rides above the finger by its elevation offset,
  // which is taken off here to keep the stroke level.
  player.Move(0, Target::World(Vector2(chalk->TouchCollider()->Bounds().Center()) +
                               Vector2(3, -chalk->elevationOffset)));
  player.Wait(kRest);
  for (int step = 0; step < 9; ++step) {
    // Samples run from 4.5 to 6.1, well inside a stroke that goes from 4.4 to 7.4.
    const float x = 4.5f + 0.2f * step;
    EXPECT_EQ(ColorAt({x, -2.6f}).Hex(), "F2566BFF") << x;
  }
}

TEST_F(Studio, LoadingFeedsNothingToSantaOrThePackingTable) {
  Json cookie = Thing("Cookie")->ToJSON({});
  Json horse = Thing("RockingHorse")->ToJSON({});
  // Both things are loaded at the very spots where letting go of them would feed Santa or wrap the
  // horse. Arriving with the room must not count as being let go.
  ComeBackTo(Json::Array({Thing("Santa")->ToJSON({}), Thing("PackingTable")->ToJSON({}),
                          cookie.Set("pos", Vector3(47.4f, -7, -20)),
                          horse.Set("pos", Vector3(36, -6.8f, -20))}));
  player.Wait(kRest);
  EXPECT_TRUE(Thing("Cookie"));
  EXPECT_TRUE(Thing("RockingHorse"));
}

TEST_F(Studio, TheCameraWorksAgainAfterBeingShutAwayInTheMiddleOfAPhoto) {
  const Ref<Node> camera = Thing("ToyCamera")->GetNode();
  player.Tap("ToyCamera");
  // Switched off one step after the tap, the camera must drop the photo it had begun and still
  // take the next, so one print is expected and not two.
  camera->SetActive(false);
  player.Wait();
  camera->SetActive(true);
  TakePhoto();
  EXPECT_EQ(All("Photo").size(), 1u);
}

}  // namespace

}  // namespace zorpa
