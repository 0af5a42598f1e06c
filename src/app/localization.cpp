/*
 * Parses a text table separated by tildes and answers lookups by column and id. The first line
 * names the languages, the second gives the block width and the column kinds, and each further
 * line holds an id followed by one block of cells per language. LocalizationManager parses the
 * table twice, for the wanted language and for English, and falls back from one to the other and
 * then to the caller's default. Localize is the shortcut that LocalizedText uses to translate its
 * label.
 */
#include "app/localization.h"

#include <algorithm>
#include <cctype>

#include "common/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "services/plugin_manager.h"

namespace zorpa {
namespace {

constexpr std::string_view kSeparator = "~";
constexpr std::string_view kFallbackLanguage = "English";
constexpr std::string_view kUseDefault = "####";

// The cells are views into the line, so they are valid only as long as the table's text.
std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> cells = Split(line, kSeparator);
  for (std::string_view& cell : cells) cell = Trim(cell, " \"");
  return cells;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // The parameter is unsigned because std::tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// Blank cells are dropped first, because a language is named once for a block of several columns.
// From "Id~English~~French~" remain Id, English and French; French is at 2, so its block is 1. An
// unknown language gets block 0.
std::size_t BlockOf(std::string_view language, std::string_view header) {
  std::vector<std::string_view> names = Cells(header);
  std::erase_if(names, [](std::string_view name) { return Trim(name).empty(); });
  for (std::size_t i = 1; i < names.size(); ++i) {
    if (SameLetters(Trim(names[i]), language)) return i - 1;
  }
  return 0;
}

[[noreturn]] void Refuse(std::string_view problem, std::string_view where) {
  throw std::runtime_error(fmt::format("The localisation table {}: {}", problem, where));
}

// For "2~Text~Font~Text~Font" the width is 2 and the kinds are Text and Font; the repeats for
// later languages are not read.
std::vector<std::string_view> ColumnKinds(std::string_view header) {
  const std::vector<std::string_view> cells = Cells(header);
  const int width = Json(cells[0]).AsInt();
  if (width < 1 || width >= std::ssize(cells)) Refuse("has a bad block width", header);
  std::vector<std::string_view> kinds;
  for (int i = 1; i <= width; ++i) kinds.push_back(Trim(cells[i]));
  return kinds;
}

}  // namespace

LocalizationData::LocalizationData(std::span<const std::string_view> lines,
                                   std::string_view language) {
  if (lines.size() < 2) Refuse("lacks a header", language);
  const std::vector<std::string_view> kinds = ColumnKinds(lines[1]);
  for (const std::string_view kind : kinds) {
    // Every kind gets its column here, even if it stays empty, so the lookup in the row loop below
    // always finds one.
    if (!data.emplace(kind, Column()).second) Refuse("repeats a column", kind);
  }
  // Cell 0 is the id. With two kinds and block 1 this gives 1 + 2 * 1 = 3, so the language's cells
  // are 3 and 4.
  const std::size_t first = 1 + kinds.size() * BlockOf(language, lines[0]);
  for (const std::string_view line : lines.subspan(2)) {
    const std::string_view id = Trim(line.substr(0, line.find(kSeparator)));
    // Blank lines end here, before the length check that would refuse them.
    if (id.empty()) continue;
    const std::vector<std::string_view> cells = Cells(line);
    if (cells.size() < first + kinds.size()) Refuse("has a short row", id);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      // An empty cell is not stored, so that Find returns null and the lookup moves on to the
      // fallback.
      if (cells[first + i].empty()) continue;
      if (!data.find(kinds[i])->second.emplace(id, cells[first + i]).second)
        Refuse("repeats an id", id);
    }
  }
}

const std::string* LocalizationData::Find(std::string_view column, std::string_view id) const {
  const auto kind = data.find(column);
  if (kind == data.end()) return nullptr;
  const auto cell = kind->second.find(id);
  return cell == kind->second.end() ? nullptr : &cell->second;
}

LocalizationManager::LocalizationManager(std::string_view table, std::string_view language) {
  try {
    if (!table.empty()) LoadData(table, language);
  } catch (const std::runtime_error& error) {
    engine::LogException(error);
  }
}

void LocalizationManager::LoadData(std::string_view csv, std::string_view lang) {
  const std::vector<std::string_view> lines = Split(csv, "\n");
  // Both languages are parsed before either member changes. If one parse throws, both members stay
  // empty and lookups give their defaults.
  LocalizationData own(lines, lang);
  defLocalizationData = LocalizationData(lines, kFallbackLanguage);
  localizationData = std::move(own);
}

std::string LocalizationManager::GetText(std::string_view id, std::string_view defValue) const {
  const std::string* text = localizationData.Find("Text", id);
  if (!text) text = defLocalizationData.Find("Text", id);
  // The marker counts as a found text, so a marker in the device's language leads straight to the
  // caller's default and skips English.
  return text && *text != kUseDefault ? *text : std::string(defValue);
}

template <class T>
Ref<T> LocalizationManager::Get(std::string_view id, Ref<T> defValue,
                                std::string_view column) const {
  // Unlike GetText, this also tries English when the path was found but its asset did not load.
  for (const LocalizationData* language : {&localizationData, &defLocalizationData}) {
    const std::string* path = language->Find(column, id);
    if (const Ref<T> asset = path ? engine::LoadAsset<T>(*path) : nullptr) return asset;
  }
  return defValue;
}

Ref<engine::Font> LocalizationManager::GetFont(std::string_view id,
                                               Ref<engine::Font> defValue) const {
  return Get(id, defValue, "Font");
}

Ref<engine::Sprite> LocalizationManager::GetSprite(std::string_view id,
                                                   Ref<engine::Sprite> defValue) const {
  return Get(id, defValue, "Sprite");
}

std::string Localize(std::string_view id, std::string_view defValue) {
  return PluginManager::Instance()->Localization().GetText(id, defValue);
}

void LocalizedText::Describe(engine::Schema<LocalizedText>& schema) {
  schema.Field("textId", &LocalizedText::textId);
}

void LocalizedText::OnStarted() {
  const Ref<engine::Text> label = GetComponent<engine::Text>();
  label->SetText(Localize(textId, label->GetText()));
}

}  // namespace zorpa
