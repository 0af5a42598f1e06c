// A room is being left when the game is killed, or the disk fills up.

#include <gtest/gtest.h>
#include <sys/inotify.h>

#include <csignal>
#include <thread>

#include "common/text.h"
#include "playtest/commands.h"
#include "support/error_log.h"
#include "support/folder_watch.h"
#include "support/full_disk.h"
#include "support/process.h"
#include "support/saved_game.h"
#include "support/tour.h"

namespace zorpa {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A PNG ends with its IEND chunk, so a picture that was cut short lacks these bytes.
constexpr std::string_view kEndOfPng = "IEND\xAE\x42\x60\x82";
constexpr std::string_view kDrafts = ".zorpa-drafts";

bool Holds(const Files& files, const std::string& name, const std::string& bytes) {
  const auto file = files.find(name);
  return file != files.end() && file->second == bytes;
}

// SetUp rehearses the leaving undisturbed, and each test then repeats it with an interruption.
// Seed, window size and script are the same in both, so that the files can be compared byte for
// byte with `before` and `after`.
class InterruptedSave : public testing::Test {
 protected:
  /// Plays the whole script once, to learn what the store holds before and after the leaving.
  void SetUp() override {
    const TemporaryFolder folder;
    WriteFolder(folder.path, SavedGame());
    Player player{OptionsFor(folder.path)};
    std::vector<std::string> rooms = GameScenes();
    std::erase_if(rooms, std::not_fn(IsReadyMadeRoom));
    room = rooms[seed % rooms.size()];
    Play(player);
    // Read after the playing and before the leaving, so what the playing itself saved counts as
    // old.
    before = Store(folder.path);
    FolderWatch watch;
    // Watching starts only now, so that writeEvents counts the writes of the leaving alone.
    WatchWrites(watch, folder.path);
    const auto start = Clock::now();
    Leave(player);
    leavingTime = Clock::now() - start;
    writeEvents = std::ssize(watch.Take());
    player.Quit();
    after = Store(folder.path);
    // If leaving changed nothing, old and new would be the same and the tests would prove nothing.
    ASSERT_NE(before, after);
  }

  PlayerOptions OptionsFor(const fs::path& folder) const {
    return {.dataFolder = folder, .size = {640, 360}, .seed = seed, .withTestContent = false};
  }

  std::string PlayScript() const {
    return fmt::format("room {}\nspawn \"templates/home/Globe\" 300,300\nwait 60\n", room);
  }
  void Play(Player& player) const {
    player.Boot();
    const std::string script = PlayScript();
    // The script ends in a newline, and without Trim the last command would be an empty one.
    for (const auto& line : Split(Trim(script), "\n")) {
      ASSERT_TRUE(RunCommand(player, line)["ok"].AsBool()) << line;
    }
  }
  static void Leave(Player& player) {
    player.Back();
    player.Settle();
  }

  /// Plays the same in a process of its own, and kills that after it has begun to leave.
  void PlayAndKill(const fs::path& folder, bool amidWrites) {
    const TemporaryFolder scripts;
    // The long wait at the end keeps the process alive after it has settled, so that the kill
    // still finds it running.
    WriteFolder(scripts.path, {{"script", PlayScript() + "back\nsettle\nwait 1000000\n"}});
    FolderWatch watch;
    Process game(
        fmt::format("{} --returning --size 640x360 --seed {} --data-dir {} <{} 2>/dev/null",
                    BuiltProgram("zorpa-playtest").string(), seed, folder.string(),
                    (scripts.path / "script").string()));
    // Reads one line of output for each command of PlayScript, three here, so the watch below
    // starts once the playing is done and the leaving is next.
    for (auto lines = std::ranges::count(PlayScript(), '\n'); lines > 0; --lines) game.ReadLine();
    WatchWrites(watch, folder);
    // The count awaited runs from 1 to writeEvents: had the rehearsal seen 12 events, a remainder
    // of 0 would wait for the first and 11 for the twelfth.
    if (amidWrites) {
      // They are a small part of the leaving, which the clock alone would seldom hit.
      AwaitEvents(watch, 1 + random() % writeEvents);
    } else {
      // The factor is at least 0 and below 1, so the kill is aimed at a moment within the time
      // that the rehearsal took.
      std::this_thread::sleep_for(leavingTime * std::uniform_real_distribution()(random));
    }
    game.Signal(SIGKILL);
    ASSERT_EQ(game.Wait(), -1);
  }

