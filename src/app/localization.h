#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "common/vocabulary.h"
#include "engine/scene/assets.h"

namespace engine {
class Font;
class Sprite;
}  // namespace engine

namespace zorpa {

/// One language's columns of the localisation table. docs/ui.md describes the table.
class LocalizationData {
 public:
  LocalizationData() = default;
  /// A language that the table lacks reads its first. Throws for a malformed table.
  LocalizationData(std::span<const std::string_view> lines, std::string_view language);

  /// Null for an empty or missing cell.
  const std::string* Find(std::string_view column, std::string_view id) const;

 private:
  using Column = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Column, std::less<>> data;
};

/// Looks things up in the device's language, then in English, then takes the caller's default.
class LocalizationManager {
 public:
  /// Without a table, or with a malformed one, every lookup gives its default.
  LocalizationManager(std::string_view table, std::string_view language);

  std::string GetText(std::string_view id, std::string_view defValue) const;
  Ref<engine::Font> GetFont(std::string_view id, Ref<engine::Font> defValue) const;
  Ref<engine::Sprite> GetSprite(std::string_view id, Ref<engine::Sprite> defValue) const;

 private:
  void LoadData(std::string_view csv, std::string_view lang);
  template <class T>
  Ref<T> Get(std::string_view id, Ref<T> defValue, std::string_view column) const;

  LocalizationData localizationData;
  LocalizationData defLocalizationData;
};

/// `GetText` of the running app.
std::string Localize(std::string_view id, std::string_view defValue);

/// Translates the label on its node when it starts; the label's own text is the default.
class LocalizedText : public engine::Component {
 public:
  static void Describe(engine::Schema<LocalizedText>& schema);

 protected:
  void OnStarted() override;

 private:
  std::string textId;
};

}  // namespace zorpa
