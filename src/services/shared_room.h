#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/vocabulary.h"

namespace zorpa {

/// Whether text from outside may take the place of a room file: a JSON object whose things are
/// records, and in which no name leads out of the store.
bool IsAcceptableRoom(std::string_view text);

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
