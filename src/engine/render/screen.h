#pragma once

#include "engine/core/math.h"

/// The game's screen, in pixels with y up. Its size is fixed at launch; a window of another size
/// shows it scaled.
namespace engine::Screen {

int Width();
int Height();
Vector2 Size();
/// Width over height.
float Aspect();
/// The part that no notch or rounded corner hides: on a desktop, all of it.
Rect SafeArea();

/// For the app, at launch.
void SetSize(int width, int height);

}  // namespace engine::Screen
