#include "engine/render/gl.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::gl {
namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

SDL_Window* Create(bool onDisplay, int width, int height) {
  // The window's loop handles signals itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!onDisplay) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr bits :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_Window* window = SDL_CreateWindow(
      "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window || !SDL_GL_CreateContext(window)) Fail("OpenGL ES 3 is not available");
  return window;
}

/// The file by which libglvnd, which hands each program the EGL of one driver, knows Mesa's.
std::optional<std::filesystem::path> MesaVendorFile() {
  namespace fs = std::filesystem;
  for (const char* folder : {"/etc/glvnd/egl_vendor.d", "/usr/share/glvnd/egl_vendor.d"}) {
    std::error_code absent;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, absent)) {
      std::ifstream in(file.path());
      const std::string text(std::istreambuf_iterator<char>(in), {});
      if (text.find("libEGL_mesa") != text.npos) return file.path();
    }
  }
  return std::nullopt;
}

/// The device is left for the end of the process to close: a driver that is unloaded sooner
/// strands its own memory, which the leak checker would then report in every run.
SDL_Window* Open(bool onDisplay, int width, int height) {
  static SDL_Window* const window = Create(onDisplay, width, height);
  return window;
}

}  // namespace

SDL_Window* OpenOnDisplay(int width, int height) { return Open(true, width, height); }

void Require() { Open(false, 1, 1); }

void UseSoftwareDriver() {
  // By the switches that Mesa and libglvnd document. A graphics card's own EGL would otherwise be
  // asked first, and Mesa would draw with the card, or with any driver that the environment names.
  static bool isSet = false;
  if (std::exchange(isSet, true)) return;
  if (const auto mesa = MesaVendorFile()) {
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", mesa->c_str(), true);
  }
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
  setenv("GALLIUM_DRIVER", "llvmpipe", true);
}

bool IsSoftwareDriver() {
  static const bool isSoftware = [] {
    Require();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
  }();
  return isSoftware;
}

void Clear(Color color) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine::gl
