#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A loaded scene: the roots that are unloaded together.
class Scene final : public Object {
 public:
  explicit Scene(std::string name);

  const std::string& Name() const { return name; }
  std::vector<Ref<Node>> Roots() const { return holder.Children(); }

 private:
  friend class TreeBuilder;
  friend class Lifecycle;
  friend class Node;

  std::string name;
  Node holder;
};

/// A load or unload, carried out at the start of the next step.
class SceneOperation final : public Object {
 public:
  bool IsDone() const { return done; }
  /// What a finished load made. Empty when it failed, which has been reported.
  Ref<Scene> LoadedScene() const { return loaded; }

  void Finish(Ref<Scene> scene) {
    done = true;
    loaded = scene;
  }

 private:
  bool done = false;
  Ref<Scene> loaded;
};

enum class LoadMode {
  Single,    ///< Replaces every scene and becomes the active one.
  Additive,  ///< Joins the others, even one of the same name.
};

namespace Scenes {

bool Exists(std::string_view name);
/// The scene at a place in the build order (content/settings.json); empty when there is none.
std::string NameAt(int buildIndex);

std::shared_ptr<const SceneOperation> Load(std::string name, LoadMode mode);
std::shared_ptr<const SceneOperation> Unload(Ref<Scene> scene);
/// Loads between steps, as the app does for its first scene. Throws `ContentError`.
Ref<Scene> LoadNow(std::string_view name, LoadMode mode);

/// Where parentless new nodes go. An empty scene stands in while none is loaded.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);

}  // namespace Scenes

}  // namespace engine
