#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"

namespace zorpa {

/// One read that also looks among the shipped files: `co_await read->Read()`, then take `data`.
class ReadOperation : public std::enable_shared_from_this<ReadOperation> {
 public:
  ReadOperation(std::string file, std::string defaultData);

  engine::Routine Read();
  std::shared_ptr<ReadOperation> Start(Ref<engine::Component> host);
  /// Called at once when the read has already ended.
  std::shared_ptr<ReadOperation> OnComplete(std::function<void(const std::string&)> action);

  std::string file;
  std::string data;  ///< The caller's default until a read succeeds.
  bool isComplete = false;

 private:
  std::function<void(const std::string&)> _action;
};

/// The game's files. Writes go to the player's data folder, and a saved file shadows a shipped one.
///
/// Names are relative and use "/". As they often come from saved or downloaded data, one that leads
/// out of the store is refused: a write throws, all else logs it and finds nothing.
namespace StorageManager {

/// The writable root and the shipped one. Both end in "/".
std::string ExternalLocation();
std::string InternalLocation();
/// Moves the writable root for the rest of the run.
void Init(std::string storageLocation);
/// Makes the folders up to the last "/".
void TouchPath(std::string_view storageLocation);

/// Replaces the file whole, with text or bytes. Throws when it can't, leaving the old file.
void Write(std::string_view file, std::string_view data);
/// `Write` for a caller that can only log the failure. False when it failed.
bool TryWrite(std::string_view file, std::string_view data);

/// The saved file, else the built-in text of that name. Never the shipped file.
std::optional<std::string> ReadNow(std::string_view file);
std::string ReadNow(std::string_view file, std::string_view defaultData);
/// The saved file only.
std::optional<std::string> ReadBytesNow(std::string_view file);
std::shared_ptr<ReadOperation> Read(std::string file, std::string defaultData = {});

/// The saved, built-in or shipped file, parsed; null when there is none. A saved file that is
/// corrupt, or whose top level fails `isExpected`, is set aside first.
Json ReadJson(std::string_view file, bool (Json::*isExpected)() const = &Json::IsObject);
/// Moves a saved file that makes no sense to "Corrupt/" beside the store, where the next save won't
/// overwrite it, and logs one line.
void SetAside(std::string_view file);

/// These two also take a full path inside the store.
bool IsFileExist(std::string_view path);
bool Delete(std::string_view filePath);
/// The names, folder included, of the saved files directly inside `folder`, sorted.
std::vector<std::string> ListFiles(std::string_view folder);

/// Deletes the files directly inside the writable root.
void EraseEverything();
/// Deletes the files at any depth under `path`, and keeps the folders.
void EraseEverything(std::string_view path);
/// Fewer than two files lie directly inside the writable root.
bool IsStorageEmpty();
/// A free name, numbered by a counter that survives launches.
std::string GetNewFileName(std::string_view prepend, std::string_view append);

}  // namespace StorageManager

}  // namespace zorpa
