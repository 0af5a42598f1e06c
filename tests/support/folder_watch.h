#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorpa {

/// Hears what any process does to the files directly in some folders.
class FolderWatch {
 public:
  FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch();

  /// `events` is a mask of inotify's.
  void Add(const std::filesystem::path& folder, std::uint32_t events);
  /// The name of the file of each event since the last call. Waits that long for a first one.
  std::vector<std::string> Take(std::chrono::milliseconds patience = {});

 private:
  int descriptor;
};

}  // namespace zorpa
