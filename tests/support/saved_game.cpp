/*
 * Copies whole folder trees between disk and a map from relative path to bytes, so that a test can
 * compare or restore them as values.
 */
#include "support/saved_game.h"

#include <fstream>

#include "engine/core/files.h"

namespace zorpa {

namespace fs = std::filesystem;

Files ReadFolder(const fs::path& folder) {
  Files files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Only regular files get an entry, so an empty folder leaves no trace in the map.
    files[entry.path().lexically_relative(folder)] = engine::ReadFile(entry.path()).value();
  }
  return files;
}

void WriteFolder(const fs::path& folder, const Files& files) {
  for (const auto& [name, bytes] : files) {
    // Opening a stream does not create missing folders, so those in a name such as "a/b.json" are
    // made first.
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
}

Files SavedGame() { return ReadFolder(ZORPA_TESTS "/saved_game"); }

}  // namespace zorpa
