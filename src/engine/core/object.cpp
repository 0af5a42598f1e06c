/*
 * Gives every Object a slot and a serial number for as long as it lives, which is what lets a Ref
 * notice that its target is gone. Slots are reused but serials count upward, so an old handle does
 * not match the slot's next owner.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
  std::vector<detail::Slot> slots;
  std::vector<std::uint32_t> vacant;
  std::uint32_t lastSerial = 0;
};

/// Never destroyed: objects with static lifetime give their slots back after `main`.
SlotTable& Table() {
  [[clang::no_destroy]] static SlotTable table;
  return table;
}

}  // namespace

detail::Slot* detail::slots = nullptr;

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // The type passed in is a pointer, so its name ends in an asterisk.
  name.pop_back();
  throw std::logic_error("used an empty Ref<" + name + ">");
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Looks only ahead of any template arguments, so a::Box<b::Cup> becomes Box<b::Cup>.
  const std::size_t lastColon = name.rfind(':', name.find('<'));
  return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

Object::Object() {
  SlotTable& table = Table();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
    table.slots.emplace_back();
    // Growth may move the array, and handles read it through this pointer.
    detail::slots = table.slots.data();
  }
  handle = {table.vacant.back(), ++table.lastSerial};
  table.vacant.pop_back();
  table.slots[handle.slot] = {this, handle.serial};
}

Object::~Object() { Expire(); }

std::string Object::DebugName() const { return TypeName(typeid(*this)); }

void Object::Expire() {
  // After an early call the destructor comes here again, when the slot may already belong to
  // another object.
  if (!handle.IsAlive()) return;
  Table().slots[handle.slot] = {};
  Table().vacant.push_back(handle.slot);
}

}  // namespace engine
