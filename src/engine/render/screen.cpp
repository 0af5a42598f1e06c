/*
 * Keeps the one screen size, 1280 by 720 until `SetSize` replaces it, and derives the other
 * measures from it at each call.
 */
#include "engine/render/screen.h"

#include "engine/core/app_static.h"

namespace engine::Screen {
namespace {

struct Pixels {
  int width = 1280;
  int height = 720;
};
AppStatic<Pixels> pixels;

}  // namespace

int Width() { return pixels->width; }
int Height() { return pixels->height; }
Vector2 Size() { return {Width(), Height()}; }
// Divides floats, as the integers 1280 / 720 would give 1.
float Aspect() { return Size().x / Size().y; }
Rect SafeArea() { return {{0, 0}, Size()}; }
void SetSize(int width, int height) { *pixels = {width, height}; }

}  // namespace engine::Screen
