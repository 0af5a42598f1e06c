/*
 * Keeps lists of the enabled cameras and global lights, and converts points between screen,
 * viewport and world. The enable and disable hooks maintain the lists, while Main and Current
 * choose from them on each call, so no choice is cached. World conversions go through View, worked
 * out afresh from the node's position, the size and the aspect.
 */
#include "engine/render/camera.h"

#include "engine/core/app_static.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/active_list.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

AppStatic<ActiveList<Camera>> cameras;
AppStatic<ActiveList<GlobalLight>> lights;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("worldOnly", &Camera::worldOnly)
      .Field("depth", &Camera::depth)
      .Field("offscreen", &Camera::offscreen);
}

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : AllEnabled()) {
    if (camera->offscreen || camera->target) continue;
    // With >=, the later of equals wins: depths 0, 1, 1 give the third camera.
    if (!main || camera->depth >= main->depth) main = camera;
  }
  return main;
}

const std::vector<Camera*>& Camera::AllEnabled() { return cameras->Members(); }

void Camera::OnEnabled() { cameras->Add(this); }

void Camera::OnDisabled() { cameras->Remove(this); }

float Camera::Aspect() const {
  return target ? target->Size().x / target->Size().y : Screen::Aspect();
}

Rect Camera::View() const {
  // At size 5.76 and aspect 2 the view is 23.04 wide and 11.52 high.
  return Rect::Around(Owner().Position(), Vector2{Aspect(), 1} * (2 * orthographicSize));
}

void Camera::Render() { DrawView(*this, *target); }

Vector3 Camera::ScreenToWorldPoint(Vector2 screenPoint) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vector2 Camera::WorldToScreenPoint(Vector2 worldPoint) const {
  return WorldToViewportPoint(worldPoint) * Screen::Size();
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screenPoint) const {
  return screenPoint / Screen::Size();
}

Vector3 Camera::ViewportToWorldPoint(Vector2 viewportPoint) const {
  const Rect view = View();
  // Viewport (0.5, 0.5) gives the node's own position; values outside 0..1 give points beyond the
  // view.
  return {view.min + viewportPoint * view.Size(), Owner().Position().z};
}

Vector2 Camera::WorldToViewportPoint(Vector2 worldPoint) const {
  const Rect view = View();
  return (worldPoint - view.min) / view.Size();
}

void GlobalLight::Describe(Schema<GlobalLight>& schema) {
  schema.Field("color", &GlobalLight::color);
}

Color GlobalLight::Current() {
  // The light's own alpha is replaced by 1, so only its colour channels matter.
  return lights->Members().empty() ? kWhite : lights->Members().back()->color.WithAlpha(1);
}

void GlobalLight::OnEnabled() { lights->Add(this); }

void GlobalLight::OnDisabled() { lights->Remove(this); }

}  // namespace engine
