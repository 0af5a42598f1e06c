/*
 * Starts Xvfb as a child process, points other programs at it through their environment, and reads
 * single pixels from the file in which it keeps its screen. The server lives as long as the
 * object, since the Process member ends it. Eventually is there to wait for what such programs do
 * in their own time.
 */
#include "support/virtual_display.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace zorpa {

// With -displayfd 1 the server picks a free display and prints its number once it is ready, so
// ReadLine also waits for the start. The members are set in the order of their declaration, which
// puts the server before the number. Its errors are discarded because Process would mix them into
// that line.
VirtualDisplay::VirtualDisplay(int width, int height, const std::filesystem::path& folder)
    : server(fmt::format(
          "Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 {}x{}x24 -fbdir {} 2>/dev/null",
          width, height, folder.string())),
      number(std::stoi(server.ReadLine())),
      screenFile(folder / "Xvfb_screen0") {}

std::string VirtualDisplay::Command(const std::string& command) const {
  return fmt::format("DISPLAY=:{} SDL_VIDEODRIVER=x11 {}", number, command);
}

// The file is a header of big-endian words, a palette, then pixels as blue, green, red and padding.
engine::Color VirtualDisplay::Pixel(int x, int y) const {
  // These are positions of words in the header, except for the last, which is the size in bytes of
  // a palette entry.
  constexpr int kHeaderSize = 0, kBytesPerLine = 12, kPaletteSize = 19, kPaletteEntryBytes = 12;
  constexpr int kWordBytes = 4;
  std::ifstream file(screenFile, std::ios::binary);
  const auto field = [&](int index) {
    std::uint32_t value = 0;
    file.seekg(index * kWordBytes).read(reinterpret_cast<char*>(&value), kWordBytes);
    return ntohl(value);
  };
  const std::size_t pixels = field(kHeaderSize) + field(kPaletteSize) * kPaletteEntryBytes;
  // With 400 bytes per line, the pixel at x 2, y 1 starts 408 bytes after the first. The calls to
  // field move the file position too, but they are done before this seek.
  file.seekg(pixels + y * field(kBytesPerLine) + x * kWordBytes);
  const auto channel = [&] { return float(file.get()) / 255; };
  // Each call reads the next byte, so the order here must be that of the file.
  const float blue = channel(), green = channel(), red = channel();
  return {red, green, blue, 1};
}

bool Eventually(const std::function<bool()>& condition) {
  // The steady clock is not disturbed when the system time is set. The condition is tested before
  // the deadline, so it gets at least one try.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace zorpa
