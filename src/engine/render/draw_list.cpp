/*
 * Walks the node trees once, at construction, and splits the renderers into the world, the
 * overlays and what lies out of view; the other methods then draw, list or prepare these. Each
 * sorting group is a single item of its outer group and has a Group of its own, so its members
 * stay together in the order. Sorting waits for the drawing calls, which reorder the items in
 * place, while Prepare takes them unsorted. Items hold plain pointers to components, so a list
 * must be used before the scene changes.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/core/guard.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kLitLayer = 0;

/// For final classes, and much quicker than a `dynamic_cast` that fails.
template <class T>
const T* AsExactly(const Component& component) {
  return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

/// Between the nearest points of the two.
float Gap(const Rect& a, const Rect& b) {
  // On each axis a separation is positive and an overlap is negative, which the outer max raises
  // to 0. For (0, 0)..(2, 2) and (5, 6)..(7, 8) the separations are 3 and 4, so the gap is 5.
  return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vector2{0}));
}

const Texture* PageOf(const Renderer& renderer) {
  const Sprite* sprite = renderer.ShadedSprite();
  return sprite ? sprite->Page().Get() : nullptr;
}

}  // namespace

DrawList::DrawList(const Filter& filter) : filter(filter) {
  for (const Ref<Node>& root : AllRoots()) Gather(*root, &world);
}

void DrawList::Gather(const Node& node, Group* group) {
  if (!node.ActiveSelf() || &node == filter.hidden.Get()) return;
  // A pass of its own, ahead of the renderers, so that a renderer listed before the sorting group
  // on the same node still lands inside it.
  for (const auto& component : node.OwnedComponents()) {
    const auto* sortingGroup = AsExactly<SortingGroup>(*component);
    if (!sortingGroup || !sortingGroup->Enabled()) continue;
    // Items and inner groups keep pointers to these groups. Growing a deque at its end leaves its
    // elements in place, where a vector would move them.
    Group& inner = nested.emplace_back(Group{group});
    group->items.push_back({sortingGroup, node.Position().z, nullptr, &inner});
    group = &inner;
  }
  for (const auto& component : node.OwnedComponents()) {
    if (!component->Enabled()) continue;
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      Add(*renderer, node, *group);
    } else if (const auto* mask = AsExactly<SpriteMask>(*component)) {
      group->masks.push_back(mask);
    }
  }
  for (const auto& child : node.OwnedChildren()) Gather(*child, group);
}

void DrawList::Add(Renderer& renderer, const Node& node, Group& group) {
  // Overlays leave any enclosing sorting group and skip the layer, z and view tests. Their z of 0
  // leaves ties to the order of gathering.
  if (renderer.IsOverlay()) return overlays.items.push_back({&renderer, 0, &renderer});
  const float z = node.Position().z;
  if (!filter.layers.Contains(node.GetLayer()) || (filter.nearZ && z < *filter.nearZ)) return;
  const std::optional<Rect> bounds = renderer.CullingBounds();
  if (bounds && !bounds->Overlaps(filter.view)) {
    return outOfView.push_back({Gap(*bounds, filter.view), &renderer});
  }
  group.items.push_back({&renderer, z, &renderer});
}

void DrawList::Sort(Group& group) {
  // Greater z is drawn first, so that nearer items cover it: z 5 and 2 give the keys -5 and -2.
  // Full ties keep the order of the tree.
  std::ranges::stable_sort(group.items, {}, [](const Item& item) {
    return std::tuple(item.sortable->SortingLayerIndex(), item.sortable->SortingOrder(), -item.z);
  });
}

void DrawList::InOrder(const Item& item, const Group& group, Color light,
                       std::vector<Drawn>& order) {
  if (item.group) {
    Sort(*item.group);
    for (const Item& member : item.group->items) InOrder(member, *item.group, light, order);
    return;
  }
  Drawn& drawn = order.emplace_back(Drawn{item.renderer, light, {}});
  if (item.renderer->GetMaskInteraction() != MaskInteraction::None) {
    // Masks count from the item's own group outwards to the outermost one; those in sibling or
    // inner groups don't act on it.
    for (const Group* scope = &group; scope; scope = scope->outer) {
      std::ranges::copy_if(scope->masks, std::back_inserter(drawn.masks),
                           [&](const SpriteMask* mask) {
                             return mask->MaskChannel() == item.renderer->MaskChannel();
                           });
    }
  }
}

void DrawList::Draw(const Drawn& drawn, Batch& batch) {
  Guard(drawn.renderer, [&] { batch.Draw(*drawn.renderer, drawn.light, drawn.masks); });
}

std::vector<DrawList::Drawn> DrawList::WorldInOrder(Color light) {
  Sort(world);
  std::vector<Drawn> order;
  for (const Item& item : world.items) {
    // The outermost item's layer decides the light for everything inside it, whatever layers the
    // members of a group have themselves.
    InOrder(item, world, item.sortable->SortingLayerIndex() == kLitLayer ? light : kWhite, order);
  }
  return order;
}

void DrawList::DrawWorld(Batch& batch, Color light) {
  for (const Drawn& drawn : WorldInOrder(light)) Draw(drawn, batch);
  batch.Flush();
}

void DrawList::DrawOverlays(Batch& batch) {
  Sort(overlays);
  std::vector<Drawn> order;
  for (const Item& item : overlays.items) InOrder(item, overlays, kWhite, order);
  for (const Drawn& drawn : order) Draw(drawn, batch);
  batch.Flush();
}

void DrawList::KeepReadyWhatIsOutOfView() {
  std::ranges::stable_sort(outOfView, {}, &Distant::distance);
  for (const auto& [distance, renderer] : outOfView) {
    if (const Texture* page = PageOf(*renderer)) Guard(renderer, [&] { page->KeepReady(); });
  }
}

bool DrawList::Prepare(const Group& group, int& most) {
  bool isReady = true;
  for (const Item& item : group.items) {
    if (item.group) {
      // The call stands before && so that it runs even after something was found unready; the
      // other way round, the remaining pages would be skipped.
      isReady = Prepare(*item.group, most) && isReady;
    } else if (const Texture* page = PageOf(*item.renderer)) {
      Guard(item.renderer, [&] { isReady = page->Prepare(most) && isReady; });
    }
  }
  return isReady;
}

bool DrawList::Prepare(int most) const { return Prepare(world, most); }

}  // namespace engine
