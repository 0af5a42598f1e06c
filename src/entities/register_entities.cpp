/*
 * Makes the room systems, objects, surfaces, walls and states known to the engine by passing their
 * classes to engine::Register in a few grouped calls. The function takes nothing and keeps no
 * state of its own; a class joins by being named in one of the lists.
 */
#include "entities/register_entities.h"

#include "engine/scene/schema.h"
#include "entities/bed.h"
#include "entities/chair.h"
#include "entities/combo_system.h"
#include "entities/container.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "entities/shelf.h"
#include "entities/stack.h"
#include "entities/state_manager.h"
#include "entities/wall.h"

namespace zorpa {

void RegisterEntityClasses() {
  using engine::Register;
  Register<InteractiveSystem, IComboSystem, TrashSystem, IOScrollingObject, IONoScrollingObject>();
  Register<IEntity, IObject, RestPoint, IOSimple, IOStack, IOContainer, IOBasket, IOChair, IEBed>();
  Register<IEGroundSurface, IEGround, IEMainGround, IECounterStandingSurface, ChildrenSerializer,
           IEShelf, IETableTop>();
  Register<IEWall, IEWallOnly, IEObstructWall, IETable, SideWall, IEWallPartition, IEObstructArea,
           IOObstructTouchWall>();
  Register<IState, StateManager>();
}

}  // namespace zorpa
