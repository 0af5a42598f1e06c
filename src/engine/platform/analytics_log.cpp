/*
 * Appends events to one JSON Lines file in the data folder and trims it when the next text would
 * take it past the limit. Both public functions go through Append, which turns exceptions into a
 * false result and logs only the first of a run.
 */
#include "engine/platform/analytics_log.h"

#include <fstream>

#include "engine/core/app_static.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace engine::AnalyticsLog {
namespace {

namespace fs = std::filesystem;

AppStatic<bool> hasFailed;

void DropOlderHalf(const fs::path& file) {
  const std::string lines = ReadFile(file).value_or("");
  // Searching from half the limit before the end and cutting after the next line break keeps whole
  // lines: a file of 1,000,000 bytes is searched from byte 475,712.
  const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kMaxBytes / 2));
  DataFolder::Write(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

bool Append(std::string_view text) {
  const fs::path file = DataFolder::Path() / "analytics.jsonl";
  try {
    if (fs::exists(file) && fs::file_size(file) + text.size() > kMaxBytes) DropOlderHalf(file);
    std::ofstream out;
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::app);
    out << text << std::flush;
    return true;
  } catch (const std::exception&) {
    if (!std::exchange(*hasFailed, true)) LogError("Could not write to {}", file.string());
    return false;
  }
}

}  // namespace

// Opening for append creates a missing file, so this takes the same path as a real write.
bool Open() { return Append(""); }

void Record(std::string_view name, std::span<const Json::Member> parameters) {
  std::string members;
  for (const auto& [key, value] : parameters) {
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Json(key).Dump(), value.Dump());
  }
  Append(fmt::format("{{\"name\":{},\"parameters\":{{{}}}}}\n", Json(name).Dump(), members));
}

}  // namespace engine::AnalyticsLog
