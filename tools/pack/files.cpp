/*
 * Reads sources and fills the output folder while touching as little of it as possible. Output
 * notes the path of whatever is written or copied, even when the file on disk is already right,
 * and RemoveStale deletes the files it has no note of. It must therefore run last, after the whole
 * output has been claimed.
 */
#include "pack/files.h"

#include <glib.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace pack {

// Binary mode keeps the bytes as they are, which the comparison in Output::Write relies on.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

Json ReadJson(const fs::path& file) {
  // A stack with one set of keys for each object still open, so {"A": {"A": 1}} is fine and {"A":
  // 1, "A": 2} is refused.
  std::vector<std::set<std::string>> keys;
  auto refuseRepeats = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key && !keys.back().insert(parsed).second) {
      throw ContentError("the key " + parsed.dump() + " is given twice");
    }
    return true;
  };
  return Json::parse(ReadFile(file), refuseRepeats, true, true);
}

std::string Hash(std::string_view bytes) {
  std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.data(), bytes.size()), g_free);
  return digest.get();
}

// Normalises the path because RemoveStale compares normalised paths.
fs::path Output::Claim(const fs::path& name) {
  fs::path file = (folder / name).lexically_normal();
  fs::create_directories(file.parent_path());
  written.insert(file);
  return file;
}

void Output::Write(const fs::path& name, std::string_view bytes) {
  fs::path file = Claim(name);
  if (fs::exists(file) && ReadFile(file) == bytes) return;
  std::ofstream out(file, std::ios::binary);
  // Flushing here brings out a failed write while it can still be reported.
  if (!out.write(bytes.data(), bytes.size()).flush()) {
    throw ContentError("cannot write " + file.string());
  }
}

void Output::Copy(const fs::path& name, const fs::path& source) {
  fs::path file = Claim(name);
  auto stamp = fs::last_write_time(source);
  // Equal times stand for equal contents, so a source with an older time is copied too.
  if (fs::exists(file) && fs::last_write_time(file) == stamp) return;
  fs::copy_file(source, file, fs::copy_options::overwrite_existing);
  // Copying gives the file a new time; without this line the next run would copy it again.
  fs::last_write_time(file, stamp);
}

void Output::RemoveStale() const {
  // Gathers first and deletes afterwards, so the folder does not change under the iterator.
  // Emptied folders remain.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !written.contains(entry.path().lexically_normal())) {
      stale.push_back(entry.path());
    }
  }
  for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace pack
