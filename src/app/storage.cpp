/*
 * Maps relative names to files under a writable root and a shipped one, and reads, writes, lists
 * and deletes them there. Locate turns a name into a path or refuses it, and SavedPath does so for
 * the writable root and logs the refusal. Reads prefer the saved file, and which fallbacks follow
 * depends on the call. The writable root is shared state that Init changes, so a path worked out
 * before Init may point to the old place.
 */
#include "app/storage.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/scene/assets.h"

namespace zorpa {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResourcesLocation = "Storage/";
constexpr std::string_view kCorruptFolder = "Corrupt";
constexpr std::string_view kCounterKey = "lastGeneratedIndex";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

engine::AppStatic<std::string> movedRoot;

bool IsWithin(const fs::path& path, const fs::path& root) {
  // The first part of the relative path decides: "/s/a" against "/s" gives "a", while "/x/a" gives
  // "../x/a". Comparing a whole part keeps a file named "..a" legal. The root itself gives "." and
  // counts as within.
  const fs::path relative = path.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

/// Where `name` lies under `root`; nothing when it leads out, by its spelling or through a link.
std::optional<fs::path> Locate(const fs::path& root, std::string_view name) {
  // System calls end a path at the first NUL, so the file opened would differ from the name
  // checked.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  // Joining an absolute name drops the root, which is why a full path inside the store still
  // passes the check below.
  fs::path path = (root / name).lexically_normal();
  if (!IsWithin(path, root.lexically_normal())) return std::nullopt;
  std::error_code error;
  // Spelling can't reveal links, so both paths are resolved and compared again. The weak form
  // accepts a file that doesn't exist yet, which a first save needs.
  const fs::path realRoot = fs::weakly_canonical(root, error);
  const fs::path realPath = fs::weakly_canonical(path, error);
  if (error || !IsWithin(realPath, realRoot)) return std::nullopt;
  return path;
}

std::string Refusal(std::string_view name) {
  return fmt::format("Refused the name {}: it leads out of the store", Json(name).Dump());
}

std::optional<fs::path> SavedPath(std::string_view name) {
  auto path = Locate(StorageManager::ExternalLocation(), name);
  if (!path) engine::LogError("{}", Refusal(name));
  return path;
}

bool IsFile(const std::optional<fs::path>& path) {
  std::error_code ignored;
  return path && fs::is_regular_file(*path, ignored);
}

// A missing file and an unreadable one both give nothing, but only the unreadable one is logged.
std::optional<std::string> BytesAt(const std::optional<fs::path>& path) {
  if (!IsFile(path)) return std::nullopt;
  auto bytes = engine::ReadFile(*path);
  if (!bytes) engine::LogError("Could not read {}", path->string());
  return bytes;
}

std::optional<std::string> TextAt(const std::optional<fs::path>& path) {
  auto text = BytesAt(path);
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

std::optional<std::string> BuiltInText(std::string_view file) {
  const std::string name = fmt::format("{}{}", kResourcesLocation, file);
  // Built-in assets go by name without extension: "a.json" is loaded as "Storage/a". Without a
  // dot, rfind gives npos and substr keeps the whole name.
  const auto asset = engine::LoadAsset<engine::TextAsset>(name.substr(0, name.rfind('.')));
  return asset ? std::optional(asset->Text()) : std::nullopt;
}

/// The saved file, else the shipped one.
std::optional<fs::path> GetFullPath(std::string_view file) {
  using namespace StorageManager;
  for (const std::string& root : {ExternalLocation(), InternalLocation()}) {
    if (auto path = Locate(root, file); IsFile(path)) return path;
  }
  engine::Log("{}{} Doesn't exist", InternalLocation(), file);
  return std::nullopt;
}

std::optional<std::string> ShippedText(std::string_view file) {
  if (auto text = BuiltInText(file)) return text;
  return TextAt(Locate(StorageManager::InternalLocation(), file));
}

/// Links count as files, and are never followed.
template <class Walk>
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code missing;
  // With the error code, a folder that can't be opened gives an empty list instead of throwing.
  for (const fs::directory_entry& entry : Walk(folder, missing)) {
    if (!fs::is_directory(entry.symlink_status())) files.push_back(entry.path());
  }
  return files;
}

// Takes a finished list, so that nothing is deleted while a folder is still being walked.
void RemoveAll(const std::vector<fs::path>& files) {
  for (const fs::path& file : files) fs::remove(file);
}

// The pointer is held by value in the coroutine's frame, so the operation outlives a caller that
// drops it.
engine::Routine KeepAliveAndRead(std::shared_ptr<ReadOperation> operation) {
  co_await operation->Read();
}

}  // namespace

ReadOperation::ReadOperation(std::string file, std::string defaultData)
    : file(std::move(file)), data(std::move(defaultData)) {}

engine::Routine ReadOperation::Read() {
  // A refused name still completes, with the default data, so a waiting caller is always answered.
  if (SavedPath(file)) {
    std::optional<std::string> text = StorageManager::ReadNow(file);
    if (!text) text = TextAt(GetFullPath(file));
    if (text) data = std::move(*text);
  }
  isComplete = true;
  if (_action) _action(data);
  co_return;
}

std::shared_ptr<ReadOperation> ReadOperation::Start(Ref<engine::Component> host) {
  host->Start(KeepAliveAndRead(shared_from_this()));
  return shared_from_this();
}

std::shared_ptr<ReadOperation> ReadOperation::OnComplete(
    std::function<void(const std::string&)> action) {
  // A later action replaces an earlier one; there is no list of them.
  _action = std::move(action);
  if (isComplete && _action) _action(data);
  return shared_from_this();
}

namespace StorageManager {

std::string ExternalLocation() {
  return movedRoot->empty() ? engine::DataFolder::Path().string() + "/Storage/" : *movedRoot;
}

std::string InternalLocation() {
  return fs::absolute(engine::Assets::PackFolder()).string() + "/Storage/";
}

void Init(std::string storageLocation) {
  if (!storageLocation.ends_with('/')) storageLocation += '/';
  *movedRoot = (engine::DataFolder::Path() / storageLocation).string();
  // The root must be set first, as TouchPath checks against it. It creates only the parent of what
  // it is given, so without the "/" added above the last folder would not be made.
  TouchPath(*movedRoot);
}

void TouchPath(std::string_view storageLocation) {
  if (const auto path = SavedPath(storageLocation)) fs::create_directories(path->parent_path());
}

void Write(std::string_view file, std::string_view data) {
  // Locate is used rather than SavedPath because the exception carries the refusal, which TryWrite
  // would otherwise log a second time.
  const auto path = Locate(ExternalLocation(), file);
  if (!path)
    throw std::system_error(std::make_error_code(std::errc::permission_denied), Refusal(file));
  engine::DataFolder::Write(*path, data);
}

bool TryWrite(std::string_view file, std::string_view data) {
  try {
    Write(file, data);
    return true;
  } catch (const std::system_error& error) {
    engine::LogException(error);
    return false;
  }
}

std::optional<std::string> ReadNow(std::string_view file) {
  const auto saved = SavedPath(file);
  if (!saved) return std::nullopt;
  // The built-in text stands in only for a missing file, not for one that exists but can't be
  // read.
  return IsFile(saved) ? TextAt(saved) : BuiltInText(file);
}

std::string ReadNow(std::string_view file, std::string_view defaultData) {
  return ReadNow(file).value_or(std::string(defaultData));
}

std::optional<std::string> ReadBytesNow(std::string_view file) { return BytesAt(SavedPath(file)); }

std::shared_ptr<ReadOperation> Read(std::string file, std::string defaultData) {
  return std::make_shared<ReadOperation>(std::move(file), std::move(defaultData));
}

Json ReadJson(std::string_view file, bool (Json::*isExpected)() const) {
  const auto parse = [isExpected](const std::optional<std::string>& text) {
    Json json = Json::Parse(text.value_or("")).value_or(Json());
    return (json.*isExpected)() ? json : Json();
  };
  const auto saved = SavedPath(file);
  if (!saved) return {};
  if (IsFile(saved)) {
    // With the default check, a saved "[1]" parses but is no object, so it becomes null, is moved
    // away, and the shipped text is used.
    if (Json json = parse(TextAt(saved)); !json.IsNull()) return json;
    SetAside(file);
  }
  return parse(ShippedText(file));
}

void SetAside(std::string_view file) {
  const auto saved = SavedPath(file);
  if (!IsFile(saved)) return;
  // The path below the root is kept: "a/b.json" lands in "Corrupt/a/b.json". The rename replaces a
  // file set aside there earlier.
  const fs::path kept = engine::DataFolder::Path() / kCorruptFolder /
                        saved->lexically_relative(fs::path(ExternalLocation()).lexically_normal());
  std::error_code error;
  fs::create_directories(kept.parent_path(), error);
  if (!error) fs::rename(*saved, kept, error);
  engine::LogError("{} is corrupt: {}", file,
                   error ? "it could not be set aside" : "set aside as " + kept.string());
}

bool IsFileExist(std::string_view path) {
  return IsFile(Locate(InternalLocation(), path)) || IsFile(SavedPath(path));
}

bool Delete(std::string_view filePath) {
  const auto saved = SavedPath(filePath);
  return IsFile(saved) && fs::remove(*saved);
}

std::vector<std::string> ListFiles(std::string_view folder) {
  std::vector<std::string> names;
  const auto path = SavedPath(folder);
  if (!path) return names;
  for (const fs::path& file : FilesIn<fs::directory_iterator>(*path)) {
    names.push_back((folder / file.filename()).string());
  }
  // Directory iteration has no defined order, so sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

void EraseEverything() { RemoveAll(FilesIn<fs::directory_iterator>(ExternalLocation())); }

void EraseEverything(std::string_view path) {
  if (const auto folder = SavedPath(path)) {
    RemoveAll(FilesIn<fs::recursive_directory_iterator>(*folder));
  }
}

bool IsStorageEmpty() { return FilesIn<fs::directory_iterator>(ExternalLocation()).size() < 2; }

std::string GetNewFileName(std::string_view prepend, std::string_view append) {
  std::string name;
  do {
    // The counter is stored before the name is tested, so taken numbers are skipped for good. From
    // 4, with "pic5.png" present, it returns "pic6.png" and stays at 6.
    const int index = engine::Preferences::GetInt(kCounterKey) + 1;
    engine::Preferences::SetInt(kCounterKey, index);
    name = fmt::format("{}{}{}", prepend, index, append);
  } while (IsFileExist(name));
  return name;
}

}  // namespace StorageManager

}  // namespace zorpa
