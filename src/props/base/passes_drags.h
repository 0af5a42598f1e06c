#pragma once

#include "entities/object.h"

namespace zorpa {

/// A `Base` that, while static, lets a finger through to what lies behind it, so that the room can
/// be scrolled from there. Taps still reach it.
template <class Base>
class PassesDragsWhenStatic : public Base {
 public:
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override {
    return this->IsStatic() ? nullptr : Base::OnPointerDown(worldPoint, pointerId);
  }
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId) override {
    return this->IsStatic() ? nullptr : Base::OnPointerDrag(worldPoint, pointerId);
  }
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId) override {
    return this->IsStatic() ? nullptr : Base::OnPointerUp(worldPoint, pointerId);
  }
};

}  // namespace zorpa
