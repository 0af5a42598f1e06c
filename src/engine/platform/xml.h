#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An XML element with its attributes and the elements inside it.
struct XmlElement {
  static constexpr std::size_t kMaxSize = std::size_t{1} << 20;
  static constexpr int kMaxDepth = 32;

  /// The document: a nameless element that holds the root. Nothing, and a log line, for text that
  /// is not XML, is too long or is nested too deeply. Declared entities are never expanded.
  static std::optional<XmlElement> Parse(std::string_view text);

  /// The elements at a path such as "Feed/Item", in document order.
  std::vector<const XmlElement*> Select(std::string_view path) const;
  /// Empty when there is none.
  std::string Attribute(std::string_view key) const;

  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
};

}  // namespace engine
