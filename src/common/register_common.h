#pragma once

namespace zorpa {

void RegisterCommonClasses();

}  // namespace zorpa
