#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

/// Makes detached node trees, from packed content or from another tree. Runs no hook but
/// `OnLoaded`. Internal to the scene folder.
class TreeBuilder {
 public:
  /// `asset` names the content in errors.
  explicit TreeBuilder(std::string asset) : asset(std::move(asset)) {}

  /// Makes the nodes and components. Their fields wait for `Fill`, because content that they
  /// refer to may refer back to this tree. `definition` must last until then.
  std::unique_ptr<Node> Shape(const Json& definition);
  void Fill(const TemplateOrigin* origin);

  static std::unique_ptr<Node> Copy(Node& original);

 private:
  struct Unfilled {
    Component* component;
    const Json* fields;
  };
  using Pairs = std::vector<std::pair<Component*, Component*>>;

  void ShapeNode(Node& node, const Json& definition);
  void ReadPlacement(Node& node, const Json& definition) const;
  void AddRequirements(Node& node);
  Reader ReaderFor(Component& component) const;
  static std::unique_ptr<Node> CopyShape(Node& original, Remap& remap, Pairs& components);

  std::string asset;
  Node* root = nullptr;
  std::vector<Unfilled> unfilled;
};

}  // namespace engine
