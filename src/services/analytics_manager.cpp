/*
 * Gathers named events with their parameters and hands them to the analytics log. A Builder cleans
 * each name as it comes in, holds the parameters, and passes them on in Send(). Init() opens that
 * log and keeps the result in the flag that IsReady() reports.
 */
#include "services/analytics_manager.h"

#include <algorithm>

#include "common/text.h"
#include "engine/platform/analytics_log.h"

namespace zorpa {
namespace {

// Trimming comes first, so that blanks at the ends do not turn into underscores: "Palette Open"
// gives "Palette_Open".
std::string RemoveSpaces(std::string_view data) {
  std::string name(Trim(data));
  std::ranges::replace(name, ' ', '_');
  return name;
}

}  // namespace

// Another call after a failed open tries again; after a successful one it changes nothing.
engine::Routine AnalyticsManager::Init() {
  if (!isReady) isReady = engine::AnalyticsLog::Open();
  co_return;
}

AnalyticsManager::Builder::Builder(std::string_view eventName) : name(RemoveSpaces(eventName)) {}

AnalyticsManager::Builder& AnalyticsManager::Builder::Add(std::string_view paramName, Json value) {
  parameters.push_back({RemoveSpaces(paramName), value});
  Log("{},{}", parameters.back().key, value.IsString() ? value.AsString() : value.Dump());
  return *this;
}

void AnalyticsManager::Builder::Send() {
  engine::AnalyticsLog::Record(name, parameters);
  parameters.clear();
}

std::string AnalyticsManager::ColorText(Color color) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace zorpa
