/*
 * Finds, creates and locks the folder that the game writes to, and works out where the user's
 * pictures go. Open fills the one shared Folder. Path throws until that has happened, and Scratch
 * and Write go through Path, so they need Open first as well.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/core/app_static.h"
#include "engine/core/files.h"

namespace engine::DataFolder {
namespace {

namespace fs = std::filesystem;

struct Folder {
  ~Folder() {
    // Closing the descriptor is what gives up the lock.
    if (lock >= 0) close(lock);
  }

  fs::path path;
  fs::path pictures;
  int lock = -1;
};
AppStatic<Folder> folder;

fs::path Home() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set: choose a folder with --data-dir");
  return home;
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
  const char* set = std::getenv(variable);
  // A relative or empty value is ignored, as the XDG rules ask, and the place below HOME is used.
  return set && *set == '/' ? fs::path(set) : Home() / belowHome;
}

/// Desktops record it, in the user's language, as a line XDG_PICTURES_DIR="$HOME/Bilder".
fs::path UserPictures() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  std::istringstream lines(
      ReadFile(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kKey) || !line.ends_with('"')) continue;
    const std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    // Joining an absolute path replaces the left side: "$HOME/Bilder" ends up below HOME, while
    // "/srv/photos" stays as it is.
    return Home() / (value.starts_with(kHome) ? value.substr(kHome.size()) : value);
  }
  return Home() / "Pictures";
}

[[noreturn]] void FailToWrite(const fs::path& path, const std::string& reason) {
  throw std::runtime_error(
      fmt::format("cannot write to the data folder {}: {}", path.string(), reason));
}

}  // namespace

void Open(const std::optional<fs::path>& chosen) {
  const fs::path path =
      chosen ? fs::absolute(*chosen) : XdgFolder("XDG_DATA_HOME", ".local/share") / "zorpa";
  std::error_code error;
  fs::create_directories(path, error);
  if (error) FailToWrite(path, error.message());
  // The folder is opened only to have something to lock. O_CLOEXEC keeps a program started from
  // this one from inheriting the descriptor and holding the lock on.
  folder->lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder->lock < 0 || access(path.c_str(), W_OK) != 0) FailToWrite(path, std::strerror(errno));
  // LOCK_NB makes a second copy fail at once instead of waiting for the first to quit. Only a lock
  // held elsewhere throws here.
  if (flock(folder->lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another running copy is using the data folder " + path.string());
  }
  folder->path = path;
  folder->pictures = chosen ? path / "Pictures" : UserPictures();
  // Must follow the lock, or it could delete the drafts of another running copy, and the path,
  // which Scratch reads. An error is ignored, so leftover drafts don't stop a launch.
  fs::remove_all(Scratch(), error);
}

const fs::path& Path() {
  if (folder->path.empty()) throw std::logic_error("the data folder is not open");
  return folder->path;
}

const fs::path& Pictures() { return folder->pictures; }

fs::path Scratch() { return Path() / ".zorpa-drafts"; }

void Write(const fs::path& file, std::string_view bytes) {
  ReplaceFile(Path() / file, bytes, Scratch());
}

}  // namespace engine::DataFolder
