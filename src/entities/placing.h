#pragma once

#include <vector>

#include "entities/object.h"

/// The rules that holders share.
namespace zorpa::Placing {

/// The object's bottom is under a height by more than rounding, so that what rests on a line still
/// counts as on it when the room is loaded again.
bool IsBelow(Ref<IObject> object, float line);
/// The object sticks out of `area` by more than `margin` at a side, or somewhat less below.
bool SticksOut(Ref<IObject> object, Rect area, float margin);
/// The x nearest to the object's own at which, scaled, it lies between the sides of `area`.
float XInside(Ref<IObject> object, Rect area, float scale = 1);
/// Lets a refused object come to rest on a holder's rim. False without a rim, for an object below
/// the holder, and for furniture and cars.
bool RestOnRim(Ref<IObject> object, const IEntity& holder, Ref<engine::BoxCollider> rim);
/// Takes an entity that is about to be used up from its holder, and gives the things it carried,
/// for the caller to release once it has gone.
std::vector<Ref<IObject>> Unload(Ref<IEntity> entity);

}  // namespace zorpa::Placing
