/*
 * Fits a rectangle to the screen's safe area by turning pixels into anchors. Each update compares
 * the area with the one last applied, so the anchors are written and logged only on a change.
 */
#include "app/widgets/safe_area.h"

#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"

namespace zorpa {

namespace Screen = engine::Screen;

void ExtendedSafeArea::Describe(engine::Schema<ExtendedSafeArea>& schema) {
  schema.Field("safeAreaType", &ExtendedSafeArea::safeAreaType);
}

void ExtendedSafeArea::OnCreated() {
  if (!GetComponent<engine::RectTransform>()) engine::LogError("{} has no rectangle", DebugName());
  Refresh();
}

Rect ExtendedSafeArea::GetSafeArea() { return Screen::SafeArea(); }

void ExtendedSafeArea::Refresh() {
  if (GetSafeArea() != lastSafeArea) ApplySafeArea(GetSafeArea());
}

// An area that differs from the screen's own lasts until the next `Refresh`.
void ExtendedSafeArea::ApplySafeArea(Rect area) {
  const auto panel = GetComponent<engine::RectTransform>();
  if (!panel) return;
  lastSafeArea = area;
  const glm::bvec2 follows{safeAreaType != SafeAreaType::Height,
                           safeAreaType != SafeAreaType::Width};
  // Takes the new value on the axes that are followed and keeps the old one elsewhere. On a screen
  // 2000 high, a safe area from 100 to 1900 gives 0.05 and 0.95.
  panel->SetAnchors(glm::mix(panel->AnchorMin(), area.min / Screen::Size(), follows),
                    glm::mix(panel->AnchorMax(), area.max / Screen::Size(), follows));
  engine::Log("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
              Name(), area.min.x, area.min.y, area.Width(), area.Height(), Screen::Width(),
              Screen::Height());
}

}  // namespace zorpa
