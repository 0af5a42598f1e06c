#pragma once

#include <string>

#include "engine/render/image.h"

namespace engine::Gallery {

/// Puts a PNG file in a folder `album` of the user's pictures, beside any of the same name. It is
/// written in the background, and is there by the time the app has ended. A failure is logged.
void Save(Image image, const std::string& album, const std::string& fileName);

}  // namespace engine::Gallery
