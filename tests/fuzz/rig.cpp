/*
 * Feeds damaged data to the game through one chosen entrance and throws if the engine reports an
 * error or something beside the data folder is touched. A row of kDoors pairs each target's
 * samples with its loader. Feed clears the storage, runs the loader, goes back to a neutral scene
 * and then looks for faults. Web requests go to a loopback server by way of environment variables,
 * which belong to the whole process and are set for the life of the rig.
 */
#include "fuzz/rig.h"

#include <sys/inotify.h>

#include "app/asset_loader.h"
#include "app/game_manager.h"
#include "app/screen_manager.h"
#include "app/storage.h"
#include "common/text.h"
#include "engine/core/guard.h"
#include "engine/platform/http.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "entities/entity.h"
#include "navigation/selection.h"
#include "services/code_share.h"
#include "services/more_apps.h"
#include "services/plugin_manager.h"
#include "support/loopback_host.h"
#include "support/tour.h"

namespace zorpa {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolder = "data";
/// A room with few things of its own, and the one that the saved game's characters are in.
constexpr const char* kRoom = "Apartment01";
constexpr const char* kRoomId = "premade_rooms/Apartment/Apartment01";
constexpr const char* kRoomFile = "Storage/premade_rooms/Apartment/Apartment01.json";
/// Nothing is open here, so the files can be changed.
constexpr const char* kBetweenInputs = "porch";
constexpr int kStaySteps = 20;

/// No such host exists: the loopback server is the proxy for it, and for all that a feed may name.
constexpr const char* kHost = "http://zorpa.test";
constexpr const char* kProxySettings[] = {"http_proxy", "https_proxy"};
constexpr const char* kHostSettings[] = {"ZORPA_WEB_HOST", "ZORPA_STORAGE_HOST"};

// Words that a loader may mistake for a number, a slot, a scene or a path. Those with "decoy" lead
// to the files that the constructor plants beside the data folder.
std::vector<std::string> AwkwardWords(const fs::path& yard) {
  std::vector<std::string> words = {"",
                                    "none",
                                    "nan",
                                    "-1",
                                    "FFFFFFFFF",
                                    "%2e%2e%2f",
                                    "\xF0\x9F\x8F\xA0",
                                    "CustomCharacters/SLOT_0",
                                    "SILHOUETTE",
                                    "EMPTY",
                                    "HomeScreen",
                                    std::string(300, 'x'),
                                    std::string("a\0b", 3),
                                    yard / "decoy",
                                    "file://" + (yard / "decoy").string()};
  // The prefixes suit paths that are checked by how they begin. From data/Storage,
  // "BodyWear/../../../decoy" climbs back to Storage, then to data, and ends at the decoy in the
  // yard.
  for (const char* folder : {"", "CustomCharacters/../", "BodyWear/../", "custom_rooms/../", "../"})
    words.push_back(fmt::format("{}../../decoy", folder));
  return words;
}

}  // namespace

// One entrance for data: the name to ask for it by, what makes its samples, and what brings an
// input into the game.
struct FuzzRig::Door {
  std::string_view name;
  std::vector<std::string> (FuzzRig::*samples)() const;
  void (FuzzRig::*load)(std::string_view);
  /// How the paths begin, of the saved game's files that the lines of an input replace.
  std::vector<std::string_view> files;

  static const Door& Named(std::string_view name);
  bool Replaces(std::string_view file) const {
    return std::ranges::any_of(files, [file](auto start) { return file.starts_with(start); });
  }
};

// Rows without files have loaders that never call WriteLines, so they have nothing to replace.
const FuzzRig::Door FuzzRig::kDoors[] = {
    {"room", &FuzzRig::RoomSamples, &FuzzRig::LoadRoom},
    {"characters",
     &FuzzRig::FileSamples,
     &FuzzRig::LoadCharacters,
     {"Storage/CharacterPalette.json", "Storage/SystemTabs.json", "Storage/FavouritesTab.json"}},
    {"slots",
     &FuzzRig::FileSamples,
     &FuzzRig::LoadSlots,
     {"Storage/CustomCharacters/", "Storage/CharacterBehaviour/", "Storage/BodyWear/"}},
    {"building", &FuzzRig::FileSamples, &FuzzRig::LoadRoomIndex, {"Storage/building.json"}},
    {"feed", &FuzzRig::FeedSamples, &FuzzRig::LoadFeed},
    {"share", &FuzzRig::ReplySamples, &FuzzRig::LoadReply},
};

