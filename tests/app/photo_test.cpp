/*
 * Plays through taking a photo in a room and leaving that room, then looks at what reached the
 * gallery, the store, the graphics device and memory. The fixture enters the room from "stage" and
 * offers the steps that the tests share. Photos are written in the background, so a test has to
 * wait for the file or quit the game before it counts pictures. FullDisk makes writes fail while
 * it is in scope, and ErrorLog collects the lines that this costs.
 */
#include <GLES3/gl31.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/game_manager.h"
#include "app/screen_shot_camera.h"
#include "app/storage.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "entities/interactive_system.h"
#include "playtest/player.h"
#include "props/light/day_night.h"
#include "support/error_log.h"
#include "support/full_disk.h"

namespace zorpa {
namespace {

namespace fs = std::filesystem;
using testing::SizeIs;

class Photos : public testing::Test {
 protected:
  void Enter(std::string_view sceneId = "custom_rooms/mine") {
    // Puts "stage" beneath the room, which is where Leave expects the back key to lead.
    GameManager::ChangeStack(std::vector<std::string>{"stage"});
    player.Open("photo_room",
                RoomConfig(IslandNames::None, ThemeNames::None, TownType::CustomTown, sceneId));
    player.Wait(30);
  }

  void Leave() {
    player.Back();
    player.Settle();
    EXPECT_EQ(engine::Scenes::Active()->Name(), "stage");
  }

  void TakePhoto() {
    player.Tap("CameraButton");
    player.Wait(60);
  }

  /// A kept photo is written in the background, in real time.
  void WaitForWriting(const std::function<bool()>& done) {
    // Giving up after 30 seconds raises no failure here, so callers check the outcome themselves.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) player.Wait();
  }
  bool Tells() const {
    const Ref<Node> dialog = player.Find("Dialog");
    return dialog && dialog->ActiveInHierarchy();
  }

  /// Quits, since photos are written in the background.
  std::vector<fs::path> Gallery() {
    // The game is gone after this, so it has to be the last step that needs the player.
    player.Quit();
    std::error_code none;
    // With the error code, a folder that does not exist gives an end iterator and so an empty
    // list, not an exception.
    return {fs::directory_iterator(player.DataFolder() / "Pictures/Dwelloro ScreenShots", none),
            {}};
  }

