/*
 * Creates, copies, destroys and orders live nodes, and runs the phases of a step. A new node is
 * placed, then named or moved, and refreshed last, so that its hooks find it set up. Destroy just
 * dooms a node, which stays until EndStep. The phases share their state through Lifecycle,
 * Routines and SceneList, so their order matters.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/assets.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

// Throws for a template, which may be copied but not destroyed, kept or used as a parent.
void RequireLive(const Node& node, const char* deed) {
  if (node.IsTemplate()) {
    throw std::logic_error(std::string("can't ") + deed + " the template " + node.Path());
  }
}

Node& Place(std::unique_ptr<Node> tree, Ref<Node> parent) {
  if (parent) RequireLive(*parent, "add to");
  return Lifecycle::Place(std::move(tree), parent.Get(), *Scenes::Active());
}

// Leaves the refresh to the caller, who may still want to move the copy.
Node& PlaceCopy(Node& original, Ref<Node> parent) {
  std::unique_ptr<Node> copy = TreeBuilder::Copy(original);
  copy->SetName(original.Name() + "(Clone)");
  return Place(std::move(copy), parent);
}

// Takes the handle by value, as a reference parameter could dangle once the coroutine is
// suspended. Destroy accepts a handle that is empty by then.
Routine DestroyLater(Ref<Node> node, float delay) {
  co_await Seconds(delay);
  Destroy(node);
}

}  // namespace

Ref<Node> CreateNode(std::string name, Ref<Node> parent) {
  Node& node = Place(std::make_unique<Node>(), parent);
  node.SetName(std::move(name));
  Lifecycle::Refresh(node);
  return &node;
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
  Node& copy = PlaceCopy(*original, parent);
  Lifecycle::Refresh(copy);
  return &copy;
}

Ref<Node> Instantiate(Ref<Node> original, Vector3 position, Quaternion rotation, Ref<Node> parent) {
  Node& copy = PlaceCopy(*original, parent);
  // Set after placing, because a world position depends on the parent.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  Lifecycle::Refresh(copy);
  return &copy;
}

// A component that is not found gives the size of the list, for which ComponentAt returns null.
int detail::IndexOnNode(const Component& component) {
  const auto siblings = component.GetNode()->OwnedComponents();
  return static_cast<int>(
      std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get) - siblings.begin());
}

Ref<Component> detail::ComponentAt(const Node& node, int index) {
  const auto components = node.OwnedComponents();
  return index < std::ssize(components) ? components[index].get() : nullptr;
}

void Destroy(Ref<Node> node, float delay) {
  if (!node) return;
  RequireLive(*node, "destroy");
  if (delay > 0) {
    StartRoutine(node, DestroyLater(node, delay));
  } else {
    Lifecycle::Doom(*node);
  }
}

void MakePersistent(Ref<Node> node) {
  RequireLive(*node, "keep");
  Lifecycle::MoveToScene(*node, SceneList::Persistent());
}

std::vector<Ref<Node>> AllRoots() {
  std::vector<Ref<Node>> roots;
  for (const Ref<Scene>& scene : SceneList::All()) {
    std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  }
  return roots;
}

// Collects indices from the node upwards, adds the scene's, and reverses them so that comparison
// starts at the scene. Sibling index 2 under a root with index 0 in the second scene gives {1, 0,
// 2}. Its parent gives {1, 0}, a prefix, which compares as less.
std::vector<int> PlaceInWalk(const Node& node) {
  std::vector<int> place;
  const Node* at = &node;
  for (; at->Parent(); at = at->Parent().Get()) place.push_back(at->SiblingIndex());
  // A root's place among the roots of its scene.
  place.push_back(at->SiblingIndex());
  const std::vector<Ref<Scene>> scenes = SceneList::All();
  place.push_back(static_cast<int>(std::ranges::find(scenes, at->GetScene()) - scenes.begin()));
  std::ranges::reverse(place);
  return place;
}

void World::BeginStep() {
  Time::Advance();
  SceneList::ServeRequests();
}

void World::Update() {
  Lifecycle::Update();
  Routines::Resume();
}

void World::EndStep() {
  // A Destroy from an end-of-frame routine still takes effect in this step. Assets come last,
  // after the ended nodes have let go of theirs.
  Routines::ResumeAtEndOfFrame();
  Lifecycle::EndDoomed();
  Assets::DropReleased();
}

void World::SetPaused(bool paused) { Lifecycle::NotifyPaused(paused); }

void World::Quit() {
  // The hooks run while the nodes still exist, and routines stop before the nodes they may use are
  // destroyed.
  Lifecycle::NotifyQuitting();
  Routines::StopAll();
  SceneList::UnloadAll();
  Assets::DropReleased();
}

}  // namespace engine
