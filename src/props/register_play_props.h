#pragma once


namespace zorpa {

/// The garden, the toys, the rides and the other props that are no part of a household.
void RegisterPlayPropClasses();

}  // namespace zorpa
