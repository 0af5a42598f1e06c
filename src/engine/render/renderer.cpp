#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/scene/schema.h"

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

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Field("material", &Renderer::material)
      .Field("properties", &Renderer::properties)
      .Field("maskInteraction", &Renderer::maskInteraction)
      .Field("maskChannel", &Renderer::maskChannel);
}

}  // namespace engine
