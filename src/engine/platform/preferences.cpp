/*
 * Keeps all preferences as one JSON object in memory, filled from a file in the data folder when
 * the store is made. Reads touch memory alone. A setter or Remove that changes something rewrites
 * the whole file before it returns.
 */
#include "engine/platform/preferences.h"

#include "engine/core/app_static.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace engine::Preferences {
namespace {

constexpr const char* kFile = "preferences.json";
constexpr std::size_t kMaxSize = std::size_t{1} << 20;

Json Load() {
  const std::filesystem::path file = DataFolder::Path() / kFile;
  std::error_code ignored;
  // A first launch has no file, which deserves no warning.
  if (!std::filesystem::exists(file, ignored)) return Json::Object();
  const std::optional<Json> parsed = Json::Parse(ReadFile(file, kMaxSize).value_or(""));
  // JSON that parses but is no object, such as a list, is refused too, since entries are found by
  // key.
  if (parsed && parsed->IsObject()) return *parsed;
  LogWarning("{} cannot be read; starting from the defaults", file.string());
  return Json::Object();
}

/// Each entry names its type: {"Global_volume": {"float": 1}}.
struct Store {
  Json entries = Load();
};
AppStatic<Store> store;

void Save() {
  try {
    DataFolder::Write(kFile, store->entries.Dump());
  } catch (const std::system_error& error) {
    // The new value stays in memory after a failed write, and the next change tries to write
    // everything again.
    LogException(error);
  }
}

void Set(std::string_view key, const char* type, Json value) {
  // The whole entry is replaced, so a key set as int and then as float loses its int, and GetInt
  // gives the fallback.
  Json entry = Json::Object({{type, std::move(value)}});
  // Setting the same value with the same type again costs no write.
  if (store->entries[key] == entry) return;
  store->entries.Set(key, std::move(entry));
  Save();
}

}  // namespace

bool Has(std::string_view key) { return store->entries.Has(key); }

int GetInt(std::string_view key, int fallback) {
  return store->entries[key]["int"].AsInt(fallback);
}

float GetFloat(std::string_view key, float fallback) {
  return store->entries[key]["float"].AsFloat(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
  return store->entries[key]["string"].AsString(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, "int", value); }

void SetFloat(std::string_view key, float value) { Set(key, "float", value); }

void SetString(std::string_view key, std::string_view value) { Set(key, "string", value); }

void Remove(std::string_view key) {
  if (store->entries.Remove(key)) Save();
}

}  // namespace engine::Preferences
