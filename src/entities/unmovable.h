#pragma once

#include "entities/object.h"

namespace zorpa {

/// An object that no finger can hold. Drags pass through to what lies behind; taps still reach it.
template <std::derived_from<IObject> Base>
class Unmovable : public Base {
 public:
  Ref<IObject> OnPointerDown(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerDrag(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerUp(Vector2, int) override { return {}; }
};

}  // namespace zorpa
