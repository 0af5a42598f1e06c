/*
 * Works out where a component comes in the drawing order, and reads the fields that decide it. A
 * sorting layer is kept as an index into one table of names, so the order of that table is the
 * order in which layers are drawn. `PlaceInDrawing` climbs from the item's node to the root,
 * collects a step for each enabled group around it and adds the item's own step last.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kSortingLayers[] = {"Default", "Layer_NoLighting"};

void ReadSortingLayer(int& index, const Json& name, const Reader& reader) {
  const auto* found = std::ranges::find(kSortingLayers, name.AsString());
  if (found == std::end(kSortingLayers)) reader.Fail(name.Dump() + " is no sorting layer");
  index = found - kSortingLayers;
}

}  // namespace

void Sortable::Describe(Schema<Sortable>& schema) {
  schema.Field("sortingLayer", &Sortable::sortingLayer, &ReadSortingLayer)
      .Field("sortingOrder", &Sortable::sortingOrder);
}

std::string_view Sortable::SortingLayer() const { return kSortingLayers[sortingLayer]; }

void Sortable::SetSortingLayer(std::string_view name) {
  ReadSortingLayer(sortingLayer, name, Reader(Name()));
}

DrawingPlace PlaceInDrawing(const Sortable& item) {
  const auto* renderer = dynamic_cast<const Renderer*>(&item);
  DrawingPlace place;
  place.isOverlay = renderer && renderer->IsOverlay();
  // The groups that it is within are on its node or above, so their places in the walk begin its.
  std::vector<int> walk = PlaceInWalk(*item.GetNode());
  const auto stepOf = [&](const Sortable& each, std::vector<int> placeInWalk) {
    // The greater place is drawn later, so depth is negated: a z of 5 gives -5 and comes before a
    // z of 1, which gives -1. In an overlay z has no say.
    return DrawingPlace::Step{each.SortingLayerIndex(), each.SortingOrder(),
                              place.isOverlay ? 0 : -each.GetNode()->Position().z,
                              std::move(placeInWalk), detail::IndexOnNode(each)};
  };
  // A renderer is inside the groups on its own node from the start. A group has to meet itself
  // first in the backward walk, so that only those before it on the node count.
  bool isWithin = renderer != nullptr;
  std::size_t depth = walk.size();
  for (const Node* at = item.GetNode().Get(); at && !place.isOverlay;
       at = at->Parent().Get(), --depth) {
    const auto components = at->OwnedComponents();
    for (auto each = components.rbegin(); each != components.rend(); ++each) {
      const Component& component = **each;
      // The class is final, and this is much quicker than a cast that fails.
      if (typeid(component) != typeid(SortingGroup)) continue;
      const auto& group = static_cast<const SortingGroup&>(component);
      if (&group == &item) {
        isWithin = true;
      } else if (isWithin && group.Enabled()) {
        // `depth` drops by one with each parent, so the first `depth` entries of the item's walk
        // are the place of the group's node.
        place.steps.push_back(stepOf(group, {walk.begin(), walk.begin() + depth}));
      }
    }
    isWithin = true;
  }
  // The climb went from the inside out, but comparing must begin with the outermost group.
  std::ranges::reverse(place.steps);
  place.steps.push_back(stepOf(item, std::move(walk)));
  return place;
}

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Field("material", &Renderer::material)
      .Field("properties", &Renderer::properties)
      .Field("maskInteraction", &Renderer::maskInteraction)
      .Field("maskChannel", &Renderer::maskChannel);
}

}  // namespace engine
