/*
 * Turns what a script points at into a place on the screen, and works out where nodes lie.
 * ScreenPoint finds the nodes for a name through NodesNamed and takes the middle of the visible
 * part of ScreenArea, which prefers the area that takes touches. Scripts and descriptions count
 * pixels down from the top, the areas count up from the bottom, and FlipY converts between the
 * two. Nothing is cached, so an answer holds for the scene as it is at the call.
 */
#include "playtest/target.h"

#include <algorithm>

#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace zorpa {
namespace {

using engine::Camera;
using engine::Collider;
using engine::Search;
using engine::SpriteRenderer;

constexpr std::string_view kClone = "(Clone)";
constexpr std::string_view kTouchableLayer = "Layer_Touchable";

std::string WithoutClones(std::string path) {
  // Removes each one, wherever it stands: "Room(Clone)/Door(Clone)" becomes "Room/Door".
  for (std::size_t at; (at = path.find(kClone)) != path.npos;) path.erase(at, kClone.size());
  return path;
}

void Collect(Ref<Node> node, Search search, std::vector<Ref<Node>>& nodes) {
  // Stops the descent too, so the children of an inactive node are left out whatever their own
  // state.
  if (search == Search::ActiveOnly && !node->ActiveSelf()) return;
  nodes.push_back(node);
  for (const Ref<Node>& child : node->Children()) Collect(child, search, nodes);
}

// Its own inverse: on a screen 600 high, 100 becomes 500 and 500 becomes 100.
Vector2 FlipY(Vector2 pixel) { return {pixel.x, engine::Screen::Height() - pixel.y}; }

Rect OnScreen(const Rect& world) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  return {camera->WorldToScreenPoint(world.min), camera->WorldToScreenPoint(world.max)};
}

std::optional<Rect> OwnColliderArea(const Node& node) {
  for (const Ref<Collider>& collider : node.GetComponents<Collider>()) {
    // The first enabled collider decides; further ones are not joined to it.
    if (collider->IsActiveAndEnabled()) return OnScreen(collider->Bounds());
  }
  return std::nullopt;
}

std::optional<Rect> UiArea(const Node& node) {
  const auto rect = node.GetComponent<engine::RectTransform>();
  return rect ? std::optional(rect->ScreenRect()) : std::nullopt;
}

bool IsControl(const Node& node) {
  return node.GetComponent<engine::IPointerDownHandler>() ||
         node.GetComponent<engine::IPointerClickHandler>() ||
         node.GetComponent<engine::IDragHandler>();
}

/// The middle of the part of the node that is in view.
std::optional<Vector2> VisibleCentre(const Node& node) {
  const Rect area = ScreenArea(node);
  const Rect screen{{0, 0}, engine::Screen::Size()};
  // On a screen 800 wide, a node from 700 to 900 is visible up to 800, so its centre is taken at
  // 750 and not at the edge.
  if (!node.ActiveInHierarchy() || !area.Overlaps(screen)) return std::nullopt;
  return Rect{glm::max(area.min, screen.min), glm::min(area.max, screen.max)}.Center();
}

Json DescribeNode(const Node& node) {
  Json components = Json::Array();
  for (const auto& owned : node.OwnedComponents()) {
    // typeid on a reference gives the class of the actual component, not the base class.
    const engine::Component& component = *owned;
    components.Push(engine::TypeName(typeid(component)));
  }
  const Rect area = ScreenArea(node);
  // With y up, the top left corner has the least x and the greatest y. On a screen 600 high, an
  // area from y 100 to 150 is listed at 450 with height 50.
  const Vector2 corner = glm::round(FlipY({area.min.x, area.max.y}));
  const Vector2 size = glm::round(area.Size());
  const auto renderer = node.GetComponent<SpriteRenderer>();
  const bool showsSprite = renderer && renderer->Enabled() && renderer->GetSprite();
  return Json::Object({{"path", node.Path()},
                       {"components", components},
                       {"position", node.Position()},
                       {"screen", Json::Array({corner.x, corner.y, size.x, size.y})},
                       {"sprite", showsSprite ? Json(renderer->GetSprite()->Path()) : Json()}});
}

}  // namespace

