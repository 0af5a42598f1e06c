#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace engine {

/// Something with a place in the drawing order: by sorting layer, then order in the layer, then
/// depth (the greater z first), then the order of the tree.
class Sortable : public Component {
 public:
  static void Describe(Schema<Sortable>& schema);

  /// "Default", which the global light falls on, or "Layer_NoLighting", which lies over it.
  std::string_view SortingLayer() const;
  /// Throws for any other name.
  void SetSortingLayer(std::string_view name);
  int SortingLayerIndex() const { return sortingLayer; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }

 private:
  int sortingLayer = 0;
  int sortingOrder = 0;
};

/// Makes all that is drawn on and below its node one item of the order around it. The outermost
/// group's layer decides whether the light falls on them.
class SortingGroup final : public Sortable {};

/// Where something comes in the drawing order. Of two places, the greater is drawn later, over the
/// other.
class DrawingPlace {
 public:
  auto operator<=>(const DrawingPlace&) const = default;

 private:
  friend DrawingPlace PlaceInDrawing(const Sortable& item);

  /// In one sorting group, or outside all.
  struct Step {
    int layer;
    int order;
    float farness;
    std::vector<int> walk;
    int onNode;
    auto operator<=>(const Step&) const = default;
  };

  bool isOverlay = false;
  /// From the outermost group that it is drawn within to the item itself.
  std::vector<Step> steps;
};

/// By the key that drawing sorts by in each sorting group: layer, order and depth, and then the
/// order of the tree. A renderer is within the groups on its own node; a group within those on its
/// node that come before it. Overlays come after all else, and take no part in groups.
DrawingPlace PlaceInDrawing(const Sortable& item);

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// A component that draws.
class Renderer : public Sortable {
 public:
  static void Describe(Schema<Renderer>& schema);

  /// Changes nothing in the tree. Not called on steps that nobody sees.
  virtual void Draw(Painter& painter) = 0;
  /// All that it may draw on, in the world. With nothing, it is never culled.
  virtual std::optional<Rect> CullingBounds() const { return std::nullopt; }
  /// An overlay draws in screen pixels, over what the camera shows, and only on the screen.
  virtual bool IsOverlay() const { return false; }
  /// The sprite whose outline its material's shader works within.
  virtual const Sprite* ShadedSprite() const { return nullptr; }
  /// What it covers in its node's own units, for that shader.
  virtual Rect LocalBounds() const { return {}; }

  /// Shared with other renderers; empty for a plain tinted picture.
  Ref<Material> GetMaterial() const { return material; }
  void SetMaterial(Ref<Material> value) { material = value; }
  /// This renderer's own values, which win over its material's.
  PropertyBlock& Properties() { return properties; }
  const PropertyBlock& Properties() const { return properties; }

  MaskInteraction GetMaskInteraction() const { return maskInteraction; }
  void SetMaskInteraction(MaskInteraction value) { maskInteraction = value; }
  /// Only masks of the same channel act on it.
  int MaskChannel() const { return maskChannel; }

 private:
  Ref<Material> material;
  PropertyBlock properties;
  MaskInteraction maskInteraction = MaskInteraction::None;
  int maskChannel = 0;
};

}  // namespace engine