const FuzzRig::Door& FuzzRig::Door::Named(std::string_view name) {
  const auto found = std::ranges::find(kDoors, name, &Door::name);
  // An unknown name throws and lists the valid ones, before the rig has opened a scene.
  if (found == std::end(kDoors)) {
    throw std::invalid_argument(fmt::format("the targets are: {}", fmt::join(TargetNames(), " ")));
  }
  return *found;
}

std::vector<std::string> FuzzRig::TargetNames() {
  std::vector<std::string> names;
  for (const Door& door : kDoors) names.emplace_back(door.name);
  return names;
}

FuzzRig::FuzzRig(std::string_view targetName)
    : door(Door::Named(targetName)),
      network(std::make_unique<LoopbackHost>()),
      player({.dataFolder = yard.path / kDataFolder, .size = {320, 180}}) {
  // Planted before the watch begins, so that making them isn't taken for a fault. The names with
  // an ending catch code that adds .json or .png to a word.
  WriteFolder(yard.path, {{"decoy", "{}"}, {"decoy.json", "{}"}, {"decoy.png", "{}"}});
  // Opening and reading count as well as writing, so a decoy that is merely looked at is noticed.
  decoys.Add(yard.path, IN_ALL_EVENTS);
  // Either variable could exempt the host from the proxy, and the request would then miss the
  // loopback server.
  for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
  for (const char* name : kProxySettings) setenv(name, network->host.c_str(), true);
  for (const char* name : kHostSettings) setenv(name, kHost, true);
  engine::Network::SetReachable(true);
  player.Open(kBetweenInputs);
}

FuzzRig::~FuzzRig() {
  for (const char* name : kProxySettings) unsetenv(name);
  for (const char* name : kHostSettings) unsetenv(name);
}

std::vector<std::string> FuzzRig::Samples() const { return (this->*door.samples)(); }

Mutator FuzzRig::MakeMutator() const {
  std::vector<std::string> guids;
  for (const std::string& path : engine::Assets::Mount("game")->AssetPaths()) {
    const Ref<engine::Object> asset = engine::Assets::Load(path);
    if (const auto entity = engine::AssetAs<IEntity>(asset)) guids.push_back(entity->PrefabGuid());
    // Enough of the other kinds to turn up where they don't belong.
    if (asset.As<engine::Asset>() && guids.size() % 4 == 0)
      guids.push_back(asset.As<engine::Asset>()->Guid());
  }
  return {Samples(), AwkwardWords(yard.path), guids};
}

/// Every shipped and saved room, a few things at a time: a small input loads faster.
std::vector<std::string> FuzzRig::RoomSamples() const {
  constexpr int kThingsEach = 4;
  Files files = ReadFolder(StorageManager::InternalLocation());
  files.insert(saved.begin(), saved.end());
  std::vector<std::string> samples;
  for (const auto& [name, text] : files) {
    const Json room = Json::Parse(text).value_or(Json());
    // A room of 10 items gives three samples, with 4, 4 and 2 of them. A file that doesn't parse,
    // or has no items, gives none.
    for (int first = 0; first < room["items"].Size(); first += kThingsEach) {
      Json items = Json::Array();
      for (const Json& item :
           room["items"].Items() | std::views::drop(first) | std::views::take(kThingsEach))
        items.Push(item);
      // Only the first sample keeps the room's other members; the later ones hold nothing but
      // items.
      samples.push_back((first == 0 ? Json(room) : Json()).Set("items", items).Dump());
    }
  }
  return samples;
}

// Makes a single sample with one line for each file that the door replaces. WriteLines deals the
// lines out again in the same order, which relies on each saved file being a single line.
std::vector<std::string> FuzzRig::FileSamples() const {
  std::vector<std::string> lines;
  for (const auto& [name, text] : saved) {
    if (door.Replaces(name)) lines.push_back(text);
  }
  return {fmt::format("{}", fmt::join(lines, "\n"))};
}

std::vector<std::string> FuzzRig::FeedSamples() const {
  return {fmt::format(
      R"(<?xml version="1.0"?><LOAD><Icon><Bottom Imagelink="{0}/a.png" ImageClicklink="{0}/?id=a"/>)"
      R"(</Icon><Link AppName="A &amp; B" VideoLink="{0}/a.ogv" AppLink="{0}/?id=a"/></LOAD>)",
      kHost)};
}

std::vector<std::string> FuzzRig::ReplySamples() const {
  std::vector<std::string> samples = RoomSamples();
  // Encoded already, so that the damage falls on the encoding and not on the room inside it.
  samples.push_back(CodeShare::ConvertToBinary(R"({"items":[]})"));
  return samples;
}

