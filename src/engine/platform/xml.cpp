/*
 * Parses text with pugixml and copies the result into plain XmlElement values, which Select and
 * Attribute then search without the parser.
 */
#include "engine/platform/xml.h"

#include <pugixml.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

/// False when it is nested too deeply.
bool Fill(XmlElement& element, const pugi::xml_node& node, int depth) {
  // The document itself is depth 0 and its root 1, so 32 levels of elements pass and a 33rd is
  // refused.
  if (depth > XmlElement::kMaxDepth) return false;
  element.name = node.name();
  // This is the first run of text only: "x" for an element holding x, a child and y.
  element.text = node.text().get();
  for (const auto& attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const auto& child : node.children()) {
    // Comments and text are nodes too, but only elements become children.
    if (child.type() != pugi::node_element) continue;
    if (!Fill(element.children.emplace_back(), child, depth + 1)) return false;
  }
  return true;
}

std::nullopt_t Refuse(std::string_view reason) {
  LogError("cannot read XML: {}", reason);
  return std::nullopt;
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view text) {
  if (text.size() > kMaxSize) return Refuse("it is too long");
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) return Refuse(result.description());
  XmlElement top;
  if (!Fill(top, document, 0)) return Refuse("it is nested too deeply");
  return top;
}

// The pointers lead into this element's tree, so they last only while it lives unchanged.
std::vector<const XmlElement*> XmlElement::Select(std::string_view path) const {
  const std::size_t slash = path.find('/');
  std::vector<const XmlElement*> found;
  for (const XmlElement& child : children) {
    if (child.name != path.substr(0, slash)) continue;
    if (slash == path.npos) {
      found.push_back(&child);
    } else {
      // Every child that matches the first name is searched, so "Feed/Item" gathers the items of
      // all feeds.
      const auto below = child.Select(path.substr(slash + 1));
      found.insert(found.end(), below.begin(), below.end());
    }
  }
  return found;
}

std::string XmlElement::Attribute(std::string_view key) const {
  for (const auto& [attribute, value] : attributes) {
    if (attribute == key) return value;
  }
  return {};
}

}  // namespace engine
