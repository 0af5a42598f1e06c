#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Batch;
class SpriteMask;

/// The renderers that one pass shows, in their order.
class DrawList {
 public:
  struct Filter {
    Rect view;
    LayerMask layers;
    /// Whatever has a smaller z is behind the camera.
    std::optional<float> nearZ;
    /// A branch that is left out whole.
    Ref<Node> hidden;
  };

  /// A renderer with the light and the masks that act on it.
  struct Drawn {
    Renderer* renderer;
    Color light;
    std::vector<const SpriteMask*> masks;
  };

  /// Gathers from every scene.
  explicit DrawList(const Filter& filter);

  void DrawWorld(Batch& batch, Color light);
  /// What `DrawWorld` draws, in its order.
  std::vector<Drawn> WorldInOrder(Color light);
  static void Draw(const Drawn& drawn, Batch& batch);
  void DrawOverlays(Batch& batch);
  /// So that scrolling needn't wait for art to load: the nearest first, within the art budget.
  void KeepReadyWhatIsOutOfView();
  /// Decodes at most `most` pages of what it would draw, and keeps all of them through the next two
  /// pictures of the screen. True when nothing is left to decode.
  bool Prepare(int most) const;

 private:
  struct Group;
  /// A renderer, or a sorting group with its members.
  struct Item {
    const Sortable* sortable;
    float z;
    Renderer* renderer = nullptr;
    Group* group = nullptr;
  };
  struct Group {
    Group* outer = nullptr;
    std::vector<Item> items;
    std::vector<const SpriteMask*> masks;
  };

  void Gather(const Node& node, Group* group);
  void Add(Renderer& renderer, const Node& node, Group& group);
  static void Sort(Group& group);
  static void InOrder(const Item& item, const Group& group, Color light, std::vector<Drawn>& order);
  static bool Prepare(const Group& group, int& most);

  Filter filter;
  Group world;
  Group overlays;
  std::deque<Group> nested;
  struct Distant {
    float distance;
    const Renderer* renderer;
  };
  std::vector<Distant> outOfView;
};

}  // namespace engine
