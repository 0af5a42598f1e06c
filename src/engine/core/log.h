#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log elsewhere than to standard error; an empty sink restores that.
void SetLogSink(LogSink sink);
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// For a failure that the caller expected and has dealt with. Mistakes go to `ReportError`.
inline void LogException(const std::exception& error) { WriteLog(LogLevel::Error, error.what()); }

}  // namespace engine
