/*
 * Uploads a saved room under a code, fetches another by its code, and sends a room to the makers.
 * Each of the three starts with BeginRequest(), which puts up the loading panel, and runs as the
 * one routine held in `transfer`. A fetched reply passes through Store(), which decodes and checks
 * it before it replaces the file. Failures end in ShowOutcome(), which leaves a message and a
 * close button on the loading panel. ChooseRoom() sets which room is meant, so it comes before the
 * rest.
 */
#include "services/code_share.h"

#include <bitset>

#include "app/localization.h"
#include "app/storage.h"
#include "engine/platform/http.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "services/addresses.h"
#include "services/shared_room.h"

namespace zorpa {
namespace {

using engine::HttpRequest;

constexpr std::string_view kSharePath = "zorpa/store_roomdata.php";
constexpr std::string_view kFetchPath = "zorpa/get_roomdata.php";
// The host sends this as the body of a request that succeeded, so Fetch() has to compare the text.
constexpr std::string_view kUnknownCodeReply = "data not found";
// A prefix of `completePath` alone: Store() cuts it off to get the name that StorageManager takes.
constexpr std::string_view kStoreFolder = "/Storage/";
constexpr std::size_t kBits = 8;

// Each is also its id in the localisation table.
constexpr std::string_view kWaiting = "One moment";
constexpr std::string_view kOffline = "No Internet";
// Also shown for a reply that arrives but is refused by a check in Store().
constexpr std::string_view kUnknownCode = "Invalid Code";
constexpr std::string_view kNeverSaved = "Play in this room first";
constexpr std::string_view kFailed = "That did not work. Please try again later.";
constexpr std::string_view kSent = "Thank you!";

}  // namespace

// `spinner` and `arrivedPanel` may be left unset, as the code tests them before use. The other
// panels and texts it touches must be set.
void CodeShare::Describe(engine::Schema<CodeShare>& schema) {
  using Self = CodeShare;
  schema.Field("codeInputText", &Self::codeInputText)
      .Field("completePath", &Self::completePath)
      .Field("EnterCodePanel", &Self::EnterCodePanel)
      .Field("SharePanel", &Self::SharePanel)
      .Field("loadingPanel", &Self::loadingPanel)
      .Field("loadingPanelText", &Self::loadingPanelText)
      .Field("loadingPanelCloseBtn", &Self::loadingPanelCloseBtn)
      .Field("sharePanelCloseBtn", &Self::sharePanelCloseBtn)
      .Field("sharePanelTxt", &Self::sharePanelTxt)
      .Field("sceneId", &Self::sceneId)
      .Field("spinner", &Self::spinner)
      .Field("arrivedPanel", &Self::arrivedPanel)
      .Action("ChooseRoom", &Self::ChooseRoom)
      .Action("InitShare", &Self::InitShare)
      .Action("ShareUnderNewCode", &Self::ShareUnderNewCode)
      .Action("ShareCodeWithFriends", &Self::ShareCodeWithFriends)
      .Action("SharePanelCloseBtn", &Self::SharePanelCloseBtn)
      .Action("InitDownload", &Self::InitDownload)
      .Action("DownloadBtnClick", &Self::DownloadBtnClick)
      .Action("SendToMakers", &Self::SendToMakers)
      .Action("CloseLoadingPanel", &Self::CloseLoadingPanel);
}

// "A" is byte 65 and gives "01000001". A character outside ASCII takes several bytes in UTF-8: its
// lead byte gives the "?" group "00111111" and its continuation bytes give nothing, so "é" becomes
// one group and not two.
std::string CodeShare::ConvertToBinary(std::string_view inputString) {
  constexpr unsigned char kFirstNonAscii = 0x80;
  constexpr unsigned char kFirstLeadByte = 0xC0;
  std::string digits;
  for (const unsigned char byte : inputString) {
    const bool continuesCharacter = byte >= kFirstNonAscii && byte < kFirstLeadByte;
    if (!continuesCharacter)
      digits += std::bitset<kBits>(byte < kFirstNonAscii ? byte : '?').to_string();
  }
  return digits;
}

// "0100000101" gives "A", and the two digits left over are dropped. An empty input gives an empty
// text, not nullopt.
std::optional<std::string> CodeShare::ConvertFromBinary(std::string_view digits) {
  std::string bytes;
  for (; digits.size() >= kBits; digits.remove_prefix(kBits)) {
    // std::bitset throws on a character other than 0 or 1, so each group is checked before it is
    // converted.
    if (digits.substr(0, kBits).find_first_not_of("01") != digits.npos) return std::nullopt;
    bytes += static_cast<char>(std::bitset<kBits>(digits.data(), kBits).to_ulong());
  }
  return bytes;
}

void CodeShare::Init() { CloseLoadingPanel(); }

// Keeps both forms of the room in step: "Room7" gives the path "/Storage/Room7". Uploads read by
// `sceneId`, while a fetch writes by `completePath`.
void CodeShare::ChooseRoom(std::string id) {
  sceneId = std::move(id);
  completePath = std::string(kStoreFolder) + sceneId;
}

void CodeShare::InitShare(std::string str) {
  EnterCodePanel->SetActive(false);
  SharePanel->SetActive(false);
  sharePanelTxt->SetText(str);
  // Comes before ReadRoom(), which writes its reason on the loading panel that this call brings
  // up.
  if (!BeginRequest()) return;
  if (const auto room = ReadRoom()) transfer = Start(Share(str, *room));
}

void CodeShare::ShareUnderNewCode() { InitShare(AlphaNumericCodeGenerator::GenerateId()); }

// The code and the room are taken by value, so the routine owns them while it waits for the host.
engine::Routine CodeShare::Share(std::string code, std::string room) {
  const std::string digits = ConvertToBinary(room);
  engine::Log("jsondata which is uploaded {} {}", code, room);
  engine::Log("jsondata which is uploaded {} {}", code, digits);
  const auto request = HttpRequest::Post(AddressOf(Address::WebHost, kSharePath),
                                         {{"code", code}, {"jsondata", digits}});
  co_await request.Done();
  if (!request.Succeeded()) co_return ShowFailure(request.Error());
  engine::Log("Upload Success ho gaya");
  // The panel with the code opens only now, so a player never passes on a code whose upload
  // failed.
  SharePanel->SetActive(true);
  CloseLoadingPanel();
}

void CodeShare::ShareCodeWithFriends() {
  engine::Log("Share this code with friends: {}", sharePanelTxt->GetText());
}

void CodeShare::SharePanelCloseBtn() { OnBack(); }

void CodeShare::InitDownload() {
  EnterCodePanel->SetActive(true);
  SharePanel->SetActive(false);
  codeInputText->Focus();
}

void CodeShare::DownloadBtnClick() {
  const std::string code = codeInputText->GetText();
  engine::Log("Code entered by user is {}", code);
  if (BeginRequest()) transfer = Start(Fetch(code));
}

engine::Routine CodeShare::Fetch(std::string code) {
  const auto request = HttpRequest::Post(AddressOf(Address::WebHost, kFetchPath), {{"code", code}});
  co_await request.Done();
  if (!request.Succeeded()) co_return ShowFailure(request.Error());
  engine::Log("Connection Success ho gaya");
  // A finished request only means that the host answered; the body tells whether the code was
  // known.
  if (request.Body() != kUnknownCodeReply) co_return Store(request.Body());
  engine::LogError("data not found: ");
  ShowOutcome(kUnknownCode);
}

// The checks run before the write, so a refused reply leaves the saved room as it was. What is
// written is the decoded text itself, not the parsed room turned back into text.
void CodeShare::Store(const std::string& reply) {
  engine::Log("request.downloadHandler.text   {}", reply);
  const auto text = ConvertFromBinary(reply);
  // Digits that do not decode and text that does not parse both end as an empty Json, so the one
  // check below covers them.
  const Json room = Json::Parse(text.value_or("")).value_or(Json());
  // Asking again would bring the same: "try again" is only for a host that could not be reached.
  if (!IsAcceptableRoom(room)) {
    engine::LogError("The reply is not a room");
    return ShowOutcome(kUnknownCode);
  }
  // No child builds a room this full, and it would hold the loading screen for minutes.
  if (const int things = WeighThings(room); things > kMostSharedThings) {
    engine::LogError("The shared room weighs as much as {} things, and no more than {} are taken",
                     things, kMostSharedThings);
    return ShowOutcome(kUnknownCode);
  }
  // Such a reply would empty the room that it is fetched into, or put its things out of reach.
  if (!HoldsAnythingKnown(room)) {
    engine::LogError("The shared room holds nothing that this game has");
    return ShowOutcome(kUnknownCode);
  }
  if (!LiesWithinReach(room)) {
    engine::LogError("The shared room puts a thing farther than {} from the origin",
                     kFarthestSharedPlace);
    return ShowOutcome(kUnknownCode);
  }
  if (!completePath.starts_with(kStoreFolder))
    return ShowFailure(completePath + " is not in the store");
  // "/Storage/Room7" gives "Room7.json", the same file that ReadRoom() opens for the id "Room7".
  const std::string file = completePath.substr(kStoreFolder.size()) + ".json";
  if (!StorageManager::TryWrite(file, *text)) return ShowOutcome(kFailed);

  engine::Log("File downloaded and saved to: {}{}", StorageManager::ExternalLocation(), file);
  // Raised after the write, so a listener that opens the room finds the new file.
  Handler.Raise();
  CloseLoadingPanel();
  EnterCodePanel->SetActive(false);
  if (arrivedPanel) arrivedPanel->SetActive(true);
}

void CodeShare::SendToMakers() {
  if (!BeginRequest()) return;
  const auto room = ReadRoom();
  if (!room) return;
  // Both answers stay on the loading panel until the player closes it.
  const auto onComplete = [this](bool arrived) { ShowOutcome(arrived ? kSent : kFailed); };
  transfer =
      Start(JsonUploader().SetUserID().SetSceneID(sceneId).SetSceneData(*room).Upload(onComplete));
}

// A running transfer is stopped first, so two requests never compete for the panel. The close
// button stays hidden during the wait and comes back with ShowOutcome(), which the offline case
// calls at once.
bool CodeShare::BeginRequest() {
  transfer.Stop();
  loadingPanel->SetActive(true);
  if (!engine::Network::IsReachable()) {
    ShowOutcome(kOffline);
    return false;
  }
  loadingPanelText->SetText(Localize(kWaiting, kWaiting));
  loadingPanelCloseBtn->SetActive(false);
  if (spinner) spinner->SetActive(true);
  return true;
}

std::optional<std::string> CodeShare::ReadRoom() {
  auto room = StorageManager::ReadBytesNow(sceneId + ".json");
  if (!room) {
    engine::LogError("The room {} has never been saved", sceneId);
    ShowOutcome(kNeverSaved);
  }
  return room;
}

// Ends the wait that BeginRequest() began: the text changes, the close button appears and the
// spinner stops.
void CodeShare::ShowOutcome(std::string_view text) {
  loadingPanelText->SetText(Localize(text, text));
  loadingPanelCloseBtn->SetActive(true);
  if (spinner) spinner->SetActive(false);
}

// The exact error goes to the log, while the player reads the general message.
void CodeShare::ShowFailure(std::string_view error) {
  engine::LogError("Error downloading Txt: {}", error);
  ShowOutcome(kFailed);
}

// Only hides the panel; a transfer that is still running is not stopped here.
void CodeShare::CloseLoadingPanel() {
  loadingPanel->SetActive(false);
  loadingPanelCloseBtn->SetActive(false);
}

}  // namespace zorpa
