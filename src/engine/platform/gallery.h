#pragma once

#include <future>
#include <string>
#include <utility>

#include "engine/render/image.h"

namespace engine::Gallery {

/// A photo on its way into the pictures.
class Saving {
 public:
  Saving() = default;

  /// Without waiting.
  bool IsDone() const;
  /// It is done, and the file is there.
  bool Succeeded() const;

 private:
  friend Saving Save(Image image, const std::string& album, const std::string& fileName);

  /// What went wrong, or nothing.
  explicit Saving(std::shared_future<std::string> failure) : failure(std::move(failure)) {}

  std::shared_future<std::string> failure;
};

/// Puts a PNG file in a folder `album` of the user's pictures, beside any of the same name. It is
/// written in the background, and is there by the time the app has ended. A failure is logged.
Saving Save(Image image, const std::string& album, const std::string& fileName);

}  // namespace engine::Gallery
