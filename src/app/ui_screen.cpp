/*
 * Supplies a screen's defaults: back clears the current screen, exit destroys it.
 */
#include "app/ui_screen.h"

#include "app/screen_manager.h"

namespace zorpa {

void UIScreen::OnExit(Ref<UIScreen>) { engine::Destroy(GetNode()); }

bool UIScreen::OnBack() {
  ScreenManager::SetScreen(nullptr);
  return true;
}

}  // namespace zorpa