Target Target::World(Vector2 point) {
  // Worked out once, here: if the camera moves later, the target stays on the same pixel.
  const Vector2 pixel = FlipY(Camera::Main()->WorldToScreenPoint(point));
  return {pixel.x, pixel.y};
}

Vector2 Target::ScreenPoint() const {
  if (const auto* pixel = std::get_if<Vector2>(&place)) return FlipY(*pixel);
  const auto* name = std::get_if<std::string>(&place);
  const auto nodes = name ? NodesNamed(*name) : std::vector{std::get<Ref<Node>>(place)};
  // A list made from a node has that one entry, so an empty one means that a name was given.
  if (nodes.empty()) throw std::runtime_error("there is no node " + *name);
  for (const Ref<Node>& node : nodes) {
    // Passes over matches that are hidden or out of view, so a later node of the same name can be
    // the one touched.
    if (const auto centre = VisibleCentre(*node)) return *centre;
  }
  // Named nodes come active first, so an inactive one in front means that none of them is active.
  const bool isActive = nodes.front()->ActiveInHierarchy();
  throw std::runtime_error(nodes.front()->Path() + (isActive ? " is out of view" : " is inactive"));
}

std::vector<Ref<Node>> AllNodes(Search search) {
  std::vector<Ref<Node>> nodes;
  for (const Ref<Node>& root : engine::AllRoots()) Collect(root, search, nodes);
  return nodes;
}

std::vector<Ref<Node>> NodesNamed(std::string_view name) {
  // The slash on both sides makes whole names match, a root's included: "Door" finds "Room/Door"
  // but not "Room/TrapDoor".
  const std::string ending = WithoutClones(fmt::format("/{}", name));
  std::vector<Ref<Node>> nodes = AllNodes(Search::All);
  std::erase_if(nodes, [&](const Ref<Node>& node) {
    return !WithoutClones("/" + node->Path()).ends_with(ending);
  });
  // Stable, so that each half keeps its depth-first order and the same name finds the same node.
  std::stable_partition(nodes.begin(), nodes.end(),
                        [](const Ref<Node>& node) { return node->ActiveInHierarchy(); });
  return nodes;
}

std::optional<Rect> TouchArea(const Node& node) {
  if (node.GetLayer() == engine::Layer(kTouchableLayer)) {
    // Without an enabled collider, a node on this layer can still count as a control below.
    if (const auto area = OwnColliderArea(node)) return area;
  }
  return IsControl(node) ? UiArea(node) : std::nullopt;
}

Rect ScreenArea(const Node& node) {
  if (const auto area = TouchArea(node)) return *area;
  if (const auto area = UiArea(node)) return *area;
  // A thing's touch collider may be a plain child; a child with more to it is a thing of its own.
  for (const auto& child : node.OwnedChildren()) {
    // One component means the collider alone, as TouchArea needs it there or a handler to give an
    // area.
    const auto area = child->OwnedComponents().size() == 1 ? TouchArea(*child) : std::nullopt;
    if (area) return *area;
  }
  // Reached by things that take no touches themselves, such as a collider on another layer.
  if (const auto area = OwnColliderArea(node)) return *area;
  if (const auto picture = node.GetComponentInChildren<SpriteRenderer>()) {
    return OnScreen(picture->Bounds());
  }
  // An area without size, at the node's position.
  return OnScreen({node.Position(), node.Position()});
}

Json DescribeNodes() {
  Json nodes = Json::Array();
  for (const Ref<Node>& node : AllNodes(Search::ActiveOnly)) nodes.Push(DescribeNode(*node));
  return nodes;
}

}  // namespace zorpa
