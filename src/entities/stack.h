#pragma once

#include "entities/simple.h"

namespace zorpa {

enum class StackCategory { None, Tyre, Cube, Book, TreeLog, Sack, Hay };

/// A prop that carries one more of its category, and that one another: a pile.
class IOStack : public IOSimple {
 public:
  static void Describe(engine::Schema<IOStack>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  bool IsChildStackPresent() const { return static_cast<bool>(stackedChild); }

  /// The height above its position at which the next item rests.
  float stackLine = 0;
  StackCategory stackCategory = StackCategory::None;
  Ref<IOStack> stackedChild;
  /// It lies on another item.
  bool IsStacked = false;
};

}  // namespace zorpa
