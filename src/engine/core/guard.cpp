#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace engine {
namespace {

/// In a real run nobody collects them, and one mistake can repeat every frame.
constexpr std::size_t kMostErrorsKept = 100;

std::vector<std::string> reportedErrors;

}  // namespace

void ReportError(const Object* where, const std::exception& error) {
  std::string line = where ? where->DebugName() + ": " + error.what() : error.what();
  WriteLog(LogLevel::Error, line);
  if (reportedErrors.size() < kMostErrorsKept) reportedErrors.push_back(std::move(line));
}

std::vector<std::string> TakeReportedErrors() { return std::exchange(reportedErrors, {}); }

}  // namespace engine
