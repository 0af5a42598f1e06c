/*
 * Builds detached node trees in two stages, so that a reference can point at something made later.
 * From content, Shape makes the nodes and queues their components with their JSON, then Fill reads
 * the fields and runs OnLoaded. From another tree, Copy makes twins while recording which stands
 * for which, then copies the fields through that map.
 */
#include "engine/scene/tree_builder.h"

#include "engine/scene/classes.h"

namespace engine {
namespace {

// Queued for components that a requirement adds. Its address is kept until Fill, and its zero size
// skips the reading but not OnLoaded.
const Json kNoFields = Json::Object();

/// Null when the object is no component.
std::unique_ptr<Component> AsComponent(std::unique_ptr<Object> object) {
  if (!dynamic_cast<Component*>(object.get())) return nullptr;
  return std::unique_ptr<Component>(static_cast<Component*>(object.release()));
}

}  // namespace

std::unique_ptr<Node> TreeBuilder::Shape(const Json& definition) {
  auto tree = std::make_unique<Node>();
  root = tree.get();
  ShapeNode(*tree, definition);
  return tree;
}

void TreeBuilder::ShapeNode(Node& node, const Json& definition) {
  ReadPlacement(node, definition);
  for (const Json& entry : definition["components"].Items()) {
    auto component = AsComponent(Classes::Create(entry["class"].AsString()));
    if (!component) {
      Reader(asset + ": " + node.Path()).Fail("unknown component " + entry["class"].Dump());
    }
    unfilled.push_back({&node.Attach(std::move(component)), &entry["fields"]});
  }
  // Comes after the listed components, so that one given by content meets a requirement before a
  // bare one is added.
  AddRequirements(node);
  for (const Json& child : definition["children"].Items()) {
    ShapeNode(node.Adopt(std::make_unique<Node>()), child);
  }
}

void TreeBuilder::ReadPlacement(Node& node, const Json& definition) const {
  node.name = definition["name"].AsString();
  const Reader reader(asset + ": " + node.Path());
  // An absent key leaves the value as it is: a missing rotation means zero angles, and the others
  // keep the node's defaults.
  const auto read = [&](const char* key, auto& value) {
    if (definition.Has(key)) ReadContent(value, definition[key], reader.At(key));
  };
  Vector3 angles{0};
  read("position", node.localPosition);
  read("rotation", angles);
  read("scale", node.localScale);
  read("active", node.activeSelf);
  read("layer", node.layer);
  node.localRotation = Euler(angles);
}

void TreeBuilder::AddRequirements(Node& node) {
  // Attaching grows the list during the walk, hence the index and the fresh size. If A needs B and
  // B needs C, A brings B, and the loop then reaches B, which brings C.
  for (std::size_t i = 0; i < node.components.size(); ++i) {
    while (auto needed = Classes::MissingRequirement(*node.components[i], node)) {
      unfilled.push_back({&node.Attach(std::move(needed)), &kNoFields});
    }
  }
}

Reader TreeBuilder::ReaderFor(Component& component) const {
  return Reader(asset + ": " + component.node->Path() + ": " + TypeName(typeid(component)),
                component.node);
}

void TreeBuilder::Fill(const TemplateOrigin* origin) {
  for (const auto& [component, fields] : unfilled) {
    if (fields->Size() > 0) Classes::ReadFields(*component, *fields, ReaderFor(*component));
  }
  // A second pass, so that a hook finds the fields of the whole tree read, not just those before
  // its own.
  for (const auto& [component, fields] : unfilled) {
    try {
      component->OnLoaded(component->node == root ? origin : nullptr);
    } catch (const std::exception& error) {
      ReaderFor(*component).Fail(error.what());
    }
  }
}

std::unique_ptr<Node> TreeBuilder::Copy(Node& original) {
  Remap remap;
  Pairs components;
  std::unique_ptr<Node> copy = CopyShape(original, remap, components);
  // Waits for the complete map, since a field may refer to a node further on in the tree.
  for (const auto& [to, from] : components) Classes::CopyFields(*to, *from, remap);
  return copy;
}

std::unique_ptr<Node> TreeBuilder::CopyShape(Node& original, Remap& remap, Pairs& components) {
  auto copy = std::make_unique<Node>();
  remap[&original] = copy.get();
  copy->name = original.name;
  copy->layer = original.layer;
  copy->activeSelf = original.activeSelf;
  copy->localPosition = original.localPosition;
  copy->localRotation = original.localRotation;
  copy->localScale = original.localScale;
  // Twins keep the original order, which detail::ComponentAt relies on to find a counterpart by
  // index.
  for (const auto& component : original.components) {
    Component& twin = copy->Attach(AsComponent(Classes::CreateLike(*component)));
    remap[component.get()] = &twin;
    components.emplace_back(&twin, component.get());
  }
  for (const auto& child : original.children) {
    // A doomed child is left out with its whole branch.
    if (!child->doomed) copy->Adopt(CopyShape(*child, remap, components));
  }
  return copy;
}

}  // namespace engine
