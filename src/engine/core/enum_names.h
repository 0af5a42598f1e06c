#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class Enum>
struct EnumMember {
  std::string_view name;
  Enum value;
};

namespace detail {

inline constexpr int kLowestEnumValue = -1;
inline constexpr int kEnumValueCount = 65;

/// The compiler spells a member as "… Value = Kind::Name]" and any other value as "(Kind)7".
template <auto Value>
consteval std::string_view SpellEnum() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(": )") + 1);
  return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view{} : text;
}

template <class Enum, int... Index>
std::vector<EnumMember<Enum>> FindEnumMembers(std::integer_sequence<int, Index...>) {
  static constexpr std::string_view kNames[] = {
      SpellEnum<static_cast<Enum>(Index + kLowestEnumValue)>()...};
  std::vector<EnumMember<Enum>> members;
  for (int i = 0; i < kEnumValueCount; ++i) {
    if (!kNames[i].empty()) members.push_back({kNames[i], static_cast<Enum>(i + kLowestEnumValue)});
  }
  return members;
}

}  // namespace detail

/// The members of an `enum class`, in the order of their values. Values from -1 to 63 are found
/// unaided. An enumeration with others lists them all in a function beside it:
/// `std::span<const engine::EnumMember<Kind>> ListMembers(Kind)`.
template <class Enum>
std::span<const EnumMember<Enum>> EnumMembers() {
  if constexpr (requires { ListMembers(Enum{}); }) {
    return ListMembers(Enum{});
  } else {
    static const auto members =
        detail::FindEnumMembers<Enum>(std::make_integer_sequence<int, detail::kEnumValueCount>{});
    return members;
  }
}

/// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
  for (const auto& member : EnumMembers<Enum>()) {
    if (member.value == value) return member.name;
  }
  return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& member : EnumMembers<Enum>()) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace engine
