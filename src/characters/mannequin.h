#pragma once

#include "common/vocabulary.h"

namespace zorpa {

/// The figure that shows a dragged garment unfolded.
class Mannequin : public engine::Component {};

}  // namespace zorpa
