#include "props/register_props.h"

#include "engine/scene/schema.h"
#include "props/merger.h"
#include "props/register_household_props.h"
#include "props/register_play_props.h"
#include "props/wrappers.h"

namespace zorpa {

void RegisterPropClasses() {
  using engine::Register;
  Register<IOWrapper, IOCeilingMountWrapper, IOSimpleAdvanced, IOObstructTapInput, NotifyOnTap>();
  Register<MergerScriptable, MergerSystem>();
  RegisterHouseholdPropClasses();
  RegisterPlayPropClasses();
}

}  // namespace zorpa
