#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Camera;

/// Draws the world as `camera` shows it on the screen, onto the pixels `viewport` of the bound
/// framebuffer: `target`'s, or the window's when it is null.
///
/// What has looked the same for a while, such as walls, floors and still furniture, is kept in a
/// picture of the viewport's size, the backdrop, which is drawn again only once it would look
/// different: when one of those renderers changes in any way, comes or goes, or when the camera,
/// the viewport or the light does. The rest is drawn over it in every picture. A still renderer
/// goes into the backdrop only if nothing drawn over it comes before it in the order and covers
/// any of its pixels, so that the screen looks just as if all were drawn in order.
void DrawWorldOnScreen(DrawList& list, const Texture* target, const Rect& viewport,
                       const Camera& camera);

}  // namespace engine
