/*
 * Passes the UI classes listed here, components as well as the Font asset, to the schema's
 * Register in one call; a new class joins by being added to the list.
 */
#include "engine/ui/register_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiClasses() {
  Register<RectTransform, Canvas, CanvasGroup, RectMask, Graphic, UiImage, RawImage, Font, Text,
           TextInput, Selectable, Button, Toggle, PointerTrigger, ScrollView, LayoutGroup,
           LineLayout, Joystick>();
}

}  // namespace engine
