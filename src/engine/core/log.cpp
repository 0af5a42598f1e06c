/*
 * Hands each line to the installed sink alone or, while none is set, writes it to standard error
 * with a label for warnings and errors and a newline added.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {

LogSink logSink;

}  // namespace

void SetLogSink(LogSink sink) { logSink = std::move(sink); }

void WriteLog(LogLevel level, std::string_view line) {
  if (logSink) return logSink(level, line);
  const char* label = level == LogLevel::Error     ? "error: "
                      : level == LogLevel::Warning ? "warning: "
                                                   : "";
  const std::string text = fmt::format("{}{}\n", label, line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace engine
