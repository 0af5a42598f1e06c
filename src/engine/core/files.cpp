/*
 * Reads whole files within a size limit and replaces files by way of a temporary one. Both forms
 * of replacing end in the descriptor version, which writes, syncs and renames in that order, and a
 * failed step throws with the system's error.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/core/guard.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailToWrite(const fs::path& file) {
  throw std::system_error(errno, std::generic_category(), "can't write " + file.string());
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may take only part of the bytes, so the rest goes round again, as does an
    // interrupted call.
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Makes a rename outlast a power cut. The file is whole either way, so a failure is no error.
void SyncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, std::size_t maxSize) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > maxSize) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // A file that shrank since it was measured fails here instead of returning padded bytes.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes, const fs::path& scratchFolder) {
  ReplaceFile(
      file, [bytes](int descriptor) { return WriteAll(descriptor, bytes); }, scratchFolder);
}

void ReplaceFile(const fs::path& file, const std::function<bool(int)>& write,
                 const fs::path& scratchFolder) {
  fs::create_directories(file.parent_path());
  fs::create_directories(scratchFolder);

  std::string temporary = scratchFolder / ".writing-XXXXXX";
  // Fills in the X's in place, so `temporary` holds the real name from here on.
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) FailToWrite(file);
  bool renamed = false;
  // Runs before `renamed` and `temporary` are destroyed, as it is declared after them.
  const ScopeExit cleanUp([&] {
    ::close(descriptor);
    if (!renamed) ::unlink(temporary.c_str());
  });

  // The sync must precede the rename, or a power cut could leave the new name on unwritten
  // content.
  renamed = write(descriptor) && ::fsync(descriptor) == 0 &&
            ::rename(temporary.c_str(), file.c_str()) == 0;
  // The exception copies errno before the clean-up closes the descriptor, which could change it.
  if (!renamed) FailToWrite(file);
  SyncFolder(file.parent_path());
}

}  // namespace engine
