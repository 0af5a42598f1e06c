#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorpa {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Cuts any of `characters` from both ends.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
/// With every occurrence of `part` removed.
std::string Without(std::string_view text, std::string_view part);

}  // namespace zorpa