  Player player;
};

TEST_F(Photos, SavingPutsOnePictureOfTheWholeRoomInTheGallery) {
  Enter();
  TakePhoto();
  const auto save = player.Find<engine::Button>("SavePhoto");
  player.Tap(save);
  // Save and discard are clicked again directly, with no frame between, as hasty fingers might.
  // Together with the second photo, which is discarded, this must still leave exactly one file.
  save->Click();
  player.Find<engine::Button>("DiscardPhoto")->Click();
  player.Wait(40);
  TakePhoto();
  player.Tap("DiscardPhoto");

  const auto files = Gallery();
  ASSERT_THAT(files, SizeIs(1));
  EXPECT_THAT(files[0].filename(), testing::MatchesRegex("ss_..-..-...._..-..-..\\.png"));
  const auto photo = engine::Image::FromPng(*engine::ReadFile(files[0]));
  EXPECT_EQ(photo->Width(), 4096);
  EXPECT_EQ(photo->Height(), 1152);
  // Red close to the left edge and blue close to the right show that the picture spans the room's
  // full width.
  EXPECT_EQ(photo->Pixel(5, 576).Hex(), "FF0000FF");
  EXPECT_EQ(photo->Pixel(4090, 576).Hex(), "0000FFFF");
}

/// The most pixels that one texture on the device holds.
std::int64_t LargestTextureOnDevice() {
  constexpr GLuint kNames = 5'000;
  GLint bound = 0;
  // The present binding is kept and put back, so that the renderer finds the state it left.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  std::int64_t most = 0;
  for (GLuint name = 1; name < kNames; ++name) {
    if (!glIsTexture(name)) continue;
    glBindTexture(GL_TEXTURE_2D, name);
    GLint width = 0;
    GLint height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    most = std::max(most, std::int64_t{width} * height);
  }
  glBindTexture(GL_TEXTURE_2D, GLuint(bound));
  return most;
}

TEST_F(Photos, WhileAPhotoIsMadeItsWholePictureIsNeverOnTheDevice) {
  Enter();
  std::int64_t most = 0;
  player.Tap("CameraButton");
  // Measures after every frame until the buttons appear, since a large texture might live for one
  // frame only.
  while (!player.Find("SavePhoto")->ActiveInHierarchy()) {
    player.Wait();
    most = std::max(most, LargestTextureOnDevice());
  }
  // Of 4096 by 1152: a band high, or halved.
  EXPECT_GT(most, 0);
  // A quarter is 1,179,648 pixels, which is just what the picture takes when halved both ways:
  // 2048 by 576.
  EXPECT_LE(most, 4096 * 1152 / 4);
}

TEST_F(Photos, APhotoThatCouldNotBeKeptIsToldOfAndOneThatWasIsNot) {
  Enter();
  ErrorLog log;
  {
    const FullDisk full;
    TakePhoto();
    player.Tap("SavePhoto");
    // The wait stays inside the braces: the writing happens later, and with the disk free again it
    // could succeed.
    WaitForWriting([&] { return Tells(); });
  }
  ASSERT_TRUE(Tells());
  EXPECT_EQ(player.Find<engine::Text>("Dialog/Sheet/Message")->GetText(),
            "The photo could not be saved.");
  player.Tap("Buttons/OK");
  EXPECT_FALSE(Tells());
  log.Take();

  player.Wait(40);
  TakePhoto();
  player.Tap("SavePhoto");
  const fs::path album = player.DataFolder() / "Pictures/Dwelloro ScreenShots";
  WaitForWriting([&] {
    std::error_code none;
    return std::ranges::any_of(fs::directory_iterator(album, none), [](const auto& file) {
      return file.path().filename().string().starts_with("ss_");
    });
  });
  // The file can be visible before its writer has finished, so a mistaken message gets a little
  // real time and two frames to show up.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  player.Wait(2);
  EXPECT_FALSE(Tells());
  ASSERT_THAT(Gallery(), SizeIs(1));
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("can't write")));
}

TEST_F(Photos, ThePhotoCameraHasTheRoomsPresentSkyAndStorey) {
  player.Room("HauntedHouse01");
  const auto room = engine::FindComponent<InteractiveSystem>();
  const auto camera = player.Find<engine::Camera>("PhotoCamera(Clone)");
  EXPECT_EQ(camera->BackgroundColor(), room->DayNightEntity()->BgNightColor());
  // Dragging moves the view to the other storey. The photo camera has to follow it to 5.76, half
  // of a storey's 11.52 units.
  player.Drag({640, 100}, {640, 350}, 5);
  player.Wait(30);
  player.Tap("CameraButton");
  EXPECT_FLOAT_EQ(camera->GetNode()->Position().y, 5.76f);
}

TEST_F(Photos, TheBackKeyAtAnyMomentOfAPhotoLeavesNothingBehind) {
  // At once, part of the way through, and after the 60 frames that TakePhoto allows for the
  // buttons to appear.
  for (const int frames : {0, 12, 60}) {
    Enter();
    player.Tap("CameraButton");
    player.Wait(frames);
    Leave();
    for (const char* name : {"Flash", "PhotoBackdrop", "PhotoPopUp"}) {
      EXPECT_FALSE(player.Find(name)->ActiveSelf()) << name << " after " << frames;
    }
    EXPECT_TRUE(player.Find<engine::Button>("BackButton")->Interactable());
  }
}

/// How many of the places lie in pages that the process has in memory.
std::ptrdiff_t CountResident(const std::vector<const char*>& places) {
  const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  return std::ranges::count_if(places, [&](const char* place) {
    unsigned char resident = 0;
    // mincore wants an address on a page boundary, so the mask clears the low bits: with pages of
    // 4096, 0x12345 becomes 0x12000. If the page is no longer mapped the call fails and `resident`
    // stays 0, which rightly counts as not in memory.
    mincore(reinterpret_cast<void*>(std::uintptr_t(place) & ~(page - 1)), page, &resident);
    // Just the lowest bit has a defined meaning; the others are reserved.
    return (resident & 1) != 0;
  });
}

