#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

/// Game time moves in locked steps, however long they take to draw.
namespace engine::Time {

inline constexpr int kStepsPerSecond = 60;
/// The frame time in seconds.
inline constexpr float kDelta = 1.f / kStepsPerSecond;

/// The number of the running step; 0 before the first.
std::int64_t Frame();
/// Seconds of play since launch.
float Now();
void Advance();

using WallClock = std::function<std::chrono::system_clock::time_point()>;
/// Replaces the device's clock until the app ends.
void SetWallClock(WallClock clock);
std::chrono::system_clock::time_point WallTime();

/// The wall clock's reading in the device's time zone.
struct DateTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12.
  int day = 1;    ///< 1 to 31.
  int hour = 0;
  int minute = 0;
  int second = 0;
};
DateTime LocalNow();

}  // namespace engine::Time
