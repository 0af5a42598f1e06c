#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/color.h"
#include "support/process.h"

namespace zorpa {

/// An X server whose screen can be read, for programs that open a real window.
class VirtualDisplay {
 public:
  /// Keeps its screen in a file in `folder`.
  VirtualDisplay(int width, int height, const std::filesystem::path& folder);

  /// `command`, made to run on this display.
  std::string Command(const std::string& command) const;
  /// From the top left. Black where there is no window.
  engine::Color Pixel(int x, int y) const;

 private:
  Process server;
  int number;
  std::filesystem::path screenFile;
};

/// Waits in real time; false when `condition` still fails after a minute.
bool Eventually(const std::function<bool()>& condition);

}  // namespace zorpa
