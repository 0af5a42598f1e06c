#pragma once

#include <string>
#include <string_view>

#include "common/vocabulary.h"

namespace engine {
class Reader;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

/// One renderer of a mannequin, and the choice that it shows. Content gives just the renderer.
struct MannequinPart {
  static void Describe(engine::Schema<MannequinPart>& schema);

  /// False for a part that this kind of figure does not have.
  explicit operator bool() const { return static_cast<bool>(renderer); }

  /// By the GUID of a sprite, and of a hat's or glasses' template. One that names none empties it.
  void Show(std::string spriteGuid);
  void ShowItem(std::string itemGuid);
  void Tint(Color color);
  Color GetColor() const;
  /// Empty while it shows nothing.
  std::string SpriteName() const;

  /// `{key: guid}`, or null while nothing is chosen.
  Json Record(std::string_view key) const;
  /// The same with "color", which counts as a choice too.
  Json ColoredRecord(std::string_view key) const;
  /// What `entry` does not name stays as the template shows it.
  void Restore(const Json& entry, std::string_view key);

  Ref<engine::SpriteRenderer> renderer;
  std::string guid;  ///< Empty until something is chosen.
  bool isTinted = false;
};

void ReadContent(MannequinPart& part, const Json& json, const engine::Reader& reader);

/// Null for an empty GUID.
Json GuidOrNull(const std::string& guid);

}  // namespace zorpa
