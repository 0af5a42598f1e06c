#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace zorpa {

/// Collects the log's error lines while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) lines.emplace_back(line);
    });
  }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  ~ErrorLog() { engine::SetLogSink({}); }

  /// The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

 private:
  std::vector<std::string> lines;
};

}  // namespace zorpa
