#pragma once

#include "common/vocabulary.h"

namespace zorpa {

/// A full-screen panel. `ScreenManager` makes it and keeps at most one current.
class UIScreen : public engine::Component {
 public:
  /// Once, right after it is made.
  virtual void Init() {}
  /// Every frame while it is current.
  virtual void UIUpdate() {}
  virtual void OnEnter(Ref<UIScreen> /*prev*/) {}
  /// Destroys the screen; an override must see to that itself.
  virtual void OnExit(Ref<UIScreen> exit);
  /// Closes the screen. True when the press is used up.
  virtual bool OnBack();
};

}  // namespace zorpa
