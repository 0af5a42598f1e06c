#include "app/screen_manager.h"
#include "app/storage.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "services/code_share.h"
#include "services/online_test.h"

namespace zorpa {
namespace {

constexpr const char* kShare = "/zorpa/store_roomdata.php";
constexpr const char* kFetch = "/zorpa/get_roomdata.php";
constexpr const char* kUpload = "/zorpa/zorpa_upload.php";
constexpr const char* kHomeFile = "premade_rooms/Apartment/Apartment01.json";
constexpr const char* kKitchenFile = "premade_rooms/Apartment/Apartment02.json";
constexpr const char* kFailed = "That did not work. Please try again later.";

class Sharing : public OnlineTest {
 protected:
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
  const std::pair<std::string, int> replies[] = {
      {good, 500},
      {"", 200},
      {good.substr(0, 40), 200},
      {"<html>Welcome to the hotel</html>", 200},
      {std::string(20 << 20, '0'), 200},
      {wire("[1]"), 200},
      {wire(R"({"a":)" + std::string(200, '[') + std::string(200, ']') + "}"), 200},
      {wire(R"({"items":"many"})"), 200},
      {wire(R"({"items":[7]})"), 200},
      {wire(R"({"items":[{"guid":"a","pos":"here"}]})"), 200},
      {wire(R"({"items":[{"guid":"a","children":[{"guid":"BodyWear/../../preferences"}]}]})"), 200},
  };
  Player player;
  OpenScreen(player);
  StorageManager::Write(kHomeFile, "{}");
  TapAndWait(player, "Fetch");
  for (const auto& [body, status] : replies) {
    Serve(kFetch, body, status);
    EXPECT_EQ(OutcomeOf(player, "Download"), kFailed) << body.substr(0, 200);
  }
  Serve(kFetch, "data not found");
  EXPECT_EQ(OutcomeOf(player, "Download"), "Invalid Code");
  engine::Network::SetReachable(false);
  EXPECT_EQ(OutcomeOf(player, "Download"), "No Internet");
  EXPECT_EQ(StorageManager::ReadBytesNow(kHomeFile), "{}");
}

TEST_F(Sharing, ARoomOfMoreThingsThanAChildBuildsIsTakenForAnInvalidCode) {
  // Things count at any depth: in the room's list, and in what holds them.
  const auto roomOf = [](int loose, int heldEach) {
    Json items = Json::Array();
    for (int i = 0; i < loose; ++i) {
      Json held = Json::Array();
      for (int j = 0; j < heldEach; ++j) held.Push(Json::Object({{"guid", "cup"}}));
      items.Push(Json::Object({{"guid", "shelf"}, {"children", std::move(held)}}));
    }
    return CodeShare::ConvertToBinary(Json::Object({{"items", std::move(items)}}).Dump());
  };
  Player player;
  OpenScreen(player);
  StorageManager::Write(kHomeFile, "{}");
  TapAndWait(player, "Fetch");
  for (const auto& [loose, heldEach] : {std::pair(501, 0), std::pair(101, 4)}) {
    Serve(kFetch, roomOf(loose, heldEach));
    EXPECT_EQ(OutcomeOf(player, "Download"), "Invalid Code") << loose << " " << heldEach;
  }
  EXPECT_EQ(StorageManager::ReadBytesNow(kHomeFile), "{}");
  Serve(kFetch, roomOf(100, 4));
  EXPECT_EQ(OutcomeOf(player, "Download"), "");
  EXPECT_TRUE(IsShown(player, "Arrived"));
}

TEST_F(Sharing, SendingNeedsASavedRoomAndTellsHowItWent) {
  Player player;
  OpenScreen(player);
  EXPECT_EQ(OutcomeOf(player, "Share"), "Play in this room first");
  EXPECT_TRUE(Requests(kShare).empty());
  StorageManager::Write(kHomeFile, "{}");
  EXPECT_EQ(OutcomeOf(player, "Share"), kFailed);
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
  EXPECT_EQ(CodeShare::ConvertToBinary("Aé"), "0100000100111111");
  EXPECT_EQ(CodeShare::ConvertFromBinary("01000001001111111"), "A?");
}

}  // namespace
}  // namespace zorpa