// The neutral scene must be open on entry, as the constructor and the end of each call leave it.
// Going back there before the check means that errors from leaving a scene count against this
// input.
void FuzzRig::Feed(std::string_view input) {
  fs::remove_all(player.DataFolder() / "Storage");
  (this->*door.load)(input);
  player.Open(kBetweenInputs);
  ThrowOnFault();
}

// Writes the saved game with the input's lines in place of the door's files. With three such files
// and two lines, the third keeps its saved text; surplus lines are dropped.
void FuzzRig::WriteLines(std::string_view input) const {
  const auto lines = Split(input, "\n");
  auto line = lines.begin();
  Files files = saved;
  // Empties the room, so that what it held can't hide or cause a fault. Its path matches no door's
  // files, so it takes up no line.
  files[kRoomFile] = R"({"items":[]})";
  for (auto& [name, text] : files) {
    if (door.Replaces(name) && line != lines.end()) text = *line++;
  }
  WriteFolder(player.DataFolder(), files);
}

void FuzzRig::LoadRoom(std::string_view input) {
  // Feed has just removed the storage, so this room is the only saved file there.
  WriteFolder(player.DataFolder(), {{kRoomFile, std::string(input)}});
  Stay(kRoom);
}

void FuzzRig::LoadCharacters(std::string_view input) {
  WriteLines(input);
  Stay(kRoom);
}

void FuzzRig::LoadSlots(std::string_view input) {
  LoadCharacters(input);
  if (engine::Scenes::Exists("CharacterCreator")) Stay("CharacterCreator");
}

/// Lists the player's rooms, and opens the first as a tap on it would.
void FuzzRig::LoadRoomIndex(std::string_view input) {
  WriteLines(input);
  Stay("ThemeSelectionScene");
  // A damaged list may show no room at all, and then there is nothing to tap.
  if (const Ref<Node> slot = player.Find("OwnRoomSlot")) {
    slot->GetComponentInChildren<engine::Button>()->Click();
    player.Settle();
    player.Back();
    player.Settle();
  }
}

void FuzzRig::LoadFeed(std::string_view input) {
  // Clears what an earlier feed left on disk, which could otherwise stand in for this input.
  fs::remove_all(MoreAppsThumb::LocalMoreAppsPath());
  // Both replies must be in place before the home screen opens and the game asks for them.
  network->Serve(fmt::format("{}/xmlForThumbs/ZorpaLarkwood.xml", kHost), std::string(input));
  network->Serve(fmt::format("{}/a.png", kHost), engine::Image(8, 8, engine::kWhite).ToPng());
  Stay("HomeScreen");
  AwaitNetwork([] { return !PluginManager::Instance()->MoreAppsThumb().moreAppsRoutine; });
}

/// Fetches a friend's room, and goes into it. An input that could be a room is encoded first.
void FuzzRig::LoadReply(std::string_view input) {
  network->Serve(fmt::format("{}/zorpa/get_roomdata.php", kHost),
                 input.starts_with('{') ? CodeShare::ConvertToBinary(input) : std::string(input));
  ScreenManager::SetScreen(ScreenManager::LoadScreen("CodeShare"));
  const auto screen = ScreenManager::CurrentScreen().As<CodeShare>();
  screen->ChooseRoom(kRoomId);
  screen->DownloadBtnClick();
  const Ref<Node> spinner = screen->GetNode()->FindBelow("Spinner");
  // The spinner shows while the download runs, so its hiding marks the end, whether the reply was
  // accepted or refused.
  AwaitNetwork([spinner] { return !spinner->ActiveInHierarchy(); });
  ScreenManager::SetScreen({});
  // The storage was empty before, so the file exists only if the game took the reply for a room
  // and saved it.
  if (fs::exists(player.DataFolder() / kRoomFile)) Stay(kRoom);
}

void FuzzRig::Stay(const std::string& scene) {
  Visit(player, scene);
  player.Wait(kStaySteps);
}

void FuzzRig::AwaitNetwork(const std::function<bool()>& done) {
  constexpr int kPatience = 30'000;
  // The game's steps needn't take real time, but the server's reply does, so each check sleeps
  // first. Without that, the patience could run out before an answer came.
  const auto paced = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
  };
  player.WaitUntil(paced, kPatience);
}

void FuzzRig::ThrowOnFault() {
  for (const std::string& name : decoys.Take()) {
    // The data folder lies in the watched yard, so events that name it are expected. Another name
    // means that a decoy was touched or that something was written beside it.
    if (name != kDataFolder) throw std::runtime_error("touched outside the data folder: " + name);
  }
  const std::vector<std::string> errors = engine::TakeReportedErrors();
  // Only the first error is passed on, as later ones often follow from it.
  if (!errors.empty()) throw std::runtime_error("the engine caught: " + errors.front());
}

}  // namespace zorpa
