#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/assets.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A typeface, by the name of its file among the installed fonts.
class Font final : public Asset {
 public:
  static void Describe(Schema<Font>& schema);

  const std::string& FileName() const { return file; }

 private:
  std::string file;
};

/// UTF-8 text, wrapped to its rectangle and made smaller when it would not fit.
class Text final : public Graphic {
 public:
  Text();
  ~Text() override;
  static void Describe(Schema<Text>& schema);

  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  /// Draws a blinking caret after the text.
  void ShowCaret(bool shown) { caret = shown; }

  void Draw(const GraphicContext& context) override;

 private:
  struct Rendering;

  std::string text;
  float fontSize = 48;  ///< In the canvas's units.
  Alignment alignment = Alignment::Center;
  Ref<Font> font;  ///< Empty for the game's own.
  bool caret = false;
  std::unique_ptr<Rendering> rendering;
};

/// A field that takes the keyboard when it is tapped.
class TextInput final : public Component, public IPointerClickHandler {
 public:
  static void Describe(Schema<TextInput>& schema);

  const std::string& GetText() const { return text; }
  /// Cut to the character limit.
  void SetText(std::string value);
  void Focus();
  bool IsFocused() const;

  void OnPointerClick(const PointerEvent& event) override { Focus(); }

  /// The input phase hands over what was typed: UTF-8, with "\b" for backspace and "\n" for enter.
  static void Type(std::string_view typed);

  Event<std::string> OnValueChanged;

 private:
  void OnEnabled() override { Show(); }
  void OnUpdate() override { Show(); }
  void Show();

  std::string text;
  Ref<Text> label;
  Ref<Node> placeholder;  ///< Active while the field is empty and without the keyboard.
  int characterLimit = 500;
  bool multiline = false;
};

}  // namespace engine
