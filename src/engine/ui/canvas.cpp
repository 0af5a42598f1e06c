/*
 * Draws the node tree below a canvas and finds the node under a pointer. Drawing goes parent first
 * and hands alpha, dip and clip down by value, so siblings don't affect each other. Hit testing
 * walks the same tree backwards, so that what is drawn last is hit first. Both stop at a nested
 * canvas, which handles its own branch. An overlay canvas is scaled so that its world units are
 * screen pixels, while others go through a camera.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/app_static.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/active_list.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

AppStatic<ActiveList<Canvas>> canvases;

// Gives the first enabled match in component order. The dynamic cast lets T be an interface, such
// as a pointer handler, as well as a component class.
template <class T>
T* EnabledOn(const Node& node) {
  for (const auto& component : node.OwnedComponents()) {
    if (!component->Enabled()) continue;
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

/// A canvas further down looks after its own branch.
bool BelongsToParentCanvas(const Node& node) {
  return node.ActiveSelf() && !node.GetComponent<Canvas>();
}

/// The part of the world that a node confines its children to.
std::optional<Rect> ClipOf(const Node& node) {
  if (EnabledOn<RectMask>(node)) return node.GetComponent<RectTransform>()->WorldRect();
  const ScrollView* view = EnabledOn<ScrollView>(node);
  if (view && view->Clips()) return view->GetComponent<RectTransform>()->WorldRect();
  return std::nullopt;
}

Matrix ScaledAbout(Vector2 centre, float scale) {
  // The shift keeps the centre in place. With centre 100 and scale 0.88 it is 12, so 100 maps to
  // 12 + 88 = 100, and 150 to 12 + 132 = 144.
  const Matrix there = glm::translate(Matrix{1}, Vector3(centre * (1 - scale), 0));
  return glm::scale(there, {scale, scale, 1});
}

/// What a node hands down to those below it.
struct Inherited {
  float spriteScale;
  float alpha = 1;
  Matrix dip{1};
  std::optional<Rect> clip;
};

void DrawGraphic(Graphic& graphic, Painter& painter, const Inherited& look) {
  // The dip is applied after the node's own transform, as it is expressed in world space.
  const Matrix toWorld = look.dip * graphic.GetNode()->LocalToWorld();
  const Rect area = graphic.GetRect()->LocalRect();
  const Color color = graphic.GetColor().WithAlpha(graphic.GetColor().a * look.alpha);
  if (color.a <= 0 || (look.clip && !look.clip->Overlaps(area.Transformed(toWorld)))) return;
  painter.SetClip(look.clip);
  painter.SetTransform(toWorld);
  graphic.Draw({painter, area, color, look.spriteScale});
}

void DrawBranch(const Node& node, Painter& painter, Inherited look) {
  if (const auto* group = EnabledOn<CanvasGroup>(node)) look.alpha *= group->Alpha();
  if (const auto* control = EnabledOn<Selectable>(node)) {
    look.alpha *= control->DrawnAlpha();
    if (control->DrawnScale() != 1) {
      // Multiplied on the right, so that a nested control's dip acts before those above it. Its
      // centre comes from the world rectangle, which knows nothing of dips.
      look.dip *= ScaledAbout(control->GetRect()->WorldRect().Center(), control->DrawnScale());
    }
  }
  // Those below can only multiply the alpha, so at zero the whole branch is skipped.
  if (look.alpha <= 0) return;
  // Drawn before the clip is narrowed, so a mask does not cut its own graphic, and before the
  // children, which land on top.
  if (auto* graphic = EnabledOn<Graphic>(node)) DrawGraphic(*graphic, painter, look);

  if (const std::optional<Rect> own = ClipOf(node)) {
    // The node's area follows the dip and is cut to the inherited clip: 0 to 100 within 50 to 200
    // leaves 50 to 100. With nothing inherited, it is cut against itself and stays whole.
    const Rect area = own->Transformed(look.dip);
    const Rect outer = look.clip.value_or(area);
    look.clip = Rect{glm::max(area.min, outer.min), glm::min(area.max, outer.max)};
  }
  for (const auto& child : node.OwnedChildren()) {
    if (BelongsToParentCanvas(*child)) DrawBranch(*child, painter, look);
  }
}

bool TakesPointers(const Node& node) {
  const Graphic* graphic = EnabledOn<Graphic>(node);
  return (graphic && graphic->BlocksPointers()) || EnabledOn<IPointerDownHandler>(node) ||
         EnabledOn<IPointerUpHandler>(node) || EnabledOn<IPointerClickHandler>(node) ||
         EnabledOn<IDragHandler>(node);
}

bool Covers(const Node& node, Vector2 worldPoint) {
  const Ref<RectTransform> rect = node.GetComponent<RectTransform>();
  if (!rect) return false;
  // The bounds rule out what is scaled to nothing, where every point would map to the pivot.
  const Rect bounds = rect->WorldRect();
  // The bounds are upright, so the test in local space is what settles a rotated rectangle. The
  // node's own z puts the point in its plane.
  return bounds.Width() > 0 && bounds.Height() > 0 && bounds.Contains(worldPoint) &&
         rect->LocalRect().Contains(node.InverseTransformPoint({worldPoint, node.Position().z}));
}

Node* HitInBranch(Node& node, Vector2 worldPoint) {
  // A point outside the clip rules out the branch, children included. Without a clip, a child can
  // be hit outside its parent's rectangle. Dips are ignored here, so a shrinking control keeps its
  // full touch area.
  if (const auto clip = ClipOf(node); clip && !clip->Contains(worldPoint)) return nullptr;

  const auto children = node.OwnedChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!BelongsToParentCanvas(**child)) continue;
    if (Node* hit = HitInBranch(**child, worldPoint)) return hit;
  }
  return TakesPointers(node) && Covers(node, worldPoint) ? &node : nullptr;
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("overlay", &Canvas::overlay)
      .Field("referenceHeight", &Canvas::referenceHeight)
      .Field("spriteScale", &Canvas::spriteScale)
      .Field("worldCamera", &Canvas::worldCamera)
      .Requires<RectTransform>();
}

const std::vector<Canvas*>& Canvas::AllEnabled() { return canvases->Members(); }

Ref<Camera> Canvas::WorldCamera() const { return worldCamera ? worldCamera : Camera::Main(); }

Vector2 Canvas::ScreenToWorld(Vector2 screenPoint) const {
  // Overlay units are pixels already, and without a camera the point passes through unchanged too.
  if (overlay || !WorldCamera()) return screenPoint;
  return WorldCamera()->ScreenToWorldPoint(screenPoint);
}

Vector2 Canvas::WorldToScreen(Vector2 worldPoint) const {
  return overlay || !WorldCamera() ? worldPoint : WorldCamera()->WorldToScreenPoint(worldPoint);
}

Ref<Node> Canvas::NodeAt(Vector2 screenPoint) const {
  return HitInBranch(Owner(), ScreenToWorld(screenPoint));
}

// With reference height 1000 on a 1600 by 800 screen, the size becomes 2000 by 1000 and the world
// scale 0.8, which covers the screen exactly.
void Canvas::FitToScreen() {
  if (!overlay) return;
  Node& node = Owner();
  GetComponent<RectTransform>()->SetSize({referenceHeight * Screen::Aspect(), referenceHeight});
  const Vector2 above = node.Parent() ? Vector2(node.Parent()->WorldScale()) : Vector2{1};
  // The parent's scale is divided out below: a parent at 2 turns 0.8 into a local 0.4. At zero no
  // local scale could make up for it, so scale and position stay as they are.
  if (above.x == 0 || above.y == 0) return;
  node.SetLocalScale({Screen::Size().y / referenceHeight / above, 1});
  node.SetPosition({Screen::Size() / 2.f, node.Position().z});
}

void Canvas::Draw(Painter& painter) {
  // A scale set in content wins over the default for the kind of canvas.
  DrawBranch(Owner(), painter, {spriteScale.value_or(overlay ? kPixelsPerUnit : 1)});
}

void Canvas::OnEnabled() {
  canvases->Add(this);
  FitToScreen();
}

// The list holds plain pointers, so a canvas must leave it before it is gone.
void Canvas::OnDisabled() { canvases->Remove(this); }

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::alpha);
}

// ClipOf uses the rectangle of a masked node without testing for null, and relies on this
// requirement.
void RectMask::Describe(Schema<RectMask>& schema) { schema.Requires<RectTransform>(); }

}  // namespace engine
