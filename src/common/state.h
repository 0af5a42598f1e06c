#pragma once

namespace zorpa {

/// Where something that slides wants to be. Slides ease towards the number, so `NA` is further out
/// than `Hidden`.
enum class State { NA = -1, Hidden, Visible };

}  // namespace zorpa
