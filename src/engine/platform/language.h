#pragma once

#include <string>

namespace engine::Device {

/// The English name of the user's language, such as "French"; "English" when it is not known.
std::string Language();

}  // namespace engine::Device
