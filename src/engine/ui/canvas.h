#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;

/// Draws the graphics on and below its node in the order of the tree, and offers them pointers.
/// An overlay covers the screen, wherever its node hangs; any other lies among the sprites.
class Canvas final : public Renderer {
 public:
  static void Describe(Schema<Canvas>& schema);

  /// The enabled ones, in the order of enabling.
  static const std::vector<Canvas*>& AllEnabled();

  bool IsOverlay() const override { return overlay; }
  /// The camera that a world canvas is touched through; the main one unless set.
  Ref<Camera> WorldCamera() const;
  void SetWorldCamera(Ref<Camera> camera) { worldCamera = camera; }

  Vector2 ScreenToWorld(Vector2 screenPoint) const;
  Vector2 WorldToScreen(Vector2 worldPoint) const;
  /// The frontmost rectangle of this canvas that takes a pointer there.
  Ref<Node> NodeAt(Vector2 screenPoint) const;

  /// Gives an overlay the screen's place and shape.
  void FitToScreen();
  void Draw(Painter& painter) override;

 private:
  void OnCreated() override { FitToScreen(); }
  void OnEnabled() override;
  void OnDisabled() override;

  bool overlay = false;
  float referenceHeight = 1152;  ///< An overlay's height in its own units.
  /// Its own units per world unit of a sprite, for sliced borders: by default 100 in an overlay
  /// and 1 in the world.
  std::optional<float> spriteScale;
  Ref<Camera> worldCamera;
};

/// Fades all the graphics on and below its node.
class CanvasGroup final : public Component {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

 private:
  float alpha = 1;
};

/// What lies below its node is neither drawn nor touched outside its rectangle.
class RectMask final : public Component {
 public:
  static void Describe(Schema<RectMask>& schema);
};

}  // namespace engine
