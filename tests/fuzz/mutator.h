#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/vocabulary.h"

namespace zorpa {

/// Damages saved files. A changed byte seldom gets past the parser, so it mostly changes a value of
/// one line's JSON: to an awkward one, or to any part of the samples.
class Mutator {
 public:
  Mutator(const std::vector<std::string>& samples, std::vector<std::string> awkwardWords,
          std::vector<std::string> guids);

  std::string Mutate(const std::string& input, unsigned seed);

 private:
  void Learn(const std::string& key, const Json& value);
  Json Changed(const std::string& key, const Json& value);
  Json WithChangedItem(const Json& array);
  Json WithChangedMember(Json object);
  Json Replacement(const std::string& key, const Json& value);
  std::string WithChangedBytes(std::string text);

  bool OneIn(unsigned times) { return random() % times == 0; }
  const auto& AnyOf(const auto& choices) { return choices[random() % std::size(choices)]; }

  std::vector<std::string> awkwardWords;
  std::vector<std::string> guids;
  std::vector<Json::Member> parts;
  std::map<std::string, std::vector<Json>> partsByKey;
  std::minstd_rand random;
};

}  // namespace zorpa
