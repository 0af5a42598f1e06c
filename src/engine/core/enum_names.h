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

/// The compiler spells a member as "… Value = Kind::Name]" and any other value as "(Kind)7".
template <auto Value>
consteval std::string_view SpellEnum() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(": )") + 1);
  return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view{} : text;
}

template <class Enum, int First, int... Index>
std::vector<EnumMember<Enum>> FindEnumMembers(std::integer_sequence<int, Index...>) {
  static constexpr std::string_view kNames[] = {SpellEnum<static_cast<Enum>(First + Index)>()...};
  std::vector<EnumMember<Enum>> members;
  for (int value = First; const std::string_view name : kNames) {
    if (!name.empty()) members.push_back({name, static_cast<Enum>(value)});
    ++value;
  }
  return members;
}

}  // namespace detail

/// The members whose values lie in a short range, ends included.
template <class Enum, int First, int Last>
std::vector<EnumMember<Enum>> EnumMembersBetween() {
  return detail::FindEnumMembers<Enum, First>(std::make_integer_sequence<int, Last - First + 1>{});
}

/// The members of an `enum class`, in the order of their values. Values from -1 to 63 are found
/// unaided. An enumeration with others lists them all in a function beside it:
/// `std::span<const engine::EnumMember<Kind>> ListMembers(Kind)`.
template <class Enum>
std::span<const EnumMember<Enum>> EnumMembers() {
  if constexpr (requires { ListMembers(Enum{}); }) {
    return ListMembers(Enum{});
  } else {
    static const auto members = EnumMembersBetween<Enum, -1, 63>();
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