TEST_F(Photos, APhotoGivesBackWhatTheAllocatorHeldFreeBeforeItsPicturesAreMade) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "The sanitizer's allocator gives nothing back.";
#endif
  Enter();
  // As a room with many prints leaves them: 24 MB of small blocks freed below one that stays.
  constexpr std::size_t kBlock = 16'384;
  std::vector<std::unique_ptr<char[]>> blocks;
  std::vector<const char*> places;
  for (int i = 0; i < 1'500; ++i) {
    blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
    // Writing to the block is what brings its pages into memory, as the allocation leaves them
    // untouched.
    std::memset(blocks.back().get(), 1, kBlock);
    // The middle is used because the first and last page of a block may be shared with its
    // neighbours.
    places.push_back(blocks.back().get() + kBlock / 2);
  }
  // Allocated last, it keeps the allocator from simply shrinking the heap when the blocks below
  // are freed.
  const auto staying = std::make_unique<char[]>(kBlock);
  blocks.clear();
  // Shows that freeing alone gave nothing back; without this the later check could pass for the
  // wrong reason.
  ASSERT_EQ(CountResident(places), std::ptrdiff_t(places.size()));

  player.Tap("CameraButton");
  // Checked right after the tap with no further wait, and fewer than 375 of the 1,500 places may
  // remain.
  EXPECT_LT(CountResident(places), std::ptrdiff_t(places.size() / 4));
}

TEST_F(Photos, LeavingWritesTheRoomAndAThumbnailOfItsMiddle) {
  Enter();
  Leave();
  EXPECT_TRUE(StorageManager::ReadJson("custom_rooms/mine.json").Has("items"));
  const auto thumbnail =
      engine::Image::FromPng(*StorageManager::ReadBytesNow("custom_rooms/mine.png"));
  EXPECT_EQ(thumbnail->Width(), 180);
  EXPECT_EQ(thumbnail->Height(), 180);
  // Green at the centre, where the full photo has red and blue at its ends, shows that the
  // thumbnail is cut from the middle.
  EXPECT_EQ(thumbnail->Pixel(90, 90).Hex(), "00FF00FF");
}

TEST_F(Photos, ASelectionSceneGetsNoThumbnail) {
  Enter();
  player.Open("photo_room",
              Json::Object({{"sceneId", "themes"}, {"nextSceneType", "SCENE_SELECTION"}}));
  Leave();
  EXPECT_FALSE(StorageManager::IsFileExist("themes.png"));
}

TEST_F(Photos, AFullDiskCostsALineAFileAndKeepsTheOldOnes) {
  // The first visit writes good files, whose bytes are then compared after a visit whose writes
  // all fail.
  Enter();
  Leave();
  const auto room = StorageManager::ReadBytesNow("custom_rooms/mine.json");
  const auto thumbnail = StorageManager::ReadBytesNow("custom_rooms/mine.png");
  Enter();
  {
    ErrorLog log;
    const FullDisk full;
    Leave();
    EXPECT_THAT(log.Take(), SizeIs(6))
        << "the room, its thumbnail, the analytics, three of characters";
  }
  EXPECT_EQ(StorageManager::ReadBytesNow("custom_rooms/mine.json"), room);
  EXPECT_EQ(StorageManager::ReadBytesNow("custom_rooms/mine.png"), thumbnail);

  // With the thumbnail deleted, its return proves that the earlier failure does not stop later
  // writes.
  StorageManager::Delete("custom_rooms/mine.png");
  Enter();
  Leave();
  EXPECT_TRUE(StorageManager::IsFileExist("custom_rooms/mine.png"));
}

TEST_F(Photos, ARoomWhoseIdLeadsOutOfTheStoreWritesNothing) {
  Enter("../escape");
  Leave();
  EXPECT_FALSE(fs::exists(player.DataFolder() / "escape.json"));
  EXPECT_FALSE(fs::exists(player.DataFolder() / "escape.png"));
}

}  // namespace
}  // namespace zorpa
