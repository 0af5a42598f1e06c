#pragma once

#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/core/color.h"

struct SDL_Window;

/// The graphics device. There is one for the whole process, opened when something is first drawn,
/// so that play which nobody watches never pays for it.
namespace engine::gl {

/// Opens the device on the user's display, and gives its window, still hidden. Throws when there
/// is no display or no OpenGL ES 3.
SDL_Window* OpenOnDisplay(int width, int height);
/// Opens it without a display, unless it is open.
void Require();

/// Has the device, once opened, be Mesa's llvmpipe, which draws on the processor, whatever the
/// machine has: so that tests and scripted play draw the same pixels, and keep their memory in the
/// same places, on every machine. Call it before the device is opened; the game never does, and
/// keeps the best driver there is.
void UseSoftwareDriver();
/// Whether the device is llvmpipe. Opens it.
bool IsSoftwareDriver();

/// Fills the bound framebuffer.
void Clear(Color color);

/// Counts the pictures drawn for the screen.
inline std::uint64_t screenDraws = 0;

}  // namespace engine::gl
