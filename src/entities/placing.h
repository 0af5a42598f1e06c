#pragma once

#include "entities/object.h"

/// The rules that shelves and containers share.
namespace zorpa::Placing {

/// The object sticks out of `area` by more than `margin` at a side, or somewhat less below.
bool SticksOut(Ref<IObject> object, Rect area, float margin);
/// The x nearest to the object's own at which, scaled, it lies between the sides of `area`.
float XInside(Ref<IObject> object, Rect area, float scale = 1);
/// Lets a refused object come to rest on a holder's rim. False without a rim, for an object below
/// the holder, and for furniture and cars.
bool RestOnRim(Ref<IObject> object, const IEntity& holder, Ref<engine::BoxCollider> rim);

}  // namespace zorpa::Placing
