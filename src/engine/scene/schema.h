#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

/// What a button or a clip event hands to an action that takes a parameter.
struct ActionArgument {
  Json value;
  Ref<Node> node;  ///< For a parameter that is a `Ref` to a node or to one of its components.
};

/// One method that content may call by name.
class Action {
 public:
  explicit Action(std::string_view name) : name(name) {}
  virtual ~Action() = default;

  std::string_view Name() const { return name; }
  virtual void Call(void* owner, const ActionArgument& argument) const = 0;

 private:
  std::string_view name;
};

/// What one class declares itself, without its bases.
struct Declarations {
  FieldList fields;
  std::vector<std::unique_ptr<Action>> actions;
  /// Each gives the component that the node lacks, or null.
  std::vector<std::unique_ptr<Component> (*)(const Node&)> requirements;
};

/// What a class's `Describe` fills in. That one list drives loading, copying, button bindings, clip
/// events and messages. A registered class has the declarations of its registered bases too.
/// Names must be literals.
template <class T>
class Schema {
 public:
  explicit Schema(Declarations& declarations) : declarations(declarations) {}

  /// `read` replaces the type's usual form in content, for example to allow names for numbers.
  template <class Value, class Owner>
  Schema& Field(
      std::string_view name, Value Owner::*member,
      std::type_identity_t<void (*)(Value&, const Json&, const Reader&)> read = &ReadValue<Value>) {
    declarations.fields.emplace_back(std::make_unique<MemberField<Value>>(name, member, read));
    return *this;
  }

  /// A method with no parameter or one: a field type, or a `Ref` to a node or a component.
  template <class Result, class Owner, class... Parameter>
    requires(sizeof...(Parameter) <= 1)
  Schema& Action(std::string_view name, Result (Owner::*method)(Parameter...)) {
    declarations.actions.emplace_back(
        std::make_unique<MethodAction<Result, Parameter...>>(name, method));
    return *this;
  }

  /// The node gets a `Needed`, when it has none, along with this component.
  template <class Needed>
  Schema& Requires() {
    declarations.requirements.push_back([](const Node& node) -> std::unique_ptr<Component> {
      return node.GetComponent<Needed>() ? nullptr : std::make_unique<Needed>();
    });
    return *this;
  }

 private:
  template <class Value>
  class MemberField final : public engine::Field {
   public:
    using ReadFunction = void (*)(Value&, const Json&, const Reader&);
    MemberField(std::string_view name, Value T::*member, ReadFunction read)
        : engine::Field(name), member(member), read(read) {}

    void Read(void* owner, const Json& json, const Reader& reader) const override {
      read(static_cast<T*>(owner)->*member, json, reader);
    }
    void Copy(void* to, const void* from, const Remap& remap) const override {
      CopyValue(static_cast<T*>(to)->*member, static_cast<const T*>(from)->*member, remap);
    }

   private:
    Value T::*member;
    ReadFunction read;
  };

  template <class Result, class... Parameter>
  class MethodAction final : public engine::Action {
   public:
    MethodAction(std::string_view name, Result (T::*method)(Parameter...))
        : engine::Action(name), method(method) {}

    void Call(void* owner, [[maybe_unused]] const ActionArgument& argument) const override {
      static_assert(!std::is_same_v<Result, Routine>, "bind a method that starts the routine");
      (static_cast<T*>(owner)->*method)(Convert<std::remove_cvref_t<Parameter>>(argument)...);
    }

   private:
    template <class Value>
    Value Convert(const ActionArgument& argument) const {
      Value value{};
      if constexpr (std::is_same_v<Value, Ref<Node>>) {
        value = argument.node;
      } else if constexpr (detail::kIs<Value, Ref>) {
        using Wanted = std::remove_pointer_t<decltype(value.Get())>;
        if (argument.node) value = argument.node->GetComponent<Wanted>();
      } else if (!argument.value.IsNull()) {
        ReadValue(value, argument.value, Reader(std::string(Name())));
      }
      return value;
    }

    Result (T::*method)(Parameter...);
  };

  Declarations& declarations;
};

template <class T>
const FieldList& detail::RecordFields() {
  static const FieldList fields = [] {
    Declarations declarations;
    Schema<T> schema(declarations);
    T::Describe(schema);
    return std::move(declarations.fields);
  }();
  return fields;
}

/// A component or asset class as the registry knows it.
struct ClassEntry {
  const std::type_info* type = nullptr;
  std::unique_ptr<Object> (*create)() = nullptr;  ///< Null for an abstract class.
  void* (*cast)(Object&) = nullptr;               ///< Null for an object of another class.
  Declarations declarations;
};
void RegisterClass(ClassEntry entry);

/// Lets content name these classes, by their names without namespace, and lets them be copied.
/// Bases that declare anything are registered too, abstract or not. Repeating it is harmless.
template <class... Classes>
void Register() {
  const auto add = []<class T>(std::type_identity<T>) {
    ClassEntry entry;
    entry.type = &typeid(T);
    entry.cast = [](Object& object) -> void* { return dynamic_cast<T*>(&object); };
    if constexpr (std::is_default_constructible_v<T>) {
      entry.create = [] { return std::unique_ptr<Object>(std::make_unique<T>().release()); };
    }
    if constexpr (Described<T>) {
      Schema<T> schema(entry.declarations);
      T::Describe(schema);
    }
    RegisterClass(std::move(entry));
  };
  (add(std::type_identity<Classes>{}), ...);
}

}  // namespace engine
