/*
 * Damages text in a way that can be repeated. The constructor takes the samples apart into a stock
 * of values, and Mutate then changes random lines, either by walking down their JSON to one place
 * or by changing raw bytes. All choices draw on one generator that Mutate reseeds, so the same
 * samples, input and seed give the same result.
 */
#include "fuzz/mutator.h"

#include "common/text.h"

namespace zorpa {
namespace {

constexpr double kAwkwardNumbers[] = {0,     -1,   1,    2,    7,          0.5,          1e-30,
                                      1000,  1e9,  -1e9, 1e19, 2147483647, -2147483648., 3e38,
                                      -3e38, 1e300};

}  // namespace

Mutator::Mutator(const std::vector<std::string>& samples, std::vector<std::string> awkwardWords,
                 std::vector<std::string> guids)
    : awkwardWords(std::move(awkwardWords)), guids(std::move(guids)) {
  for (const std::string& sample : samples) {
    for (const auto& line : Split(sample, "\n")) Learn("", Json::Parse(line).value_or(Json()));
  }
}

// Stores containers whole as well as what is in them. Objects in an array go under "[]", the key
// that WithChangedItem also passes, so one can be swapped for another.
void Mutator::Learn(const std::string& key, const Json& value) {
  parts.push_back({key, value});
  partsByKey[key].push_back(value);
  for (const Json& item : value.Items()) Learn(item.IsObject() ? "[]" : "", item);
  for (const auto& member : value.Members()) Learn(member.key, member.value);
}

std::string Mutator::Mutate(const std::string& input, unsigned seed) {
  random.seed(seed);
  const auto pieces = Split(input, "\n");
  std::vector<std::string> lines(pieces.begin(), pieces.end());
  // Keeps at least one line, since the remainder by zero below would be undefined.
  lines.resize(std::max<std::size_t>(lines.size(), 1));
  do {
    std::string& line = lines[random() % lines.size()];
    const std::optional<Json> json = Json::Parse(line);
    line = json && !OneIn(40) ? Changed("", *json).Dump() : WithChangedBytes(line);
  } while (!OneIn(4));
  return fmt::format("{}", fmt::join(lines, "\n"));
}

Json Mutator::Changed(const std::string& key, const Json& value) {
  // Whatever has nothing in it is replaced here, so the two methods below have something to choose
  // from.
  if (value.Size() == 0 || OneIn(15)) return Replacement(key, value);
  return value.IsArray() ? WithChangedItem(value) : WithChangedMember(value);
}

Json Mutator::WithChangedItem(const Json& array) {
  const Json* chosen = &AnyOf(array.Items());
  Json changed = Json::Array();
  for (const Json& item : array.Items()) {
    // Compared by address, so an equal item elsewhere isn't taken for the chosen one. That one may
    // end up doubled, and it vanishes in 7 of 96 cases: not kept (7/8) and not changed (1/12).
    if (&item != chosen || OneIn(8)) changed.Push(item);
    if (&item == chosen && !OneIn(12)) changed.Push(Changed(item.IsObject() ? "[]" : "", item));
  }
  return changed;
}

Json Mutator::WithChangedMember(Json object) {
  // Of two, the one with more in it: most of a file is in few of its members.
  const auto [key, value] = std::ranges::max(
      {AnyOf(object.Members()), AnyOf(object.Members())}, {}, [](const Json::Member& member) {
        return member.value.Size() > 0 && !member.value[0].IsNumber();
      });
  if (OneIn(12)) return object.Set(AnyOf(parts).key, value);
  if (OneIn(12)) return object.Set(OneIn(2) ? AnyOf(guids) : AnyOf(awkwardWords), value);
  if (!OneIn(12)) return object.Set(key, Changed(key, value));
  object.Remove(key);
  return object;
}

Json Mutator::Replacement(const std::string& key, const Json& value) {
  if (OneIn(3) && partsByKey.contains(key)) return AnyOf(partsByKey[key]);
  if (OneIn(4)) return AnyOf(parts).value;
  if (OneIn(8)) return AnyOf(std::array{Json(), Json(true), Json::Array({value}), Json::Object()});
  if (!value.IsString()) return AnyOf(kAwkwardNumbers);
  // A number held in a string stays a string, so that it gets as far as the code that converts it.
  if (value.ToFloat()) return Json(AnyOf(kAwkwardNumbers)).Dump();
  return OneIn(3) ? AnyOf(awkwardWords) : AnyOf(guids);
}

std::string Mutator::WithChangedBytes(std::string text) {
  // The position may be the very end, which these string calls accept, so an empty text works too.
  const std::size_t at = random() % (text.size() + 1);
  if (OneIn(3)) return text.replace(at, 1, 1, char(random()));
  if (OneIn(2)) return text.insert(at, AnyOf(awkwardWords));
  const std::size_t length = random() % 40;
  return OneIn(2) ? text.erase(at, length) : text.insert(at, text.substr(at, length));
}

}  // namespace zorpa
