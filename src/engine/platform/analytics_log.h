#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/json.h"

/// The desktop's analytics service: "analytics.jsonl" in the data folder, one event a line. Nothing
/// is sent anywhere.
namespace engine::AnalyticsLog {

/// Rather than grow past this, the file loses its older half.
inline constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

/// Whether the file can be written. The first failure of a run is logged, here or below.
bool Open();
/// The parameters keep their order, repeats included.
void Record(std::string_view name, std::span<const Json::Member> parameters);

}  // namespace engine::AnalyticsLog
