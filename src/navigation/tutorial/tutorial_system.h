#pragma once

#include "common/vocabulary.h"

namespace zorpa {

/// Guides the first launch.
class TutorialSystem : public engine::Component {
 public:
  bool isGameTutorialActive = false;
};

}  // namespace zorpa
