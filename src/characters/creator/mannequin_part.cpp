/*
 * Puts a chosen sprite, item or colour on one renderer and remembers the choice, so that it can be
 * written to JSON and restored.
 */
#include "characters/creator/mannequin_part.h"

#include "app/asset_loader.h"
#include "characters/look.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/simple.h"

namespace zorpa {

void MannequinPart::Describe(engine::Schema<MannequinPart>& schema) {
  schema.Field("renderer", &MannequinPart::renderer);
}

void ReadContent(MannequinPart& part, const Json& json, const engine::Reader& reader) {
  engine::ReadValue(part.renderer, json, reader);
}

Json GuidOrNull(const std::string& guid) { return guid.empty() ? Json{} : Json(guid); }

void MannequinPart::Show(std::string spriteGuid) {
  guid = std::move(spriteGuid);
  renderer->SetSprite(Look::LoadSprite(guid));
}

void MannequinPart::ShowItem(std::string itemGuid) {
  guid = std::move(itemGuid);
  // The GUID is kept even when no item loads; only the picture is emptied.
  const Ref<IOSimple> item = AssetLoader::LoadShipped<IOSimple>(guid);
  renderer->SetSprite(item ? item->GetSprite() : nullptr);
}

void MannequinPart::Tint(Color color) {
  renderer->SetColor(color);
  // Lets ColoredRecord save a colour where no sprite was ever chosen.
  isTinted = true;
}

Color MannequinPart::GetColor() const { return renderer->GetColor(); }

std::string MannequinPart::SpriteName() const {
  return renderer->GetSprite() ? renderer->GetSprite()->Name() : "";
}

Json MannequinPart::Record(std::string_view key) const {
  return guid.empty() ? Json{} : Json::Object().Set(key, guid);
}

Json MannequinPart::ColoredRecord(std::string_view key) const {
  // A part that was only tinted gives a null under `key` beside its colour, and Restore then
  // recolours the template's own sprite.
  if (guid.empty() && !isTinted) return {};
  return Json::Object().Set(key, GuidOrNull(guid)).Set("color", GetColor().Hex());
}

void MannequinPart::Restore(const Json& entry, std::string_view key) {
  // Lets callers restore every part without asking which ones the figure has.
  if (!renderer) return;
  guid = entry[key].AsString();
  // Without this test, an entry that names no sprite would blank the one that the template shows.
  if (!Look::IsNone(guid)) Show(guid);
  if (const std::optional<Color> color = Look::ParseColor(entry["color"])) Tint(*color);
}

}  // namespace zorpa
