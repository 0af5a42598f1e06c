#pragma once

#include "common/vocabulary.h"

namespace zorpa {

/// Lets a button open the selection screen.
class GM_Delegate : public engine::Component {
 public:
  static void Describe(engine::Schema<GM_Delegate>& schema);

  void Play();
};

/// A marker with no behaviour.
class DebugBehaviour : public engine::Component {};

}  // namespace zorpa
