#pragma once

namespace zorpa {

/// Light, doors, the kitchen, drinks and hand tools.
void RegisterHouseholdPropClasses();

}  // namespace zorpa
