#pragma once

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

namespace engine {

/// What the program, the driver with it, has allocated and not freed, in bytes.
inline double Allocated() {
#if __has_feature(address_sanitizer)
  return double(__sanitizer_get_current_allocated_bytes());
#else
  const auto info = mallinfo2();
  return double(info.uordblks + info.hblkhd);
#endif
}

}  // namespace engine
