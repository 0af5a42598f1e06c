#pragma once

namespace zorpa {

void RegisterAppClasses();

}  // namespace zorpa