  void ExpectWholeFiles(const Files& store) const {
    // No old file may be missing, while a file that only the leaving creates may be there or not.
    for (const auto& [name, bytes] : before) EXPECT_TRUE(store.contains(name)) << name;
    for (const auto& [name, bytes] : store) {
      // A thumbnail may show a clock, and so differ from one run to the next.
      const bool isWholePicture = name.ends_with(".png") && bytes.ends_with(kEndOfPng);
      EXPECT_TRUE(Holds(before, name, bytes) || Holds(after, name, bytes) || isWholePicture)
          << name << " is neither the old file nor the new";
    }
  }

  void ExpectTheGameToStart(const fs::path& folder) {
    // Drops what was logged earlier, so that the check at the end sees only this start.
    log.Take();
    Player player{OptionsFor(folder)};
    player.Room(room);
    EXPECT_TRUE(IsIn(room));
    EXPECT_EQ(log.Take(), std::vector<std::string>{});
  }

  static Files Store(const fs::path& folder) { return ReadFolder(folder / "Storage"); }

  // Must stay above `random`, whose initializer reads it: members are built in the order of their
  // declaration.
  const unsigned seed = SoakSetting("ZORPA_SOAK_SEED", 1);
  ErrorLog log;
  Files before;
  Files after;

 private:
  static void WatchWrites(FolderWatch& watch, const fs::path& folder) {
    constexpr auto kWrites = IN_CREATE | IN_MODIFY | IN_MOVED_TO;
    // An inotify watch doesn't reach into subfolders, so each directory gets its own. The drafts
    // folder is made first, so that it is there to be watched before the first draft is written.
    fs::create_directories(folder / kDrafts);
    std::error_code gone;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      // An entry may vanish while the game runs. With an error code this call then returns false
      // instead of throwing.
      if (entry.is_directory(gone)) watch.Add(entry.path(), kWrites);
    }
  }

  static void AwaitEvents(FolderWatch& watch, std::ptrdiff_t count) {
    // One Take may bring several events, so the count can drop below zero: from 5, batches of 3
    // and 4 leave 2 and then -2, which ends the loop. An empty batch ends it too, so a game that
    // writes less than expected doesn't hang the test.
    for (std::ptrdiff_t heard = 1; count > 0 && heard > 0; count -= heard) {
      heard = std::ssize(watch.Take(std::chrono::seconds(5)));
    }
  }

  std::mt19937 random{seed};
  std::string room;
  Clock::duration leavingTime{};
  std::ptrdiff_t writeEvents = 0;
};

TEST_F(InterruptedSave, AKillLeavesEachFileWhollyOldOrWhollyNew) {
  for (int kill = 0; kill < SoakSetting("ZORPA_SOAK_KILLS", 2); ++kill) {
    const TemporaryFolder folder;
    WriteFolder(folder.path, SavedGame());
    // Of each four kills, the second goes by the clock and the others by the writes, so the
    // default of two tries both ways.
    PlayAndKill(folder.path, kill % 4 != 1);
    const Files store = Store(folder.path);
    ExpectWholeFiles(store);
    Tally("kills");
    Tally("kills in the middle of a file", !fs::is_empty(folder.path / kDrafts));
    Tally("kills before any file was replaced", store == before);
    ExpectTheGameToStart(folder.path);
  }
}

TEST_F(InterruptedSave, AFullDiskLeavesTheOldFiles) {
  const TemporaryFolder folder;
  WriteFolder(folder.path, SavedGame());
  {
    Player player{OptionsFor(folder.path)};
    Play(player);
    // Made after the playing, so that only the leaving and the quitting meet a full disk. It is
    // destroyed before the player, at the end of this block.
    const FullDisk full;
    Leave(player);
    EXPECT_TRUE(IsIn("ThemeSelectionScene"));
    player.Quit();
  }
  EXPECT_TRUE(Store(folder.path) == before);
  ExpectTheGameToStart(folder.path);
}

}  // namespace
}  // namespace zorpa
