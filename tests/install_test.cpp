/*
 * Installs the built program into a scratch folder, checks which files arrive there, then starts
 * the game by the command in the installed desktop entry. A pixel of the virtual display shows
 * that it draws, and a signal to end must bring exit code 0.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <regex>

#include "engine/core/files.h"
#include "playtest/player.h"
#include "support/virtual_display.h"

namespace zorpa {
namespace {

namespace fs = std::filesystem;

// The newline before the key keeps Icon from matching in the middle of another line, so a key on
// the very first line is not found. With no match the result is empty.
std::string ValueOf(const std::string& desktopEntry, const std::string& key) {
  std::smatch line;
  std::regex_search(desktopEntry, line, std::regex("\n" + key + "=(.*)"));
  return line[1];
}

TEST(Install, GivesADesktopEntryThatStartsTheGameFromAnyFolder) {
  Player scratch;
  // The space in the folder's name shows whether the Exec line copes with such a path.
  const fs::path prefix = scratch.DataFolder() / "my games";
  Process install(fmt::format("cmake --install '{}' --prefix '{}'",
                              BuiltProgram("zorpa").parent_path().string(), prefix.string()));
  const std::string report = install.ReadRest();
  ASSERT_EQ(install.Wait(), 0) << report;
  for (const fs::path& file : fs::recursive_directory_iterator(prefix / "share/zorpa")) {
    EXPECT_THAT(file.filename().string(), testing::Not(testing::AnyOf("test", "fixtures")));
    EXPECT_FALSE(fs::is_symlink(file)) << file;
  }
  const std::string entry = engine::ReadFile(prefix / "share/applications/zorpa.desktop").value();
  EXPECT_TRUE(
      fs::exists(prefix / "share/icons/hicolor/scalable/apps" / (ValueOf(entry, "Icon") + ".svg")));

  const VirtualDisplay display(320, 180, scratch.DataFolder());
  // The desktop's libraries keep memory to the end, which is no concern of this test.
  Process game("--chdir=/ ASAN_OPTIONS=detect_leaks=0 " +
               display.Command(fmt::format("{} --size 320x180 --data-dir {}/data",
                                           ValueOf(entry, "Exec"), scratch.DataFolder().string())));
  EXPECT_TRUE(Eventually([&] { return display.Pixel(160, 90) != engine::kBlack; }));
  game.Signal(SIGTERM);
  const std::string log = game.ReadRest();
  EXPECT_EQ(game.Wait(), 0) << log;
}

}  // namespace
}  // namespace zorpa
