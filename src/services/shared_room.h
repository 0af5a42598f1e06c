#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/vocabulary.h"

namespace zorpa {

/// The most things that a shared room may hold, counted at any depth: five times the fullest room
/// that comes with the game. Each costs a frame or more to build, on every visit.
inline constexpr int kMostSharedThings = 500;
/// What a board to paint on or a camera of a thing's own, as a mirror's, counts for among them: a
/// board keeps pictures of its own, and a camera may draw the room again into one.
inline constexpr int kCostlyThingWeight = 10;
/// What a character counts for: it keeps its many parts and animates them in every frame. A room
/// that the game saves holds none, as characters are kept apart.
inline constexpr int kCharacterWeight = 25;
/// Farther from the origin than this, on any axis, lies nothing of any room: the widest is 61.44
/// units wide, the highest two storeys of 11.52, a thing is dragged at z -45 and the camera stands
/// at -50.
inline constexpr float kFarthestSharedPlace = 1000;

/// Whether a room from outside may take the place of a room file: a JSON object whose things are
/// records, and in which no name leads out of the store.
bool IsAcceptableRoom(const Json& room);
/// Every entity record in a room, with those nested in the records of what holds them, each as
/// one thing or, for what the game has of a costly kind, as `kCostlyThingWeight` or
/// `kCharacterWeight`.
int WeighThings(const Json& room);
/// Whether a room from outside would bring back anything at all: a thing of this game's, at any
/// depth, or a paper of its, a plain colour being the white paper that it tints. Every room that
/// the game saves holds the papers of its walls and floors, so no room that a player shares fails,
/// however bare.
bool HoldsAnythingKnown(const Json& room);
/// Whether every position in a room from outside lies within `kFarthestSharedPlace`.
bool LiesWithinReach(const Json& room);

namespace AlphaNumericCodeGenerator {
/// Six or seven capitals and digits, from the clock and chance.
std::string GenerateId();
}  // namespace AlphaNumericCodeGenerator

/// Sends a room to the makers, under an id for this installation.
class JsonUploader {
 public:
  JsonUploader();

  /// Makes and stores the id on first use.
  JsonUploader& SetUserID();
  JsonUploader& SetSceneID(std::string id);
  JsonUploader& SetSceneData(std::string data);

  /// `onUploadComplete` is told whether the room arrived; without a network it is not called. The
  /// routine does not need the uploader to live on.
  engine::Routine Upload(std::function<void(bool)> onUploadComplete) const;

 private:
  std::string userID;
  std::string sceneID;
  std::string sceneData;
  std::string appName;
};

}  // namespace zorpa
