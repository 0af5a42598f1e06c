#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A knob that follows one finger within a round base, and springs back.
class Joystick final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IDragHandler {
 public:
  static void Describe(Schema<Joystick>& schema);

  /// At most 1 long; zero when it is let go.
  Vector2 Direction() const { return direction; }
  float Horizontal() const { return direction.x; }
  float Vertical() const { return direction.y; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnDisabled() override { LetGo(); }
  void LetGo();

  Ref<RectTransform> knob;
  std::optional<int> pointer;
  Vector2 direction{0};
};

}  // namespace engine
