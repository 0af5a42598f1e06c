/*
 * Keeps the loaded scenes and a persistent one on a shared stage, and changes them on request.
 * `Load` and `Unload` only queue work and return its operation; `ServeRequests` later runs the
 * queue in order and finishes each operation with the resulting scene. Loading builds the whole
 * tree from a bundle's definition before it touches the stage, then hands it to `Lifecycle`, which
 * places the roots and runs their first hooks.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <functional>

#include "engine/core/app_static.h"
#include "engine/core/guard.h"
#include "engine/scene/assets.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

struct Request {
  std::function<Ref<Scene>()> work;
  // Shared with whoever asked, so the operation outlives the request once that has been served.
  std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
};

struct Stage {
  std::vector<std::unique_ptr<Scene>> loaded;
  std::unique_ptr<Scene> persistent;
  Ref<Scene> active;
  std::vector<Request> requests;
};
AppStatic<Stage> stage;

std::shared_ptr<const SceneOperation> Ask(std::function<Ref<Scene>()> work) {
  stage->requests.push_back({std::move(work)});
  return stage->requests.back().operation;
}

Scene& AddScene(std::string_view name) {
  return *stage->loaded.emplace_back(std::make_unique<Scene>(std::string(name)));
}

/// The scenes are off the list already, so nothing that their last hooks create joins them.
void End(const std::vector<std::unique_ptr<Scene>>& scenes) {
  for (const auto& scene : scenes) {
    // Cleared before the last hooks run, so a hook that calls `Active` gets a scene that is still
    // loaded, or a new unnamed one.
    if (stage->active == scene.get()) stage->active = nullptr;
  }
  Lifecycle::EndScenes(scenes);
}

void UnloadNow(Ref<Scene> scene) {
  const auto place = std::ranges::find(stage->loaded, scene.Get(), &std::unique_ptr<Scene>::get);
  // Covers a scene unloaded by an earlier request, and also the persistent scene, which is never
  // on this list.
  if (place == stage->loaded.end()) return;
  std::vector<std::unique_ptr<Scene>> leaving;
  leaving.push_back(std::move(*place));
  stage->loaded.erase(place);
  End(leaving);
}

Ref<Bundle> BundleWith(std::string_view sceneName) {
  // When several bundles have a scene of this name, the first one mounted in the list wins.
  for (const Ref<Bundle>& bundle : Assets::Mounted()) {
    const std::vector<std::string> names = bundle->SceneNames();
    if (std::ranges::find(names, sceneName) != names.end()) return bundle;
  }
  return nullptr;
}

}  // namespace

Scene::Scene(std::string name) : name(std::move(name)) {
  // Marks the holder as the top of the tree: `GetScene` climbs to it, and `Parent` hides it.
  holder.scene = this;
  holder.activeInHierarchy = true;
}

bool Scenes::Exists(std::string_view name) { return static_cast<bool>(BundleWith(name)); }

std::string Scenes::NameAt(int buildIndex) {
  return Assets::Settings()["scenes"][buildIndex].AsString();
}

std::shared_ptr<const SceneOperation> Scenes::Load(std::string name, LoadMode mode) {
  return Ask([name = std::move(name), mode] { return LoadNow(name, mode); });
}

std::shared_ptr<const SceneOperation> Scenes::Unload(Ref<Scene> scene) {
  return Ask([scene] {
    UnloadNow(scene);
    return nullptr;
  });
}

Ref<Scene> Scenes::LoadNow(std::string_view name, LoadMode mode) {
  const Ref<Bundle> bundle = BundleWith(name);
  if (!bundle) throw ContentError("there is no scene \"" + std::string(name) + "\"");
  const Json definition = bundle->SceneDefinition(name);
  TreeBuilder builder("scene " + std::string(name));
  std::unique_ptr<Node> tree = builder.Shape(definition);
  builder.Fill(nullptr);

  // An exception from finding, reading or building the scene has left the function before this
  // line, so a load that fails there keeps the old scenes.
  if (mode == LoadMode::Single) End(std::exchange(stage->loaded, {}));
  Scene& scene = AddScene(name);
  // Set before `Populate`, so the first hooks already see the new scene as active. Otherwise the
  // current active scene keeps its role.
  if (mode == LoadMode::Single || !stage->active) stage->active = &scene;
  Lifecycle::Populate(scene, std::move(tree));
  return &scene;
}

Ref<Scene> Scenes::Active() {
  if (!stage->active) {
    // Falls back to the scene loaded last, or creates an unnamed one if there is none.
    stage->active = stage->loaded.empty() ? &AddScene("") : stage->loaded.back().get();
  }
  return stage->active;
}

void Scenes::SetActive(Ref<Scene> scene) { stage->active = &*scene; }

Scene& SceneList::Persistent() {
  if (!stage->persistent) stage->persistent = std::make_unique<Scene>("Persistent");
  return *stage->persistent;
}

std::vector<Ref<Scene>> SceneList::All() {
  std::vector<Ref<Scene>> all;
  for (const auto& scene : stage->loaded) all.emplace_back(scene.get());
  all.emplace_back(&Persistent());
  return all;
}

void SceneList::ServeRequests() {
  // The queue is taken whole, so a request made by a hook during this loop waits for the next
  // call.
  for (const Request& request : std::exchange(stage->requests, {})) {
    Ref<Scene> scene;
    Guard(nullptr, [&] { scene = request.work(); });
    // `scene` is still empty after an unload, or when the work ended before yielding one; the
    // operation is finished in those cases too.
    request.operation->Finish(scene);
  }
}

void SceneList::UnloadAll() {
  // A last hook may create something, which must end properly too; but not for ever.
  constexpr int kMostRounds = 4;
  for (int round = 0; round < kMostRounds; ++round) {
    auto leaving = std::exchange(stage->loaded, {});
    // Moving it out leaves the pointer null, so a last hook that needs the persistent scene makes
    // a fresh one, which the next round ends.
    if (stage->persistent) leaving.push_back(std::move(stage->persistent));
    End(leaving);
  }
}

}  // namespace engine
