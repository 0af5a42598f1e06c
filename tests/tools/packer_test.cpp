/*
 * Drives the whole packer from source text to files on disk. A test writes its sources with Put,
 * calls Run, and then reads the output back through Packed or straight from the out folder. Run
 * hands back the list of mistakes, so an empty list means that the content was accepted. Source,
 * output and cache folders share one root that lasts for a single test, so a second Run in the
 * same test meets the files and the cache that the first one left. Several tests depend on that to
 * check repainting and clean-up.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/render/image.h"
#include "pack/files.h"

namespace pack {
namespace {

// In sheet units the rectangle covers 650 to 850 across and 300 to 500 down. The group's origin at
// 700, 500 is therefore 50 units in from its left edge and level with its bottom edge.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 900">
  <g id="crate" transform="translate(700 500)"><rect x="-50" y="-200" width="200" height="200"/></g>
</svg>)svg";

class PackerTest : public testing::Test {
 protected:
  // Takes the cache away along with the output, so the next test starts from nothing.
  void TearDown() override { fs::remove_all(root); }

  // Creates the folders on the way and replaces a file of the same name, which lets a test change
  // a source between two runs.
  void Put(const std::string& name, const std::string& text) {
    fs::create_directories((root / "in" / name).parent_path());
    std::ofstream(root / "in" / name) << text;
  }
  // The source folder is packed under the name "b", which is why packed assets turn up in out/b.
  std::vector<std::string> Run() {
    return Pack({{"b", root / "in"}}, root / "out", root / "cache");
  }
  // Takes two lookups: the index maps an asset's path to a file, and that file is again an object
  // keyed by asset path, as it may hold several assets. A path that the index lacks makes at()
  // throw, which fails the test.
  Json Packed(const std::string& path) {
    std::string file = ReadJson(root / "out/b/index.json")["assets"].at(path);
    return ReadJson(root / "out/b" / file).at(path);
  }

  // The process id keeps test processes that run at the same time out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("zorpa-pack-" + std::to_string(getpid()));
};

// Follows one repeated child through a chain of two bases: Leg$n builds on Nested, which builds on
// Leg. Four copies are made, Leg2 and Leg3 are removed by null, and Leg4 is then changed through
// deep keys.
TEST_F(PackerTest, WorksOutBasesParamsRepeatsAndDeepKeys) {
  Put("templates/parts.json", R"({
    "Leg": {"params": {"stuff": "wood", "label": "${stuff} leg"}, "layer": "$label",
            "children": {"Foot": {"Paint": {"red": 1, "blue": 2}}, "Sock": {}}},
    "Nested": {"base": "Leg", "abstract": true}})");
  // The fourth copy has i = 3, so with 2 columns it sits in column 1 of row 1. The step [2, -1]
  // moves it by 2 and -1, from [1, 0] to [3, -1].
  Put("templates/table.json", R"({"Table": {
    "params": {"stuff": "iron"},
    "children": {
      "Leg$n": {"base": "templates/parts/Nested", "params": {"stuff": "$stuff"}, "repeat": 4,
                "step": [2, -1], "columns": 2, "position": [1, 0]},
      "Leg2": null, "Leg3": null,
      "Leg4/Foot": {"Paint": {"red": null}, "scale": 2}, "Leg4/Sock": null}}})");
  ASSERT_THAT(Run(), testing::IsEmpty());

  Json legs = Packed("templates/table/Table")["value"]["children"];
  ASSERT_EQ(legs.size(), 2u);
  // Leg1 keeps both Foot and Sock, which shows that the deep keys for Leg4 leave its sibling
  // alone.
  EXPECT_EQ(legs[0]["children"].size(), 2u);
  // Converting to the plain json type sorts the members by key, so the comparison does not depend
  // on the order in which they were packed. The label shows that the table's iron wins over the
  // wood of the base.
  EXPECT_EQ(nlohmann::json(legs[1]), nlohmann::json::parse(R"({
    "name": "Leg4", "layer": "iron leg", "position": [3, -1, 0], "components": [],
    "children": [{"name": "Foot", "scale": [2, 2, 1], "children": [],
                  "components": [{"class": "Paint", "fields": {"blue": 2}}]}]})"));
}

// The first entry takes its colour from the stall around it, its kind from its own params and its
// label from Fruit, while its own price of 2 replaces the 1. The second names no base and passes
// through unchanged. Comparing dumped text also pins the order of the members.
TEST_F(PackerTest, WorksOutTheEntriesOfADataListFromTheirBases) {
  Put("data/shop.json", R"({
    "Fruit": {"abstract": true, "label": "$colour $kind", "price": 1},
    "Stall": {"class": "Stall", "params": {"colour": "red"}, "goods": [
      {"base": "Fruit", "params": {"kind": "apple"}, "price": 2}, {"label": "bag"}]}})");
  ASSERT_THAT(Run(), testing::IsEmpty());
  EXPECT_EQ(Packed("data/shop/Stall")["value"]["goods"].dump(),
            R"([{"label":"red apple","price":2},{"label":"bag"}])");
}

TEST_F(PackerTest, ShipsAFileOfManyDefinitionsInPartsOfWhichEachIsQuickToRead) {
  // Sixty stalls of about 2 kB each, and a small file beside them that stays whole.
  std::string stalls = "{";
  // The labels alone come to 120,000 characters, too many for one file under the limit of 40,000
  // bytes checked below. The letter changes from stall to stall, so a neighbour's label cannot
  // pass for the right one.
  for (int i = 0; i < 60; ++i) {
    stalls += fmt::format(R"({}"Stall{}": {{"class": "Stall", "label": "{}"}})", i ? "," : "", i,
                          std::string(2000, 'a' + i % 26));
  }
  Put("data/market.json", stalls + "}");
  Put("data/shop.json", R"({"Stall": {"class": "Stall", "label": "bag"}})");
  ASSERT_THAT(Run(), testing::IsEmpty());

  const Json assets = ReadJson(root / "out/b/index.json")["assets"];
  std::set<std::string> parts;
  for (int i = 0; i < 60; ++i) {
    const std::string path = fmt::format("data/market/Stall{}", i);
    ASSERT_TRUE(assets.contains(path)) << path;
    parts.insert(assets[path].get<std::string>());
    EXPECT_EQ(Packed(path)["value"]["label"], std::string(2000, 'a' + i % 26)) << path;
  }
  EXPECT_GE(parts.size(), 3u);
  for (const std::string& part : parts) {
    EXPECT_LT(fs::file_size(root / "out/b" / part), 40'000u) << part;
  }
  // A file that stays whole keeps its source path below the definitions folder.
  EXPECT_EQ(assets["data/shop/Stall"], "definitions/data/shop.json");
  EXPECT_EQ(Packed("data/shop/Stall")["value"]["label"], "bag");
}

// The ink is 200 units wide and high and comes out as 2 by 2, so 100 sheet units make one unit of
// size. The pivot is a share of that size measured from the bottom left: 50 / 200 = 0.25 across
// and 0 up.
TEST_F(PackerTest, CutsASpriteToItsInkWithItsOriginAsPivot) {
  Put("art/a.svg", kSheet);
  ASSERT_THAT(Run(), testing::IsEmpty());
  Json sprite = Packed("art/a/crate")["value"];
  EXPECT_EQ(sprite["size"], Json({2, 2}));
  EXPECT_EQ(sprite["pivot"], Json({0.25, 0}));
}

// The sharp drawing has twice the pixels but leaves the sprite's size as it was.
TEST_F(PackerTest, DrawsASharpSheetAgainAtTwiceItsPixels) {
  std::string sheet = kSheet;
  sheet.replace(sheet.find("<svg "), 5, R"(<svg data-sharp="2" )");
  Put("art/a.svg", sheet);
  ASSERT_THAT(Run(), testing::IsEmpty());
  Json sprite = Packed("art/a/crate")["value"];
  EXPECT_EQ(sprite["size"], Json({2, 2}));
  EXPECT_EQ(sprite["sharpArea"][2], 2 * sprite["area"][2].get<int>());
  EXPECT_EQ(sprite["sharpArea"][3], 2 * sprite["area"][3].get<int>());
  EXPECT_NE(sprite["sharpFile"], sprite["file"]);
  EXPECT_TRUE(fs::exists(root / "out/b" / sprite["sharpFile"].get<std::string>()));
  // Going back to the plain sheet must also drop the sharp version, although the output and cache
  // of the sharp run are still there.
  Put("art/a.svg", kSheet);
  ASSERT_THAT(Run(), testing::IsEmpty());
  EXPECT_FALSE(Packed("art/a/crate")["value"].contains("sharpFile"));
}

// The blue wall fills the 2 by 2 view at z 5, and the red box covers one quarter of it. A smaller
// z is nearer to the viewer.
TEST_F(PackerTest, PaintsASnapshotInOrderOfDepthAndAgainWhenItsRoomChanges) {
  Put("art/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
    <g id="tile"><rect y="-100" width="100" height="100" fill="#fff"/></g></svg>)");
  Put("templates/t.json",
      R"({"Box": {"SpriteRenderer": {"sprite": "art/a/tile", "color": "#ff0000"}}})");
  Put("scenes/Hall.json", R"({"children": {"Wall": {"position": [0, 0, 5], "SpriteRenderer": {
    "sprite": "art/a/tile", "color": "#0000ff", "drawMode": "Tiled", "size": [2, 2]}}}})");
  Put("data/d.json", R"({"Hall": {
    "class": "Snapshot", "of": "scenes/Hall", "room": "rooms/Hall", "view": [0, 0, 2, 2]}})");
  // Rewrites just the room and packs again, so a snapshot kept from the run before would show the
  // wrong colour. Pixel 50, 50 lies in the top left quarter of the picture.
  const auto topLeftWithBoxAt = [&](const std::string& place) {
    Put("rooms/Hall.json", R"([{"put": "templates/t/Box", "at": )" + place + "}]");
    EXPECT_THAT(Run(), testing::IsEmpty());
    const std::string file = Packed("data/d/Hall")["value"]["file"];
    return engine::Image::FromPng(ReadFile(root / "out/b" / file))->Pixel(50, 50).Hex();
  };
  // At y 1 the box covers that quarter and z 0 puts it before the wall. At y 0 it lies in the
  // quarter below, and at z 9 it is behind the wall, so both of those show blue.
  EXPECT_EQ(topLeftWithBoxAt("[0, 1, 0]"), "FF0000FF");
  EXPECT_EQ(topLeftWithBoxAt("[0, 0, 0]"), "0000FFFF");
  EXPECT_EQ(topLeftWithBoxAt("[0, 1, 9]"), "0000FFFF");
}

// The box states its own guid, so the test can name the exact value that the placed child and the
// guid: link must both come to.
TEST_F(PackerTest, WritesRoomsWithPinnedGuidsAndRemovesWhatIsGone) {
  Put("templates/t.json", R"({"Box": {"guid": "abc"}})");
  Put("rooms/r/One.json", R"([{"put": "templates/t/Box", "at": [1, 2],
    "children": [{"put": "templates/t/Box", "kind": "guid:templates/t/Box"}]}])");
  ASSERT_THAT(Run(), testing::IsEmpty());
  Json item = ReadJson(root / "out/Storage/r/One.json")["items"][0];
  EXPECT_EQ(item["pos"], Json({1, 2, 0}));
  EXPECT_EQ(item["children"][0]["guid"], "abc");
  EXPECT_EQ(item["children"][0]["kind"], "abc");

  // With its source gone, the room file written by the first run has to go too.
  fs::remove_all(root / "in/rooms");
  Run();
  EXPECT_FALSE(fs::exists(root / "out/Storage/r/One.json"));
}

TEST_F(PackerTest, WorksOutDepthsAndRestingHeightsInRooms) {
  // The expression gives -7 - 8 / 2 * 0.5 = -9 for the middle of the ground, so its back edge is
  // at -9 + 4 / 2 = -7.
  Put("scenes/rooms/One.json", R"({"params": {"back": -7}, "children": {"Ground": {
    "position": [0, "=$back - 8 / 2 * 0.5", -10], "IEMainGround": {"height": 4, "depth": 10}}}})");
  Put("templates/t.json", R"({
    "Cup": {"BoxCollider": {"size": [1, 1]}},
    "Unit": {"IOWrapper": {}, "children": {"Trim": {}, "Hob": {"IEStove": {}},
             "Board": {"position": [1, 2], "IEShelf": {"baseLine": 0.25}}}}})");
  Put("rooms/One.json", R"([{"put": "templates/t/Unit", "at": [5, -8], "with": [
    {"put": "templates/t/Cup", "x": 0.5}, {"put": "templates/t/Cup", "on": "Hob"}]}])");
  ASSERT_THAT(Run(), testing::IsEmpty());
  Json items = ReadJson(root / "out/Storage/One.json")["items"];
  // The unit stands 1 below the back edge of a ground 4 high, a quarter of the way to the front,
  // so z is -10 - 10 * 0.25 = -12.5.
  EXPECT_EQ(items[0]["pos"], Json({5, -8, -12.5}));
  // Trim has no component and is not among the item's children, which makes Board the second. Its
  // shelf line is at -8 + 2 + 0.25 = -5.75, and the cup's middle is half its height above that, at
  // -5.25. The cup's z is 0.05 nearer than the unit's.
  EXPECT_EQ(items[0]["children"][1]["children"][0]["pos"], Json({6.5, -5.25, -12.55}));
  // The cup on the hob becomes an item of its own. Its bottom rests at the height of the Hob node,
  // -8, so its middle is at -7.5.
  EXPECT_EQ(items[1]["pos"], Json({5, -7.5, -12.55}));
}

TEST_F(PackerTest, ListsTheResidentsOfRoomsForTheCharacterStoreAndEachInOneRoomOnly) {
  Put("scenes/rooms/One.json", R"({"children": {"Ground": {
    "position": [0, -9, -10], "IEMainGround": {"height": 4, "depth": 10}}}})");
  Put("templates/t.json", R"({"Ann": {"CharacterBehaviour": {}}, "Bob": {"CharacterBehaviour": {}},
    "Sofa": {"guid": "sofa"}, "Cup": {}})");
  Put("rooms/residents.json", R"({"premade_rooms/A/One": [
    {"put": "templates/t/Ann", "at": [2, -9]},
    {"put": "templates/t/Bob", "at": [4, -8], "sits": "templates/t/Sofa"}]})");
  ASSERT_THAT(Run(), testing::IsEmpty());
  const Json lists = ReadJson(root / "out/Storage/SystemTabs.json");
  const Json& characters = lists.at("premade_rooms/A/One").at("characters");
  ASSERT_EQ(characters.size(), 2);
  // Ann and Bob state no guid, so the test looks up the one that packing gave them.
  const auto guidOf = [&](const char* name) {
    return ReadJson(root / "out/b/index.json")["assets"].contains(name) ? Packed(name)["guid"]
                                                                        : Json();
  };
  const Json& ann = characters.at(guidOf("templates/t/Ann").get<std::string>());
  // Ann stands on the middle line of the ground, halfway to the front: -10 - 10 * 0.5 = -15.
  EXPECT_EQ(ann["pos"], Json({2, -9, -15}));
  EXPECT_EQ(ann["CharacterState"], Json({{"name", "Stand"}}));
  EXPECT_EQ(characters.at(guidOf("templates/t/Bob").get<std::string>())["CharacterState"],
            Json({{"name", "Sit"}, {"chair", "sofa"}}));

  const std::pair<const char*, const char*> mistakes[] = {
      {R"({"premade_rooms/A/One": [{"put": "templates/t/Ann", "at": [2, -9]}],
           "premade_rooms/B/One": [{"put": "templates/t/Ann", "at": [3, -9]}]})",
       "already lives in premade_rooms/A/One"},
      {R"({"premade_rooms/A/One": [{"put": "templates/t/Cup", "at": [2, -9]}]})", "no character"}};
  // The list must hold exactly one mistake, so an error that set off others would fail here as
  // well.
  for (auto [source, message] : mistakes) {
    Put("rooms/residents.json", source);
    EXPECT_THAT(Run(), testing::ElementsAre(testing::HasSubstr(message))) << message;
  }
}

// The message must name both the source file and the path of keys down to the mistake. The first
// two cases fail while bases are looked up, the third by nesting without end, and the last two
// while the file is still being parsed.
TEST_F(PackerTest, NamesTheFileAndPlaceOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"A": {"base": "Gone"}})", "A: there is no base Gone"},
      {R"({"A": {"base": "A"}})", "A: the bases go round in a circle"},
      {R"({"A": {"children": {"B": {"base": "A"}}}})", "contains itself"},
      {R"({"A": {"children": {"B": {"layer": "$x"}}}})", "A: B: layer: no value for $x"},
      {R"({"A": {"children": {"B/C": {}}}})", "A: B: there is no such child"},
      {R"({"A": {"postion": [1, 2]}})", "A: postion: a node has no such member"},
      {R"({"A": {"C": {"g": "guid:gone"}}})", "A: C: there is no asset gone"},
      {R"({"A": {}, "A": {}})", "\"A\" is given twice"},
      {"{\n,", "line 2"}};
  for (auto [source, message] : cases) {
    Put("templates/t.json", source);
    EXPECT_THAT(Run(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("templates/t.json"),
                                                           testing::HasSubstr(message))));
  }
}

}  // namespace
}  // namespace pack
