#pragma once

#include <functional>

#include "entities/object.h"

/// The rules that holders share.
namespace zorpa::Placing {

/// The object's bottom is under a height by more than rounding, so that what rests on a line still
/// counts as on it when the room is loaded again.
bool IsBelow(Ref<IObject> object, float line);
/// The object sticks out of `area` by more than `margin` at a side, or somewhat less below.
bool SticksOut(Ref<IObject> object, Rect area, float margin);
/// The x nearest to the object's own at which, scaled, it lies between the sides of `area`; the
/// middle of `area` for what is wider.
float XInside(Ref<IObject> object, Rect area, float scale = 1);
/// Lets a refused object come to rest on a holder's rim. False without a rim, for an object below
/// the holder, and for furniture and cars.
bool RestOnRim(Ref<IObject> object, const IEntity& holder, Ref<engine::BoxCollider> rim);
/// Lets `product` succeed a pair that `dispose` takes out of play: it goes onto the holder of
/// `interactor`, and what the two carried is dropped.
void Replace(Ref<IEntity> interactee, Ref<IEntity> interactor, Ref<IObject> product,
             const std::function<void(Ref<IEntity>)>& dispose);

}  // namespace zorpa::Placing
