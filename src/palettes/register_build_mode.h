#pragma once

namespace zorpa {

void RegisterBuildModeClasses();

}  // namespace zorpa
