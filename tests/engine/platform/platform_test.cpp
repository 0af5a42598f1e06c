/*
 * Tests what the engine exchanges with the system: stored preferences, saved photos, touches,
 * command-line starts and a real window. Some tests relaunch or quit a player in this process and
 * look at what stayed in its data folder. Others start built programs as separate processes and
 * judge them by their output, exit code and pixels. Photos are saved in the background, so the
 * tests wait for the saving to be done, or quit, before they read the files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/gallery.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "playtest/player.h"
#include "support/allocated.h"
#include "support/virtual_display.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using zorpa::BuiltProgram;
using zorpa::Eventually;
using zorpa::Player;
using zorpa::Process;

TEST(Preferences, KeepTheirTypeAndCaseAcrossALaunch) {
  Player player;
  // This key and the next differ only in the case of one letter and have to stay two entries.
  Preferences::SetString("Version", "1.2");
  Preferences::SetInt("version", 7);
  Preferences::SetFloat("volume", 0.25f);
  player.Relaunch();
  EXPECT_EQ(Preferences::GetString("Version"), "1.2");
  EXPECT_EQ(Preferences::GetInt("version"), 7);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
  // A value stored as a float is not converted: reading it as an int gives the fallback.
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
}

TEST(Preferences, StartFromTheDefaultsWhenTheirFileIsBad) {
  Player player;
  // Text cut short, an array in place of an object, 100,000 open brackets, and 2 << 20 = 2,097,152
  // spaces.
  for (const std::string& bad : {std::string("{\"a\":"), std::string("[1]"),
                                 std::string(100'000, '['), std::string(2 << 20, ' ')}) {
    DataFolder::Write("preferences.json", bad);
    player.Relaunch();
    EXPECT_EQ(Preferences::GetInt("a", 5), 5);
    // A bad file must not block later writing: the new value has to survive the next launch.
    Preferences::SetInt("a", 6);
    player.Relaunch();
    EXPECT_EQ(Preferences::GetInt("a"), 6);
  }
}

TEST(Gallery, KeepsBothPhotosOfOneName) {
  Player player;
  Gallery::Save(Image(4, 4, kWhite), "Album", "photo.png");
  Gallery::Save(Image(8, 8, kWhite), "Album", "photo.png");
  // Quitting comes before the files are read, so photos still being written must be finished by
  // then. The widths 4 and 8 tell which photo got which name.
  player.Quit();
  const fs::path album = player.DataFolder() / "Pictures/Album";
  EXPECT_EQ(Image::FromPng(ReadFile(album / "photo.png").value()).value().Width(), 4);
  EXPECT_EQ(Image::FromPng(ReadFile(album / "photo (2).png").value()).value().Width(), 8);
}

TEST(Gallery, WritesAPhotoAsItsPngWithOrWithoutAlpha) {
  Player player;
  Image opaque(40, 30, kWhite);
  Image translucent(40, 30, kWhite);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // The products wrap around at 256, as 39 * 29 = 1131 becomes 107, which gives the picture
      // fine detail in its third channel.
      const std::uint8_t shade[] = {std::uint8_t(x * 6), std::uint8_t(y * 8), std::uint8_t(x * y)};
      std::copy(std::begin(shade), std::end(shade), opaque.Row(y) + x * Image::kChannels);
      std::copy(std::begin(shade), std::end(shade), translucent.Row(y) + x * Image::kChannels);
      translucent.Row(y)[x * Image::kChannels + 3] = std::uint8_t(x * 6);
    }
  }
  for (const Image* photo : {&opaque, &translucent}) {
    const Gallery::Saving saving = Gallery::Save(*photo, "Album", "photo.png");
    ASSERT_TRUE(Eventually([&] { return saving.IsDone(); }));
    EXPECT_EQ(ReadFile(player.DataFolder() / "Pictures/Album/photo.png"), photo->ToPng());
    // With the file left in place, the second photo would be stored as "photo (2).png" and the
    // comparison would read the first one again.
    fs::remove(player.DataFolder() / "Pictures/Album/photo.png");
  }
}

TEST(Gallery, LetsGoOfAPhotoOnceItIsWritten) {
  Player player;
  const double before = Allocated();
  // The handle is still alive when the memory is measured, so it must not keep the pixels: 2048 *
  // 2048 * 4 bytes are 16.8 million.
  const Gallery::Saving saving = Gallery::Save(Image(2048, 2048, kWhite), "Album", "photo.png");
  ASSERT_TRUE(Eventually([&] { return saving.IsDone(); }));
  EXPECT_TRUE(saving.Succeeded());
  // Of 17 MB.
  EXPECT_LT(Allocated() - before, 1'000'000);
}

TEST(Input, MergesEachFingersMovesButNotAcrossALift) {
  using enum Touch::Phase;
  Player player;
  // The moves of finger 0 to 1 and 3 become one touch at 3, in the place of the first. The move to
  // 6 stays separate, because the lift at 4 and the new press at 5 lie between.
  for (Touch touch : {Touch{Move, 0, {1, 0}}, Touch{Move, 1, {2, 0}}, Touch{Move, 0, {3, 0}},
                      Touch{Up, 0, {4, 0}}, Touch{Down, 0, {5, 0}}, Touch{Move, 0, {6, 0}}}) {
    Input::SendTouch(touch);
  }
  Input::BeginStep();
  std::vector<float> xs;
  for (const Touch& touch : Input::Touches()) xs.push_back(touch.position.x);
  EXPECT_THAT(xs, testing::ElementsAre(3, 2, 4, 5, 6));
}

TEST(Launch, RefusesBadInputWithOneLineAndChangesNothing) {
  Player holder;
  DataFolder::Write("file", "");
  const std::string held = holder.DataFolder();
  const std::string fresh = held + "/fresh";
  const std::string game = BuiltProgram("zorpa");
  const fs::path lonely = BuiltProgram("without-content") / "zorpa";
  // Removes what an interrupted run may have left, since creating a hard link fails when the name
  // exists. The link gives the program a folder of its own with no content beside it.
  fs::remove_all(lonely.parent_path());
  fs::create_directory(lonely.parent_path());
  fs::create_hard_link(game, lonely);

  // The holder must keep running for the last case, which asks for the folder it has in use. In
  // the case before it, "file" is a plain file, so nothing can be created below it.
  const std::pair<std::string, std::string> cases[] = {
      {game + " --frobnicate --data-dir " + fresh, "--frobnicate"},
      {game + " --size 500x900 --data-dir " + fresh, "500x900"},
      {lonely.string() + " --data-dir " + fresh, "content is missing"},
      {"__EGL_VENDOR_LIBRARY_FILENAMES=/none " + game + " --data-dir " + fresh, "OpenGL ES 3"},
      {game + " --data-dir " + held + "/file/below", "cannot write"},
      {game + " --data-dir " + held, "another running copy"}};
  for (const auto& [command, complaint] : cases) {
    // The env lets a case begin with a variable, even after timeout. A copy that wrongly starts is
    // ended after 60 seconds, and the exit code is then not 1.
    Process process("SDL_VIDEODRIVER=offscreen timeout 60 env " + command);
    EXPECT_THAT(process.ReadLine(), HasSubstr(complaint));
    EXPECT_EQ(process.ReadRest(), "") << command;
    EXPECT_EQ(process.Wait(), 1) << command;
  }
  EXPECT_FALSE(fs::exists(fresh));
  fs::remove_all(lonely.parent_path());
}

TEST(Window, FollowsARealDragAndPausesBeforeItQuits) {
  Player scratch;
  const std::string folder = scratch.DataFolder();
  const zorpa::VirtualDisplay display(320, 180, folder);
  const auto isWhite = [&](int x, int y) { return display.Pixel(x, y) == kWhite; };

  Process probe(
      display.Command(BuiltProgram("zorpa-window-probe").string() + " " + folder + "/data"));
  ASSERT_TRUE(Eventually([&] { return isWhite(160, 90); }));
  // The pauses between the steps keep the press, the move and the release apart, as a hand would.
  Process(
      display.Command("xdotool mousemove 160 90 sleep 0.3 mousedown 1 sleep 0.1 mousemove 260 40 "
                      "sleep 0.1 mouseup 1"))
      .Wait();
  EXPECT_TRUE(Eventually([&] { return isWhite(260, 40) && !isWhite(160, 90); }));

  probe.Signal(SIGTERM);
  // Reading the rest waits for the end of the output, and the text demands the pause before the
  // quitting.
  EXPECT_THAT(probe.ReadRest(), HasSubstr("paused\nquitting\n"));
  EXPECT_EQ(probe.Wait(), 0);
}

}  // namespace
}  // namespace engine
