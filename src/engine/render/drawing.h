#pragma once

#include "engine/core/math.h"

namespace engine {

class Camera;
class Node;
class Material;
class Recording;
class RenderTarget;
class Texture;

/// Replaces all of `target` with `source`, or with what `material`'s shader makes of it.
/// The shader must not read the target.
void Blit(const Texture& source, RenderTarget& target, const Material* material = nullptr);
/// Draws all of `source` over `area` of `target`, in its pixels from the bottom left, which may
/// reach beyond it.
void Blit(const Texture& source, RenderTarget& target, const Rect& area);

/// What an extra camera sees.
void DrawView(const Camera& camera, RenderTarget& target);
/// What an extra camera sees now, to be drawn into its target later. Throws without a target.
Recording RecordView(const Camera& camera);
/// Decodes at most `most` pages of the art that `camera` would draw, and keeps all of it ready
/// through the next two pictures of the screen, so that a picture taken after the next needn't wait
/// for art that the budget let go. True when all of it is ready.
bool PrepareView(const Camera& camera, int most);

/// Decodes at most `most` pages of the art that `branch` shows, counting them down, and keeps it
/// all through the next two pictures of the screen: for something about to be made from a template,
/// or about to be shown. True when all of it is decoded.
bool PrepareArt(const Node& branch, int& most);
/// For `branch` as `camera` would show it where it is now, in view or not: puts at most `most`
/// pages of its art on the device with the mipmaps that it would be drawn with, counting them down,
/// and keeps it all through the next two pictures of the screen. True when all of it is ready.
bool PrepareToShow(Node& branch, const Camera& camera, int& most);

/// What the player sees: the main camera's view with the overlays on it.
void DrawScreen(RenderTarget& target);
/// The same into `area` of the window, in its pixels from the bottom left, with black around it.
void DrawScreenToWindow(const Rect& area);

/// Waits for the device to catch up, for whoever is timing it.
void FinishDrawing();

}  // namespace engine
