#pragma once

#include <vector>
#include "entities/simple.h"

namespace zorpa {

/// A board on which stickers and photos stay, inside its frame. It saves them as its "children".
class IOStickyBoard : public IObject {
 public:
  static void Describe(engine::Schema<IOStickyBoard>& schema);

  void Init() override { id = ID::STICKYBOARD; }
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override { std::erase(stickyObjectList, child); }
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override { RestoreChildren(node["children"]); }

 private:
  Ref<Node> content;  ///< What is pinned hangs under it. Its own node by default.
  std::vector<Ref<IObject>> stickyObjectList;
};

/// A sticker.
class IOStickyObject : public IOSimple {
 public:
  void Init() override;
};

}  // namespace zorpa
