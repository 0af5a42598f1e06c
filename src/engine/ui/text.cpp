/*
 * Lays out and draws text, and feeds typed text into fields. Text::Draw keeps a Rendering with two
 * levels of work: the line breaks are redone only when the text, font, size or room changes, the
 * pictures only when the size in screen pixels changes. TextInput holds the edited string and
 * pushes it to its label in Show, which runs on each update because focus can change without the
 * text. Type sends the keyboard's input to whichever field is selected.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/typeface.h"

namespace engine {
namespace {

constexpr const char* kGameFont = "Andika-Bold.ttf";
constexpr Color kInk{0x4a / 255.f, 0x35 / 255.f, 0x48 / 255.f};

/// Lines are broken at one size, so that they break alike on every screen.
constexpr int kMeasuringPixels = 64;
constexpr int kFewestPixels = 8;
// Text that needs more pixels than this is drawn by enlarging its pictures.
constexpr int kMostPixels = 256;
/// Text that grows is rendered anew only this often for each doubling.
constexpr float kSizesPerDoubling = 6;
constexpr float kShrinkStep = 0.92f;
// Sixteen steps of 0.92 leave about 26% of the font size, so 48 shrinks to about 12.6 at the
// least. Text that still does not fit is drawn at that size.
constexpr int kMostShrinkSteps = 16;

// In font sizes.
constexpr float kLinePitch = 1.2f;
// From the top of a line's pitch down to its baseline.
constexpr float kBaselineDrop = 0.93f;
// Relative to the pen at the end of the last line, with y = 0 on the baseline.
constexpr Rect kCaret{{0.04f, -0.15f}, {0.11f, 0.8f}};

// Rounds up to the next sixth of a doubling, so pictures are mostly scaled down, not up. Sizes of
// 46 to 50 all give 51, and 52 gives 57; a slow zoom thus reuses its pictures.
int RenderedPixels(float wanted) {
  const float level = std::log2(Clamp(wanted, kFewestPixels, kMostPixels));
  return int(std::round(std::exp2(std::ceil(level * kSizesPerDoubling) / kSizesPerDoubling)));
}

bool IsCaretLit() { return Time::Frame() % Time::kStepsPerSecond < Time::kStepsPerSecond / 2; }

}  // namespace

/// The broken lines, and their pictures at the size last drawn.
struct Text::Rendering {
  // Everything that the line breaks depend on. A new input to the layout belongs here, or Draw
  // would keep stale lines; colour and alignment are applied while drawing and need no entry.
  struct Source {
    bool operator==(const Source&) const = default;

    std::string text;
    std::string fontFile;
    float fontSize;
    Vector2 room;
  };

  explicit Rendering(Source from) : source(std::move(from)), size(source.fontSize) {
    const Typeface& typeface = Typeface::Get(source.fontFile, kMeasuringPixels);
    for (int step = 0;; ++step, size *= kShrinkStep) {
      // The room's width is converted to measuring pixels: 300 units at font size 48 are 300 / 48
      // * 64 = 400 pixels. A smaller size therefore makes the same room wider for the words.
      lines = typeface.Wrap(source.text, source.room.x / size * kMeasuringPixels);
      // A single line passes whatever its height, so a low rectangle alone does not shrink it.
      const bool fits = lines.size() == 1 || Height() <= source.room.y;
      if (step == kMostShrinkSteps || (fits && !BreaksAWord())) break;
    }
  }

  float Height() const { return float(lines.size()) * size * kLinePitch; }
  bool BreaksAWord() const {
    // Several lines from text without a space or new line can only come from a cut inside the
    // word. Text that has either is not examined.
    return lines.size() > 1 && source.text.find_first_of(" \n") == std::string::npos;
  }

  void RenderAt(int wantedPixels) {
    // `pixels` starts at 0, below the smallest rendered size, so the first call renders. The lines
    // are kept as they were broken at the measuring size.
    if (std::exchange(pixels, wantedPixels) == wantedPixels) return;
    const Typeface& typeface = Typeface::Get(source.fontFile, pixels);
    ascent = float(typeface.Ascent());
    pictures.clear();
    for (const std::string& line : lines) {
      std::optional<Image> image = typeface.Render(line);
      pictures.push_back(image ? std::make_unique<Texture>(std::move(*image)) : nullptr);
    }
  }

  Source source;
  float size;
  std::vector<std::string> lines;
  int pixels = 0;
  float ascent = 0;
  std::vector<std::unique_ptr<Texture>> pictures;  ///< Null for an empty line.
};

void Font::Describe(Schema<Font>& schema) { schema.Field("file", &Font::file); }

Text::Text() { color = kInk; }
// Defined here because the unique_ptr can only delete a Rendering where that type is complete.
Text::~Text() = default;

void Text::Describe(Schema<Text>& schema) {
  schema.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("font", &Text::font);
}

void Text::Draw(const GraphicContext& context) {
  const Rect& area = context.area;
  // Empty text goes on when there is a caret, since Wrap still yields one empty line to place it
  // on. The size must be positive because the layout divides by it.
  if ((text.empty() && !caret) || fontSize <= 0 || area.Width() <= 0) return;
  Rendering::Source source{text, font ? font->FileName() : kGameFont, fontSize, area.Size()};
  if (!rendering || rendering->source != source) {
    rendering = std::make_unique<Rendering>(std::move(source));
  }
  const float size = rendering->size;
  const float pixelsPerUnit =
      context.painter.PixelsPerWorldUnit() * std::abs(Owner().WorldScale().y);
  rendering->RenderAt(RenderedPixels(size * pixelsPerUnit));

  // Local units for each rendered pixel: size 48 rendered at 51 pixels gives about 0.94.
  const float unit = size / float(rendering->pixels);
  const Vector2 place = AlignmentPoint(alignment);
  const float top = area.max.y - (area.Height() - rendering->Height()) * (1 - place.y);
  // One line pitch above the first baseline, because the loop moves down before it draws.
  Vector2 pen{0, top + size * (kLinePitch - kBaselineDrop)};
  for (const auto& picture : rendering->pictures) {
    const Vector2 extent = picture ? picture->Size() * unit : Vector2{0};
    pen = {area.min.x + (area.Width() - extent.x) * place.x, pen.y - size * kLinePitch};
    // The picture's top lies the ascent above the baseline, and its lower left corner one height
    // below that.
    const Rect line = Rect::FromSize(pen + Vector2{0, rendering->ascent * unit - extent.y}, extent);
    if (picture) context.painter.DrawRect(picture.get(), line, context.color);
    // Leaves the pen behind the last line, where the caret goes.
    pen.x += extent.x;
  }
  if (caret && IsCaretLit()) {
    context.painter.DrawRect(nullptr, {pen + kCaret.min * size, pen + kCaret.max * size},
                             context.color);
  }
}

void TextInput::Describe(Schema<TextInput>& schema) {
  schema.Field("text", &TextInput::text)
      .Field("label", &TextInput::label)
      .Field("placeholder", &TextInput::placeholder)
      .Field("characterLimit", &TextInput::characterLimit)
      .Field("multiline", &TextInput::multiline)
      .Requires<RectTransform>();
}

// Cuts before comparing, so typing into a full field changes nothing and raises no event. The
// label is updated before the listeners run.
void TextInput::SetText(std::string value) {
  value.resize(FirstCharacters(value, characterLimit).size());
  if (value == text) return;
  text = std::move(value);
  Show();
  OnValueChanged.Raise(text);
}

void TextInput::Focus() { Pointers::Select(GetNode()); }

bool TextInput::IsFocused() const {
  return IsActiveAndEnabled() && Pointers::Selected() == GetNode();
}

void TextInput::Type(std::string_view typed) {
  const Ref<Node> selected = Pointers::Selected();
  const Ref<TextInput> field = selected ? selected->GetComponent<TextInput>() : nullptr;
  if (typed.empty() || !field || !field->IsFocused()) return;

  // Edits a copy and sets it once, so a batch of keys raises at most one event and meets the limit
  // only at its end. Typing "ab\b" after "x" gives "xa".
  std::string edited = field->text;
  for (const char key : typed) {
    if (key == '\b') {
      // Removes a whole character, however many bytes it has. On empty text the count is -1, which
      // leaves it empty.
      edited.resize(FirstCharacters(edited, CharacterCount(edited) - 1).size());
    } else if (key == '\n' && !field->multiline) {
      // Enter gives up the keyboard and drops the keys after it; those before it are still set
      // below.
      Pointers::Select(nullptr);
      break;
    } else {
      edited += key;
    }
  }
  field->SetText(std::move(edited));
}

void TextInput::Show() {
  if (label) {
    label->SetText(text);
    label->ShowCaret(IsFocused());
  }
  if (placeholder) placeholder->SetActive(text.empty() && !IsFocused());
}

}  // namespace engine
