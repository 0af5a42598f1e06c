/*
 * Replaces $name in JSON by values that may themselves mention names. Apply walks the structure
 * and hands each text to ApplyToText, which calculates, looks up or interpolates; Lookup applies
 * the found value in turn, so chains of names are followed to the end.
 */
#include "pack/params.h"

#include <cctype>
#include <cstring>
#include <sstream>
#include <utility>

namespace pack {
namespace {

/// Where the name that begins at `from` ends.
size_t NameEnd(const std::string& text, size_t from) {
  auto isLetter = [&](size_t i) {
    return std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '_';
  };
  auto isDigit = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])); };
  size_t end = from;
  while (end < text.size() && (isLetter(end) || (end > from && isDigit(end)))) ++end;
  return end;
}

/// Works out numbers joined by + - * /, the last two binding tighter.
double Calculate(const std::string& formula) {
  std::istringstream input(formula);
  input.imbue(std::locale::classic());
  // `term` holds the product in progress until the next + or - adds it to `sum`: 2+3*4 ends with
  // sum 2 and term 12. A minus right before a number is read as part of it, so 2*-3 works.
  double sum = 0;
  double term = 0;
  for (char sign = '+'; true;) {
    double number = 0;
    if (!(input >> number) || !std::strchr("+-*/", sign)) {
      throw ContentError("can't work out " + formula);
    }
    if (sign == '+' || sign == '-') {
      sum += std::exchange(term, sign == '+' ? number : -number);
    } else {
      term = sign == '*' ? term * number : term / number;
    }
    if (!(input >> sign)) return sum + term;
  }
}

}  // namespace

void Params::Default(const Json& defaults) {
  if (!defaults.is_object()) throw ContentError("params must be an object");
  // emplace leaves an existing member alone, so earlier calls win.
  for (const auto& [name, value] : defaults.items()) values.emplace(name, Json(value));
}

Json Params::Lookup(const std::string& name) const {
  // While a name is being resolved it counts as missing here: with size set to "$size", the inner
  // lookup goes to the outer node instead of round in circles.
  if (!values.contains(name) || resolving.contains(name)) {
    if (!outer) throw ContentError("no value for $" + name);
    return outer->Lookup(name);
  }
  resolving.insert(name);
  Json value = Apply(values.at(name));
  resolving.erase(name);
  return value;
}

std::string Params::Interpolate(const std::string& text) const {
  std::string result;
  for (size_t at = 0; at < text.size();) {
    bool braced = text.compare(at, 2, "${") == 0;
    size_t begin = at + (braced ? 2 : 1);
    size_t end = braced || text[at] == '$' ? NameEnd(text, begin) : begin;
    // A $ with no name after it, as in $5, is kept as plain text.
    if (end == begin) {
      result += text[at++];
      continue;
    }
    if (braced && text[end] != '}') throw ContentError("unclosed ${ in \"" + text + "\"");
    Json value = Lookup(text.substr(begin, end - begin));
    result += value.is_string() ? value.get<std::string>() : value.dump();
    at = end + (braced ? 1 : 0);
  }
  return result;
}

Json Params::ApplyToText(const std::string& text) const {
  if (text.starts_with("=") && text.find('$') != std::string::npos) {
    return Calculate(Interpolate(text.substr(1)));
  }
  // A text that is just $w keeps the type of the value, so 3 stays a number; "${w}" gives the text
  // 3.
  bool wholeName = text.size() > 1 && text[0] == '$' && NameEnd(text, 1) == text.size();
  if (wholeName) return Lookup(text.substr(1));
  return Interpolate(text);
}

Json Params::Apply(const Json& value) const {
  if (value.is_string()) return ApplyToText(value.get_ref<const std::string&>());
  if (value.is_array()) {
    Json list = Json::array();
    for (const Json& element : value) list.push_back(Apply(element));
    return list;
  }
  if (!value.is_object()) return value;
  Json object = Json::object();
  for (const auto& [key, member] : value.items()) object[Interpolate(key)] = Apply(member);
  return object;
}

}  // namespace pack
