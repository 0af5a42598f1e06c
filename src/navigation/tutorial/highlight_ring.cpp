#include "navigation/tutorial/highlight_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace zorpa {

void HighlightRing::Describe(engine::Schema<HighlightRing>& schema) {
  schema.Field("radius", &HighlightRing::radius).Field("smallest", &HighlightRing::smallest);
}

void HighlightRing::OnUpdate() {
  const Ref<engine::Camera> camera = engine::Camera::Main();
  const Ref<Node> highlight = GetNode()->Parent();
  if (!camera || !highlight) return;
  const Rect view = camera->View();
  const Vector3 at = highlight->Position();
  const float room =
      std::min({at.x - view.min.x, view.max.x - at.x, at.y - view.min.y, view.max.y - at.y});
  // While the highlight grows from nothing it fits anyway.
  const float grown = std::abs(highlight->WorldScale().x) * radius;
  const float share = grown > room ? std::max(room / grown, smallest) : 1.f;
  GetNode()->SetLocalScale({share, share, 1});
  // Beside a button right in a corner, or one that is still sliding in, it gives way.
  const float reach = std::min(grown * share, std::min(view.Width(), view.Height()) / 2);
  GetNode()->SetPosition({engine::Clamp(at.x, view.min.x + reach, view.max.x - reach),
                          engine::Clamp(at.y, view.min.y + reach, view.max.y - reach), at.z});
}

}  // namespace zorpa
