/*
 * Shows one question at a time over the game, as a persistent copy of a template node. Show stores
 * the overlay and its answer in `current`; a tapped button and Dismiss both end in Close, which
 * empties it.
 */
#include "engine/platform/dialog.h"

#include "engine/core/app_static.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine::Dialog {
namespace {

struct OpenDialog {
  Ref<Node> overlay;
  Answer answer;
};
AppStatic<OpenDialog> current;

bool Close(const std::string& tapped) {
  // Emptied before the answer is called, so an answer may call Show without closing this dialog
  // again, and a second Close finds nothing to do.
  const OpenDialog closed = std::exchange(*current, {});
  if (!closed.overlay) return false;
  closed.overlay->SetActive(false);
  Destroy(closed.overlay);
  if (closed.answer) closed.answer(tapped);
  return true;
}

void SetLabel(Ref<Node> node, const std::string& text) {
  node->GetComponentInChildren<Text>()->SetText(text);
}

void AddButton(Ref<Node> prototype, const std::string& text) {
  const Ref<Node> button = Instantiate(prototype, prototype->Parent());
  // The new name also keeps Show's next search for "Prototype" on the template.
  button->SetName(text);
  button->SetActive(true);
  SetLabel(button, text);
  // The text is captured by value, since the caller's list may be gone by the time of the tap.
  button->GetComponent<Button>()->OnClick.Subscribe(button, [text] { Close(text); });
}

}  // namespace

void Show(const std::string& title, const std::string& message,
          const std::vector<std::string>& buttons, Answer answer) {
  Dismiss();
  const Ref<Node> overlay = Instantiate(LoadAsset<Node>(Assets::Settings()["dialog"].AsString()));
  MakePersistent(overlay);
  SetLabel(overlay->FindBelow("Title"), title);
  SetLabel(overlay->FindBelow("Message"), message);
  for (const std::string& text : buttons) AddButton(overlay->FindBelow("Prototype"), text);
  *current = {overlay, std::move(answer)};
}

bool Dismiss() { return Close({}); }

}  // namespace engine::Dialog
