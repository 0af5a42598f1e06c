/*
 * Exercises the store of saved files on a real data folder: reading with a fallback to shipped
 * files, writing, erasing and numbering. Names come first, since each operation has to refuse one
 * that leads outside the folder, links included. The other tests damage files or fill the disk and
 * check what is left behind. An ErrorLog collects the expected messages so that they can be
 * counted.
 */
#include "app/storage.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "playtest/player.h"
#include "support/error_log.h"
#include "support/full_disk.h"

namespace zorpa {
namespace {

namespace fs = std::filesystem;
using namespace StorageManager;
using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kShippedRoom = "fixtures/empty.json";

TEST(Storage, ASavedFileShadowsTheShippedOneWhichOnlyAReadOperationSees) {
  Player player;
  const auto host = engine::CreateNode("Host")->AddComponent<engine::Component>();
  // Returns straight after starting the operation, so it relies on OnComplete having been called
  // by then; otherwise the text would come back empty.
  const auto read = [&](std::string file) {
    std::string text;
    Read(file, "default")->Start(host)->OnComplete([&](const std::string& data) { text = data; });
    return text;
  };
  // ReadNow looks at saved files alone, so it answers with the default although a shipped file of
  // that name exists.
  EXPECT_EQ(ReadNow(kShippedRoom, "default"), "default");
  EXPECT_THAT(read(kShippedRoom), testing::HasSubstr("items"));
  EXPECT_EQ(read("nowhere.json"), "default");

  Write(kShippedRoom, "\xEF\xBB\xBFmine");
  EXPECT_EQ(read(kShippedRoom), "mine");
  // Three bytes of byte order mark plus the four of "mine". Reading as text drops the mark,
  // reading as bytes keeps it.
  EXPECT_EQ(ReadBytesNow(kShippedRoom)->size(), 7);
}

TEST(Storage, RefusesEveryNameThatLeadsOut) {
  Player player;
  const fs::path outside = player.DataFolder() / "outside";
  engine::DataFolder::Write(outside / "secret", "{}");
  // Has to exist for the last name below: eight bytes with a zero after "inside". Anything that
  // cut the name at the zero would reach this file.
  Write("inside", "x");
  fs::create_directory_symlink(outside, ExternalLocation() + "folderLink");
  fs::create_symlink(outside / "secret", ExternalLocation() + "fileLink");

  ErrorLog log;
  for (const std::string& name :
       std::vector<std::string>{"../outside/secret", "a/../../outside/secret", outside / "secret",
                                "folderLink/secret", "fileLink", std::string("inside\0x", 8)}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(Write(name, "damaged"), std::system_error);
    EXPECT_FALSE(ReadNow(name));
    EXPECT_FALSE(ReadBytesNow(name));
    EXPECT_TRUE(ReadJson(name).IsNull());
    EXPECT_FALSE(IsFileExist(name));
    EXPECT_FALSE(Delete(name));
    // One message for each of the five calls that return; Write throws instead and logs nothing.
    EXPECT_THAT(log.Take(), SizeIs(5));
  }
  // The first three lead out and must erase nothing. The last is the store's own root written as a
  // full path, so it does work and removes "inside" without following the links to the secret.
  for (const std::string& folder :
       std::vector<std::string>{"..", outside, "folderLink", ExternalLocation()}) {
    EraseEverything(folder);
  }
  EXPECT_EQ(engine::ReadFile(outside / "secret"), "{}");
  EXPECT_FALSE(IsFileExist("inside"));
}

TEST(Storage, AFailedWriteLeavesTheOldFileAndNoDraft) {
  Player player;
  Write("rooms/a.json", "the old room");
  {
    // The block ends the full disk before the file is read back.
    const FullDisk full;
    EXPECT_THROW(Write("rooms/a.json", "the new room"), std::system_error);
  }
  EXPECT_EQ(ReadNow("rooms/a.json"), "the old room");
  // The folder is listed to catch a half-written draft beside the old file, which the read above
  // would not reveal.
  EXPECT_THAT(ListFiles("rooms/"), ElementsAre("rooms/a.json"));
}

TEST(Storage, SetsACorruptFileAsideAndFallsBackToTheShippedOne) {
  Player player;
  ErrorLog log;
  // A cut-off object, valid JSON of the wrong kind and an empty file are all treated alike.
  for (const char* corrupt : {"{\"items\": [", "[1]", ""}) {
    Write(kShippedRoom, corrupt);
    EXPECT_TRUE(ReadJson(kShippedRoom).Has("items"));
    // The damaged text is kept under the same relative name, and the saved file itself is gone, so
    // the next read goes directly to the shipped one.
    EXPECT_EQ(engine::ReadFile(player.DataFolder() / "Corrupt" / kShippedRoom), corrupt);
    EXPECT_FALSE(ReadBytesNow(kShippedRoom));
    EXPECT_THAT(log.Take(), SizeIs(1));
  }
  Write("list.json", "[1]");
  // The same text counted as corrupt above, where an object was expected; the second argument says
  // which kind is accepted.
  EXPECT_EQ(ReadJson("list.json", &Json::IsArray).Size(), 1);
}

TEST(Storage, CountsErasesAndNumbersItsFiles) {
  Player player;
  EXPECT_TRUE(IsStorageEmpty());
  Write("rooms/a", "");
  Write("photo_5.png", "");
  // Files in subfolders do not count, and neither does a single one at the top.
  EXPECT_TRUE(IsStorageEmpty());
  Write("b", "");
  EXPECT_FALSE(IsStorageEmpty());

  engine::Preferences::SetInt("lastGeneratedIndex", 4);
  // The number after 4 is 5, but photo_5.png is taken, so it moves on to 6 and stores that.
  EXPECT_EQ(GetNewFileName("photo_", ".png"), "photo_6.png");
  EXPECT_EQ(engine::Preferences::GetInt("lastGeneratedIndex"), 6);

  EXPECT_TRUE(Delete(ExternalLocation() + "b"));
  EXPECT_FALSE(Delete("b"));
  EraseEverything();
  EXPECT_FALSE(IsFileExist("photo_5.png"));
  // Without a folder name, erasing stays at the top level and spares subfolders.
  EXPECT_TRUE(IsFileExist("rooms/a"));
}

}  // namespace
}  // namespace zorpa
