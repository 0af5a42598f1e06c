/*
 * Cuts, splits and filters text. `Trim` and `Split` return views into the caller's text, which
 * must outlive them.
 */
#include "common/text.h"

#include <algorithm>

namespace zorpa {

std::string_view Trim(std::string_view text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  // When nothing is left, `find_last_not_of` gives npos, which plus 1 wraps to 0: an empty view.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::string Without(std::string_view text, std::string_view part) {
  // An empty separator would be found at 0 for ever, so it must not reach `Split`.
  if (part.empty()) return std::string(text);
  std::string rest;
  for (const std::string_view piece : Split(text, part)) rest += piece;
  return rest;
}

}  // namespace zorpa
