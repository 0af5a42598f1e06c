/*
 * Takes the first locale variable that isn't empty and turns its language code into an English
 * name.
 */
#include "engine/platform/language.h"

#include <cstdlib>
#include <map>
#include <string_view>

namespace engine::Device {

std::string Language() {
  static const std::map<std::string_view, std::string> kNames = {
      {"ar", "Arabic"},     {"da", "Danish"},    {"de", "German"},     {"es", "Spanish"},
      {"fi", "Finnish"},    {"fr", "French"},    {"id", "Indonesian"}, {"it", "Italian"},
      {"ja", "Japanese"},   {"ko", "Korean"},    {"nl", "Dutch"},      {"pl", "Polish"},
      {"pt", "Portuguese"}, {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},
      {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // Cuts off territory, encoding, modifier and further choices: "pt_BR.UTF-8" gives "pt".
    // Without a separator the whole value is looked up, so "C" ends as English.
    const auto known = kNames.find(locale.substr(0, locale.find_first_of("_.@:")));
    // An unknown code ends the search; the later variables are not tried.
    return known == kNames.end() ? "English" : known->second;
  }
  return "English";
}

}  // namespace engine::Device
