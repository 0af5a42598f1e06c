/*
 * Gathers facts from Linux system files, uname, SDL and OpenGL, each read afresh when asked for.
 * Text that can't be found becomes "Unknown".
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/render/gl.h"

namespace engine::Device {
namespace {

constexpr const char* kUnknown = "Unknown";

/// The rest of the first line of `file` that begins with `label`.
std::string LineAfter(const char* file, std::string_view label) {
  // A file that can't be opened gives no lines, so it ends at kUnknown like one without the label.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(label)) return line.substr(label.size());
  }
  return kUnknown;
}

}  // namespace

std::string AppVersion() { return ZORPA_VERSION; }

std::string Model() { return LineAfter("/sys/class/dmi/id/product_name", ""); }

std::string Type() { return "Desktop"; }

std::string OperatingSystem() {
  utsname system;
  return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : kUnknown;
}

std::string Processor() { return LineAfter("/proc/cpuinfo", "model name\t: "); }

int MemoryMegabytes() { return SDL_GetSystemRAM(); }

std::string GraphicsName() {
  gl::Require();
  const GLubyte* name = glGetString(GL_RENDERER);
  // The driver's name may be null, which a std::string can't be built from.
  return name ? reinterpret_cast<const char*>(name) : kUnknown;
}

int GraphicsMemoryMegabytes() {
  constexpr GLenum kDedicatedKilobytes = 0x9047;
  gl::Require();
  GLint kilobytes = 0;
  // Asking for this value without the extension would be a GL error, so the count stays 0. With
  // it, 8388608 kilobytes give 8192.
  if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
    glGetIntegerv(kDedicatedKilobytes, &kilobytes);
  }
  return kilobytes / 1024;
}

// SDL holds the screen saver off by default.
void AllowScreenSleep() { SDL_EnableScreenSaver(); }

}  // namespace engine::Device
