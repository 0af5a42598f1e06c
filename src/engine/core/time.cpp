/*
 * Counts locked steps and derives game seconds from that count alone, so slow drawing doesn't
 * change game time. The wall clock is separate, and a replacement set here feeds both WallTime and
 * LocalNow.
 */
#include "engine/core/time.h"

#include <ctime>

#include "engine/core/app_static.h"

namespace engine::Time {
namespace {

AppStatic<std::int64_t> frame;
AppStatic<WallClock> wallClock;

}  // namespace

std::int64_t Frame() { return *frame; }
// Divided as double and narrowed last: step 90 gives 1.5.
float Now() { return static_cast<float>(static_cast<double>(*frame) / kStepsPerSecond); }
void Advance() { ++*frame; }

void SetWallClock(WallClock clock) { *wallClock = std::move(clock); }

std::chrono::system_clock::time_point WallTime() {
  return *wallClock ? (*wallClock)() : std::chrono::system_clock::now();
}

DateTime LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(WallTime());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace engine::Time
