#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTarget;

/// An upright orthographic view along +z, centred on its node.
///
/// One camera draws the screen. The others have a target, or are marked `offscreen` while they
/// wait for one; they leave out overlays and whatever is behind them. An enabled camera with a
/// target renders in every drawn frame in which its view is on the screen, as a mirror needs.
class Camera final : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  /// The camera that draws the screen: the enabled one of greatest `depth`, the last enabled among
  /// equals. Empty when there is none.
  static Ref<Camera> Main();
  static const std::vector<Camera*>& AllEnabled();

  /// Half the view's height, in world units.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  /// Width over height: its target's, or else the screen's.
  float Aspect() const;
  /// What it sees of the world.
  Rect View() const;

  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color value) { backgroundColor = value; }
  /// The node layers that it shows.
  LayerMask CullingMask() const { return cullingMask; }
  void SetCullingMask(LayerMask value) { cullingMask = value; }

  /// It leaves out the controls and drawers that hang from the main camera.
  bool ShowsWorldOnly() const { return worldOnly; }

  Ref<RenderTarget> Target() const { return target; }
  void SetTarget(Ref<RenderTarget> value) { target = value; }
  /// Draws into the target at once, enabled or not. Throws without a target.
  void Render();

  /// The result is at the camera's own z.
  Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;
  Vector2 WorldToScreenPoint(Vector2 worldPoint) const;
  /// The viewport runs from (0, 0) at the bottom left to (1, 1).
  Vector2 ScreenToViewportPoint(Vector2 screenPoint) const;
  Vector3 ViewportToWorldPoint(Vector2 viewportPoint) const;
  Vector2 WorldToViewportPoint(Vector2 worldPoint) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  float orthographicSize = 5.76f;
  Color backgroundColor = kBlack;
  LayerMask cullingMask;
  int depth = 0;
  bool offscreen = false;
  bool worldOnly = false;
  Ref<RenderTarget> target;
};

/// A colour that multiplies the sorting layer "Default".
class GlobalLight final : public Component {
 public:
  static void Describe(Schema<GlobalLight>& schema);

  /// The colour of the last enabled light; white without one.
  static Color Current();

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Color color = kWhite;
};

}  // namespace engine
