/*
 * Shares rooms through a loopback server: one player sends a saved room under a code, another
 * fetches it by that code, and replies that are no usable room are refused. A room travels as text
 * of 0s and 1s from CodeShare::ConvertToBinary, and the tests make their replies with the same
 * function. Most tests write a save, serve a reply, tap Download through OutcomeOf, and then
 * compare both the message and the file. An empty outcome means success; a refusal must leave the
 * file as it was.
 */
#include "app/screen_manager.h"
#include "app/storage.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "entities/entity.h"
#include "entities/interactive_system.h"
#include "services/code_share.h"
#include "services/online_test.h"
#include "services/shared_room.h"

namespace zorpa {
namespace {

constexpr const char* kShare = "/zorpa/store_roomdata.php";
constexpr const char* kFetch = "/zorpa/get_roomdata.php";
constexpr const char* kUpload = "/zorpa/zorpa_upload.php";
// The room that is chosen when the screen opens: tests that tap nothing under Rooms read and write
// this file.
constexpr const char* kHomeFile = "premade_rooms/Apartment/Apartment01.json";
constexpr const char* kKitchenFile = "premade_rooms/Apartment/Apartment02.json";
constexpr const char* kFailed = "That did not work. Please try again later.";

std::string GuidOf(std::string_view path) {
  if (const auto thing = engine::LoadAsset<IEntity>(path)) return thing->PrefabGuid();
  return engine::LoadAsset<engine::Sprite>(path)->Guid();
}

class Sharing : public OnlineTest {
 protected:
  // Tries a wrong answer first, so that each use also checks that the gate holds. A failed ASSERT
  // leaves just this method, and the calling test goes on.
  void OpenScreen(Player& player) {
    OpenHome(player);
    TapSetting(player, "ShareRoom");
    Answer(player, "123");
    ASSERT_FALSE(ScreenManager::CurrentScreen());
    Answer(player, "132");
  }
  /// Taps a button, and closes and returns the message that it ends in.
  static std::string OutcomeOf(Player& player, const std::string& button) {
    TapAndWait(player, button);
    // Ends when there is a message to close or the loading panel has gone by itself; the second
    // case returns an empty text. Closing the message readies the screen for the next button.
    Await(player,
          [&] { return IsShown(player, "CloseLoading") || !IsShown(player, "CodeShare/Loading"); });
    if (!IsShown(player, "CloseLoading")) return "";
    std::string outcome = player.Find<engine::Text>("Outcome")->GetText();
    TapAndWait(player, "CloseLoading");
    return outcome;
  }
};

TEST_F(Sharing, ARoomReachesAnotherDataFolderByItsCodeUnchanged) {
  Serve(kShare, "");
  std::string room;
  std::string code;
  {
    Player player;
    player.Room("Apartment02");
    OpenScreen(player);
    room = StorageManager::ReadBytesNow(kKitchenFile).value();
    player.Tap("Rooms/Kitchen");
    ASSERT_EQ(OutcomeOf(player, "Share"), "");
    code = player.Find<engine::Text>("Sheet/Code")->GetText();
  }
  Form shared = Requests(kShare).at(0);
  EXPECT_EQ(shared["code"], code);
  EXPECT_GE(code.size(), 6);
  // Sends back what was uploaded, with a line break added that the download has to tolerate.
  Serve(kFetch, shared["jsondata"] + "\n");

  Player friends;
  OpenScreen(friends);
  friends.Tap("Rooms/Kitchen");
  TapAndWait(friends, "Fetch");
  friends.Type(code);
  EXPECT_EQ(OutcomeOf(friends, "Download"), "");
  EXPECT_TRUE(IsShown(friends, "Arrived"));
  EXPECT_EQ(Requests(kFetch).at(0), (Form{{"code", code}}));
  EXPECT_EQ(StorageManager::ReadBytesNow(kKitchenFile), room);
}

TEST_F(Sharing, ABadReplyEndsInAClosablePanelAndLeavesTheSave) {
  const auto wire = &CodeShare::ConvertToBinary;
  const std::string good = wire(R"({"items":[]})");
  // Only a reply that did not come is worth asking for again.
  const std::pair<std::string, int> failures[] = {
      {good, 500},
      {std::string(20 << 20, '0'), 200},
  };
  // These replies arrive but hold no room. The second keeps 40 bits of the good one, which is five
  // letters, {"ite, and so broken JSON. Others are plain text, values of the wrong type, nesting
  // 200 deep, a NaN, and a GUID that climbs out of its folder.
  const std::string notRooms[] = {
      "",
      good.substr(0, 40),
      "<html>Welcome to the hotel</html>",
      wire("[1]"),
      wire(R"({"a":)" + std::string(200, '[') + std::string(200, ']') + "}"),
      wire(R"({"items":[{"guid":"a","pos":[NaN,0,0]}]})"),
      wire(R"({"items":"many"})"),
      wire(R"({"items":[7]})"),
      wire(R"({"items":[{"guid":"a","pos":"here"}]})"),
      wire(R"({"items":[{"guid":"a","children":[{"guid":"BodyWear/../../preferences"}]}]})"),
  };
  Player player;
  OpenScreen(player);
  StorageManager::Write(kHomeFile, "{}");
  TapAndWait(player, "Fetch");
  // The first body is a good room, so its status 500 alone is the reason for the failure; the
  // second is 20 MiB long, more than is accepted.
  for (const auto& [body, status] : failures) {
    Serve(kFetch, body, status);
    EXPECT_EQ(OutcomeOf(player, "Download"), kFailed) << body.substr(0, 200);
  }
  for (const std::string& body : notRooms) {
    Serve(kFetch, body);
    EXPECT_EQ(OutcomeOf(player, "Download"), "Invalid Code") << body.substr(0, 200);
  }
  Serve(kFetch, "data not found");
  EXPECT_EQ(OutcomeOf(player, "Download"), "Invalid Code");
  // Stays off from here on, so this case comes after all that need the server.
  engine::Network::SetReachable(false);
  EXPECT_EQ(OutcomeOf(player, "Download"), "No Internet");
  EXPECT_EQ(StorageManager::ReadBytesNow(kHomeFile), "{}");
}

TEST_F(Sharing, ARoomOfMoreThingsThanAChildBuildsIsTakenForAnInvalidCode) {
  // Things count at any depth: in the room's list, and in what holds them.
  const auto roomOf = [](int loose, int heldEach) {
    const std::string shelf = GuidOf("templates/home/Shelf");
    const std::string mug = GuidOf("templates/home/Mug");
    Json items = Json::Array();
    for (int i = 0; i < loose; ++i) {
      Json held = Json::Array();
      for (int j = 0; j < heldEach; ++j) held.Push(Json::Object({{"guid", mug}}));
      items.Push(Json::Object({{"guid", shelf}, {"children", std::move(held)}}));
    }
    return CodeShare::ConvertToBinary(Json::Object({{"items", std::move(items)}}).Dump());
  };
  Player player;
  OpenScreen(player);
  StorageManager::Write(kHomeFile, "{}");
  TapAndWait(player, "Fetch");
  // Counted with what they hold, 501 * 1 = 501 and 101 * (1 + 4) = 505 things are too many, while
  // 100 * 5 = 500 below still passes.
  for (const auto& [loose, heldEach] : {std::pair(501, 0), std::pair(101, 4)}) {
    Serve(kFetch, roomOf(loose, heldEach));
    EXPECT_EQ(OutcomeOf(player, "Download"), "Invalid Code") << loose << " " << heldEach;
  }
  EXPECT_EQ(StorageManager::ReadBytesNow(kHomeFile), "{}");
  Serve(kFetch, roomOf(100, 4));
  EXPECT_EQ(OutcomeOf(player, "Download"), "");
  EXPECT_TRUE(IsShown(player, "Arrived"));
}

TEST_F(Sharing, AThingOfACostlyKindWeighsAsMuchAsSeveral) {
  // A board to paint on or a camera of its own counts as ten, and a character as 25.
  using Counts = std::vector<std::pair<std::string, int>>;
  const auto roomOf = [](const Counts& counts) {
    Json items = Json::Array();
    for (const auto& [name, count] : counts) {
      const std::string guid = GuidOf("templates/" + name);
      for (int i = 0; i < count; ++i) items.Push(Json::Object({{"guid", guid}}));
    }
    return CodeShare::ConvertToBinary(Json::Object({{"items", std::move(items)}}).Dump());
  };
  const std::string walter = "characters/cast/Walter";
  const std::string easel = "studio/art/Easel";
  const std::string mirror = "toys/optics/Mirror";
  const std::string magnifier = "toys/optics/Magnifier";
  const std::string mug = "home/Mug";
  Player player;
  OpenScreen(player);
  StorageManager::Write(kHomeFile, "{}");
  TapAndWait(player, "Fetch");
  // Each room weighs just over 500: 21 * 25 = 525, 51 * 10 = 510 twice, and 30 * 10 + 8 * 25 + 1 =
  // 501. Counted singly, all four would pass.
  for (const Counts& counts : {Counts{{walter, 21}}, Counts{{easel, 51}}, Counts{{mirror, 51}},
                               Counts{{magnifier, 30}, {walter, 8}, {mug, 1}}}) {
    Serve(kFetch, roomOf(counts));
    EXPECT_EQ(OutcomeOf(player, "Download"), "Invalid Code") << counts.front().first;
  }
  EXPECT_EQ(StorageManager::ReadBytesNow(kHomeFile), "{}");
  // 200 + 100 + 100 + 90 + 10 makes 500 exactly, which is still allowed.
  Serve(kFetch, roomOf({{walter, 8}, {easel, 10}, {mirror, 10}, {magnifier, 9}, {mug, 10}}));
  EXPECT_EQ(OutcomeOf(player, "Download"), "");
  EXPECT_TRUE(IsShown(player, "Arrived"));
}

TEST_F(Sharing, AReplyThatWouldBuildNothingHereOrOutOfReachIsTakenForAnInvalidCode) {
  Player player;
  OpenScreen(player);
  const auto thing = [](const std::string& path, Vector3 place, Json held = Json::Array()) {
    return Json::Object({{"guid", GuidOf(path)}, {"pos", place}, {"children", std::move(held)}});
  };
  const auto roomOf = [](std::vector<Json> things, Json rest = Json::Object()) {
    Json items = Json::Array();
    for (Json& item : things) items.Push(std::move(item));
    return rest.Set("items", std::move(items));
  };
  // GUIDs that belong to no asset, within reach and one fewer than the limit, so that the refusal
  // cannot come from number or place. The mug added later brings the room exactly to the limit.
  const Json strangers = [] {
    Json items = Json::Array();
    for (int i = 1; i < kMostSharedThings; ++i)
      items.Push(Json::Object({{"guid", fmt::format("{:032x}", i)}, {"pos", Vector3{1, -8, -10}}}));
    return Json::Object({{"items", std::move(items)}});
  }();
  const Vector3 onTheFloor{9, -8, -10};
  const Json mug = thing("templates/home/Mug", onTheFloor);
  const Json papers = Json::Object(
      {{"MainWall", Json::Object({{"spriteGuid", GuidOf("art/build/papers/wall_stripes")},
                                  {"customColor", R"({"r":1,"g":1,"b":1,"a":1})"}})}});
  // A plain colour saves no GUID: it tints the white paper.
  const Json colours = Json::Object(
      {{"MainWall",
        Json::Object({{"spriteGuid", ""}, {"customColor", R"({"r":1,"g":0,"b":0,"a":1})"}})},
       {"MainFloor", Json::Object({{"spriteGuid", ""}, {"customColor", ""}})}});
  // In order: an empty object, unknown things only, a camera and daylight with nothing to build, a
  // wall that is not an object, a position far too large, and a mug out of reach inside a shelf
  // that is in place.
  const Json refused[] = {
      Json::Object(),
      strangers,
      roomOf({}, Json::Object({{"cameraLocalPos", Vector3{30, -5.76f, -50}},
                               {"DayNightData", Json::Object({{"state", 0}})}})),
      roomOf({}, Json::Object({{"SkinnedBG", Json::Object({{"MainWall", ""}})}})),
      roomOf({mug, thing("templates/home/Teddy", {3e38f, -8, -10})}),
      roomOf({thing("templates/home/Shelf", onTheFloor,
                    Json::Array({thing("templates/home/Mug", {9, -8, -2e4f})}))}),
  };
  Json strangersAndAMug = strangers;
  strangersAndAMug.Edit("items").Push(mug);
  // One known thing, one paper or one plain colour is enough, and DRAG_Z_ORDER still counts as
  // within reach.
  const Json taken[] = {
      strangersAndAMug,
      roomOf({}, Json::Object({{"SceneItems", Json::Object()}, {"SkinnedBG", papers}})),
      roomOf({}, Json::Object({{"SceneItems", Json::Object()}, {"SkinnedBG", colours}})),
      roomOf({thing("templates/home/Teddy", {61, 11, InteractiveSystem::DRAG_Z_ORDER})}),
  };
  const std::string home = roomOf({mug}).Dump();
  StorageManager::Write(kHomeFile, home);
  TapAndWait(player, "Fetch");
  for (const Json& room : refused) {
    Serve(kFetch, CodeShare::ConvertToBinary(room.Dump()));
    EXPECT_EQ(OutcomeOf(player, "Download"), "Invalid Code") << room.Dump().substr(0, 200);
    EXPECT_EQ(StorageManager::ReadBytesNow(kHomeFile), home);
  }
  for (const Json& room : taken) {
    Serve(kFetch, CodeShare::ConvertToBinary(room.Dump()));
    EXPECT_EQ(OutcomeOf(player, "Download"), "") << room.Dump().substr(0, 200);
    // The reply is stored as it came, with the unknown things still in it.
    EXPECT_EQ(StorageManager::ReadBytesNow(kHomeFile), room.Dump());
    // A download that succeeds leaves the fetch panel, so the way back in goes through the gate
    // again.
    TapAndWait(player, "Done");
    OpenScreen(player);
    TapAndWait(player, "Fetch");
  }
}

TEST_F(Sharing, SendingNeedsASavedRoomAndTellsHowItWent) {
  Player player;
  OpenScreen(player);
  EXPECT_EQ(OutcomeOf(player, "Share"), "Play in this room first");
  EXPECT_TRUE(Requests(kShare).empty());
  StorageManager::Write(kHomeFile, "{}");
  EXPECT_EQ(OutcomeOf(player, "Share"), kFailed);
  // The server has no upload page yet, but the request still reaches it and is recorded, which is
  // why the same form is expected twice at the end.
  EXPECT_EQ(OutcomeOf(player, "Upload"), kFailed);
  Serve(kUpload, "");
  EXPECT_EQ(OutcomeOf(player, "Upload"), "Thank you!");
  const Form expected{{"userId", engine::Preferences::GetString("USERID")},
                      {"appname", "Zorpa_Android"},
                      {"roomId", "premade_rooms_Apartment_Apartment01"},
                      {"roomData", "{}"}};
  EXPECT_EQ(Requests(kUpload), (std::vector{expected, expected}));
}

TEST(SharedRoom, TravelsAsAsciiBits) {
  // A is 65, 01000001. The é is outside ASCII and becomes one ?, 63 or 00111111, though it takes
  // two bytes in UTF-8.
  EXPECT_EQ(CodeShare::ConvertToBinary("Aé"), "0100000100111111");
  // 17 digits make two letters of eight; the last digit is left over and dropped.
  EXPECT_EQ(CodeShare::ConvertFromBinary("01000001001111111"), "A?");
}

}  // namespace
}  // namespace zorpa
