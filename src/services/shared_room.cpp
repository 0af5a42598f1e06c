/*
 * Judges rooms that come from outside and sends the player's own rooms out. The checks are
 * separate walks over the same Json, each with one question: shape and paths, weight, known
 * content, positions. They change nothing and do not call one another, so a caller has to ask each
 * one it relies on. JsonUploader gathers its fields through chained setters, and Upload posts
 * whatever they hold at that moment.
 */
#include "services/shared_room.h"

#include <algorithm>
#include <cmath>

#include "app/asset_loader.h"
#include "characters/character_base.h"
#include "common/text.h"
#include "engine/core/random.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "entities/object.h"
#include "palettes/build/build_catalogue.h"
#include "props/studio/drawing_board.h"
#include "services/addresses.h"
#include "services/player_info.h"

namespace zorpa {
namespace {

constexpr std::string_view kUploadPath = "zorpa/zorpa_upload.php";
constexpr std::string_view kUserKey = "USERID";

// Refuses a whole ".." component wherever it stands: "a/../b" is refused although it would resolve
// inside, while "a..b" passes.
bool LeadsOut(std::string_view name) {
  return name.starts_with('/') || std::ranges::count(Split(name, "/"), "..") > 0;
}

// Looks at string values at any depth, whatever member they stand under; the member names
// themselves are not checked.
bool HasStrayPath(const Json& value) {
  return LeadsOut(value.AsString()) || std::ranges::any_of(value.Items(), HasStrayPath) ||
         std::ranges::any_of(value.Members(), HasStrayPath, &Json::Member::value);
}

// A creation of the player's is not looked for: a shared room comes from another device, and what
// the sender made is not on this one.
bool NamesShippedThing(const Json& value) {
  const Json& guid = value["guid"];
  return (guid.IsString() && AssetLoader::LoadShipped<IObject>(guid.AsString())) ||
         std::ranges::any_of(value.Items(), NamesShippedThing) ||
         std::ranges::any_of(value.Members(), NamesShippedThing, &Json::Member::value);
}

// As loading reads it: an empty GUID, which a plain colour saves, is the white paper that it tints.
bool NamesShippedPaper(const Json::Member& surface) {
  const std::string guid = surface.value["spriteGuid"].AsString();
  return surface.value.IsObject() &&
         AssetLoader::LoadShipped<engine::Sprite>(
             guid.empty() ? SceneCreatorPaletteData::whiteSpriteGuid : guid);
}

// Only what the game has can be of a costly kind: anything else is skipped as the room loads.
int WeightOf(const Json& guid) {
  const Ref<IObject> thing =
      guid.IsString() ? AssetLoader::LoadShipped<IObject>(guid.AsString()) : nullptr;
  if (!thing) return 1;
  // A character returns here, before its boards and cameras are looked at, so it weighs a flat 25.
  if (thing.As<CharacterBase>()) return kCharacterWeight;
  const auto costly = thing->GetComponentsInChildren<Paintable>(engine::Search::All).size() +
                      thing->GetComponentsInChildren<engine::Camera>(engine::Search::All).size();
  // The costly parts replace the plain weight of 1 instead of adding to it: a thing with one board
  // and one camera weighs 2 * 10 = 20.
  return costly == 0 ? 1 : static_cast<int>(costly) * kCostlyThingWeight;
}

// The limit itself still counts as near. A NaN fails, since every comparison with it is false.
bool IsNear(float coordinate) { return std::abs(coordinate) <= kFarthestSharedPlace; }

bool IsRecord(const Json& item) {
  return item["guid"].IsString() && (item["pos"].IsNull() || item["pos"].ToVector3());
}

// The parameters are taken by value because a coroutine keeps those copies in its frame;
// references could dangle once it suspends at the request.
engine::Routine PostUpload(engine::HttpForm form, std::function<void(bool)> onUploadComplete) {
  if (!engine::Network::IsReachable()) co_return;
  const auto request = engine::HttpRequest::Post(AddressOf(Address::WebHost, kUploadPath), form);
  co_await request.Done();
  if (onUploadComplete) onUploadComplete(request.Succeeded());
  engine::Log("{}", request.Succeeded() ? "Form upload complete!" : request.Error());
}

}  // namespace

// A room without `items` passes. Just the direct entries of `items` have to be records, whereas
// the path check covers the whole document.
bool IsAcceptableRoom(const Json& room) {
  const Json& items = room["items"];
  return room.IsObject() && (items.IsArray() || !room.Has("items")) &&
         std::ranges::all_of(items.Items(), IsRecord) && !HasStrayPath(room);
}

// Any object with a `guid` counts, the root included, and its children are added on top: a plain
// thing holding one with a single board comes to 1 + 10 = 11.
int WeighThings(const Json& room) {
  int things = room.Has("guid") ? WeightOf(room["guid"]) : 0;
  for (const Json& item : room.Items()) things += WeighThings(item);
  for (const Json::Member& member : room.Members()) things += WeighThings(member.value);
  return things;
}

bool HoldsAnythingKnown(const Json& room) {
  return NamesShippedThing(room["items"]) || NamesShippedThing(room["SceneItems"]) ||
         std::ranges::any_of(room["SkinnedBG"].Members(), NamesShippedPaper);
}

// A `pos` that is missing or cannot be read as a vector passes here; for the direct entries of
// `items`, IsRecord is what refuses an unreadable one.
bool LiesWithinReach(const Json& room) {
  const std::optional<Vector3> place = room["pos"].ToVector3();
  return (!place || (IsNear(place->x) && IsNear(place->y) && IsNear(place->z))) &&
         std::ranges::all_of(room.Items(), LiesWithinReach) &&
         std::ranges::all_of(room.Members(), LiesWithinReach, &Json::Member::value);
}

// Writes the number in base 36, lowest digit first: 1000 gives 1000 % 36 = 28, then 27, so "3E".
// The seventh character comes at 36^6 = 2,176,782,336 tenths, about 6.9 years after the origin.
std::string AlphaNumericCodeGenerator::GenerateId() {
  constexpr std::string_view kAlphabet = "K7QZ2MXB9FDW4HTA6RNC1YJV8GPE3LSU5O0I";
  constexpr std::int64_t CharacterLength = kAlphabet.size();
  static_assert(CharacterLength == 36);
  using Tenths = std::chrono::duration<std::int64_t, std::deci>;
  /// Counting from September 2022 keeps the codes short.
  constexpr Tenths kOrigin{16'626'215'450};
  // In tenths of a second this is some 28 hours, so two devices that ask at the same moment will
  // rarely get the same code.
  constexpr int kSpread = 1'000'000;

  const Tenths now = std::chrono::round<Tenths>(engine::Time::WallTime().time_since_epoch());
  std::string code;
  for (auto n = (now - kOrigin).count() + engine::Random::Range(0, kSpread); n > 0;
       n /= CharacterLength) {
    code += kAlphabet[n % CharacterLength];
  }
  return code;
}

JsonUploader::JsonUploader() : appName(fmt::format("{}_Android", kProductName)) {}

JsonUploader& JsonUploader::SetUserID() {
  userID = engine::Preferences::GetString(kUserKey);
  if (userID.empty()) {
    userID = AlphaNumericCodeGenerator::GenerateId();
    engine::Preferences::SetString(kUserKey, userID);
  }
  return *this;
}

JsonUploader& JsonUploader::SetSceneID(std::string id) {
  sceneID = std::move(id);
  return *this;
}

JsonUploader& JsonUploader::SetSceneData(std::string data) {
  sceneData = std::move(data);
  return *this;
}

engine::Routine JsonUploader::Upload(std::function<void(bool)> onUploadComplete) const {
  std::string roomId = sceneID;
  // The id doubles as a store path, so "custom_rooms/mine" is sent as "custom_rooms_mine".
  std::ranges::replace(roomId, '/', '_');
  return PostUpload(
      {{"userId", userID}, {"appname", appName}, {"roomId", roomId}, {"roomData", sceneData}},
      std::move(onUploadComplete));
}

}  // namespace zorpa
