/*
 * Describes the stored fields of each kind of creator item and paints the item onto the images of
 * its cell. ConfigureItemDisplay matches a list of GUIDs to the images by position, so the order
 * in each list has to agree with the cell's layout. Faces, eyebrows, beards and hair also take a
 * tint from one shared set of colours, which appliedColor() exposes for writing.
 * UpdateDisplayColor changes that tint without loading the sprites again.
 */
#include "characters/creator/wearable_asset.h"

#include <algorithm>

#include "app/asset_loader.h"
#include "characters/look.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "entities/simple.h"

namespace zorpa {
namespace {

using SpriteRef = Ref<engine::Sprite>;

// The colours in force until something is written through appliedColor(): a white face leaves the
// sprite as drawn, eyebrows and beard begin clear, and hair begins mid-grey.
struct AppliedColors {
  Color face = engine::kWhite;
  Color eyebrows = engine::kClear;
  Color beard = engine::kClear;
  Color hair{0.5f, 0.5f, 0.5f, 1};
};

// One set serves all cells, so a colour written through one appliedColor() reaches each item of
// that class.
engine::AppStatic<AppliedColors> applied;

// Adds the fields that all items share and returns the schema, so that each Describe can chain its
// own GUIDs after them.
template <class Item>
engine::Schema<Item>& Named(engine::Schema<Item>& schema) {
  schema.Field("identifier", &Item::identifier).Field("assetName", &Item::assetName);
  // Has to be decided at compile time: an item such as EyeAsset has no canEditColor, and naming it
  // there would not compile.
  if constexpr (std::derived_from<Item, ColorableAsset>) {
    schema.Field("canEditColor", &Item::canEditColor);
  }
  return schema;
}

// An index past the end is skipped, so a cell with fewer images simply lacks the last pieces.
void ShowAt(DisplayImages images, std::size_t index, SpriteRef sprite) {
  if (index < images.size()) images[index]->SetSprite(sprite);
}

// The first GUID goes to image 0, the next to image 1, and so on. Images beyond the list keep the
// sprite they had.
void Show(DisplayImages images, std::initializer_list<std::string_view> guids) {
  std::size_t index = 0;
  for (std::string_view guid : guids) ShowAt(images, index++, WearableAsset::LoadSprites(guid));
}

/// The pieces, and in the image after them the no-item picture, which shows only in their place.
void ShowOrEmpty(DisplayImages images, bool isEmpty,
                 std::initializer_list<std::string_view> guids) {
  // Both branches below set only some of the images, so without this a picture from the cell's
  // previous item could stay beside the new one.
  for (const auto& image : images) image->SetSprite(WearableAsset::TransparentSprite());
  // The number of pieces is also the index of the image after them: three pieces of pants put the
  // no-item picture in image 3, two shoes put it in image 2.
  if (isEmpty) return ShowAt(images, guids.size(), WearableAsset::EmptyItemSprite());
  Show(images, guids);
}

// The count is cut to the size of the span because first() must not be asked for more than there
// is. Hair asks for 2, and a cell with one image gets one tinted.
void Tint(DisplayImages images, std::size_t count, Color color) {
  for (const auto& image : images.first(std::min(count, images.size()))) image->SetColor(color);
}

// For GUIDs that name a wearable template and not a sprite. No GUID or "none" gives the no-item
// picture, a template that loads gives its own sprite, and one that doesn't load gives the
// transparent sprite.
SpriteRef SpriteOfTemplate(std::string_view guid) {
  if (Look::IsNone(guid)) return WearableAsset::EmptyItemSprite();
  const Ref<IOSimple> item = AssetLoader::LoadAssetByGUID<IOSimple>(guid);
  return item ? item->GetSprite() : WearableAsset::TransparentSprite();
}

}  // namespace

// The fallback is an argument, so the transparent sprite is fetched on each call, even when the
// GUID resolves.
SpriteRef WearableAsset::LoadSprites(std::string_view guid) {
  return AssetLoader::LoadAssetByGUID(guid, TransparentSprite());
}

SpriteRef WearableAsset::TransparentSprite() {
  return AssetLoader::LoadAssetByPath<engine::Sprite>("art/characters/body/blank");
}

SpriteRef WearableAsset::EmptyItemSprite() {
  return AssetLoader::LoadAssetByPath<engine::Sprite>("art/characters/palette/no_item");
}

void FaceAsset::Describe(engine::Schema<FaceAsset>& schema) {
  Named(schema).Field("faceGuid", &FaceAsset::faceGuid);
}

// Writing through this reference repaints nothing by itself; a cell takes the new colour when it
// is next configured or updated.
Color& FaceAsset::appliedColor() { return applied->face; }

void FaceAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // Shown() gives white for a face with canEditColor off, whatever colour is applied, so its
  // picture keeps the colours it was drawn in.
  Tint(displayImages, 1, Shown(appliedColor()));
  Show(displayImages, {faceGuid});
}

void FaceAsset::UpdateDisplayColor(DisplayImages displayImages) const {
  Tint(displayImages, 1, appliedColor());
}

void EyebrowsAsset::Describe(engine::Schema<EyebrowsAsset>& schema) {
  Named(schema).Field("eyebrowGuid", &EyebrowsAsset::eyebrowGuid);
}

Color& EyebrowsAsset::appliedColor() { return applied->eyebrows; }

void EyebrowsAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  Tint(displayImages, 1, Shown(appliedColor()));
  Show(displayImages, {eyebrowGuid});
}

void EyebrowsAsset::UpdateDisplayColor(DisplayImages displayImages) const {
  Tint(displayImages, 1, appliedColor());
}

void BeardAsset::Describe(engine::Schema<BeardAsset>& schema) {
  Named(schema).Field("beardGuid", &BeardAsset::beardGuid);
}

Color& BeardAsset::appliedColor() { return applied->beard; }

void BeardAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  Tint(displayImages, 1, Shown(appliedColor()));
  Show(displayImages, {beardGuid});
}

void BeardAsset::UpdateDisplayColor(DisplayImages displayImages) const {
  Tint(displayImages, 1, appliedColor());
}

void HairAsset::Describe(engine::Schema<HairAsset>& schema) {
  Named(schema)
      .Field("backHairGuid", &HairAsset::backHairGuid)
      .Field("foreHairGuid", &HairAsset::foreHairGuid);
}

Color& HairAsset::appliedColor() { return applied->hair; }

void HairAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // Back and front hair are separate sprites that share one colour, hence two tinted images.
  Tint(displayImages, 2, Shown(appliedColor()));
  Show(displayImages, {backHairGuid, foreHairGuid});
}

void HairAsset::UpdateDisplayColor(DisplayImages displayImages) const {
  Tint(displayImages, 2, appliedColor());
}

void EyeAsset::Describe(engine::Schema<EyeAsset>& schema) {
  Named(schema).Field("eyeBallGuid", &EyeAsset::eyeBallGuid);
}

void EyeAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // Eyes take no tint here, so the image keeps whatever colour it already has.
  Show(displayImages, {eyeBallGuid});
}

void MouthAsset::Describe(engine::Schema<MouthAsset>& schema) {
  Named(schema).Field("mouthGuid", &MouthAsset::mouthGuid);
}

void MouthAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  Show(displayImages, {mouthGuid});
}

void NoseAsset::Describe(engine::Schema<NoseAsset>& schema) {
  Named(schema).Field("noseGuid", &NoseAsset::noseGuid);
}

void NoseAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  Show(displayImages, {noseGuid});
}

void TailAsset::Describe(engine::Schema<TailAsset>& schema) {
  Named(schema).Field("tailGuid", &TailAsset::tailGuid);
}

void TailAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  Show(displayImages, {tailGuid});
}

void HornAsset::Describe(engine::Schema<HornAsset>& schema) {
  Named(schema).Field("hornGuid", &HornAsset::hornGuid);
}

void HornAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  Show(displayImages, {hornGuid});
}

void NewBornBodyAsset::Describe(engine::Schema<NewBornBodyAsset>& schema) {
  Named(schema).Field("bodyGuid", &NewBornBodyAsset::bodyGuid);
}

void NewBornBodyAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  Show(displayImages, {bodyGuid});
}

void EarAsset::Describe(engine::Schema<EarAsset>& schema) {
  Named(schema).Field("earGuid", &EarAsset::earGuid);
}

void EarAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  Show(displayImages, {earGuid, earGuid});
}

void ShirtAsset::Describe(engine::Schema<ShirtAsset>& schema) {
  Named(schema)
      .Field("shirtGuid", &ShirtAsset::shirtGuid)
      .Field("foldedGuid", &ShirtAsset::foldedGuid)
      .Field("rightHandGuid", &ShirtAsset::rightHandGuid)
      .Field("leftHandGuid", &ShirtAsset::leftHandGuid);
}

void ShirtAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // The list follows the cell's images and not the order of the fields. foldedGuid is stored with
  // the item but has no image in the cell.
  Show(displayImages, {leftHandGuid, rightHandGuid, shirtGuid});
}

void PantAsset::Describe(engine::Schema<PantAsset>& schema) {
  Named(schema)
      .Field("rightLegGuid", &PantAsset::rightLegGuid)
      .Field("leftLegGuid", &PantAsset::leftLegGuid)
      .Field("lowerBodyGuid", &PantAsset::lowerBodyGuid);
}

void PantAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // The lower body alone decides whether this is the choice of no pants; leg GUIDs are ignored
  // when it is "none".
  ShowOrEmpty(displayImages, Look::IsNone(lowerBodyGuid),
              {leftLegGuid, rightLegGuid, lowerBodyGuid});
}

void DressUpAsset::Describe(engine::Schema<DressUpAsset>& schema) {
  Named(schema)
      .Field("shirtGuid", &DressUpAsset::shirtGuid)
      .Field("foldedGuid", &DressUpAsset::foldedGuid)
      .Field("rightHandGuid", &DressUpAsset::rightHandGuid)
      .Field("leftHandGuid", &DressUpAsset::leftHandGuid)
      .Field("rightLegGuid", &DressUpAsset::rightLegGuid)
      .Field("leftLegGuid", &DressUpAsset::leftLegGuid)
      .Field("lowerBodyGuid", &DressUpAsset::lowerBodyGuid)
      .Field("drapeGuid", &DressUpAsset::drapeGuid);
}

void DressUpAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // The legs come right first here but left first in PantAsset, so the two lists can't be swapped.
  // An outfit without a drape gets the transparent sprite in the last image.
  Show(displayImages, {leftHandGuid, rightHandGuid, rightLegGuid, leftLegGuid, lowerBodyGuid,
                       shirtGuid, drapeGuid});
}

void DrapeAsset::Describe(engine::Schema<DrapeAsset>& schema) {
  Named(schema).Field("drapeGuid", &DrapeAsset::drapeGuid);
}

void DrapeAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // "none" is tested before loading because LoadSprites would turn it into the transparent sprite,
  // and the choice of no drape would look like a blank cell.
  ShowAt(displayImages, 0, Look::IsNone(drapeGuid) ? EmptyItemSprite() : LoadSprites(drapeGuid));
}

void FootWearAsset::Describe(engine::Schema<FootWearAsset>& schema) {
  Named(schema)
      .Field("footWearGuid", &FootWearAsset::footWearGuid)
      .Field("rightFootGuid", &FootWearAsset::rightFootGuid)
      .Field("leftFootGuid", &FootWearAsset::leftFootGuid);
}

void FootWearAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // footWearGuid only tells whether there are shoes; the pictures come from the two foot GUIDs.
  ShowOrEmpty(displayImages, Look::IsNone(footWearGuid), {leftFootGuid, rightFootGuid});
}

void EyeWearAsset::Describe(engine::Schema<EyeWearAsset>& schema) {
  Named(schema).Field("eyeWearGuid", &EyeWearAsset::eyeWearGuid);
}

void EyeWearAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // The GUID belongs to a template, so LoadSprites would not do here.
  ShowAt(displayImages, 0, SpriteOfTemplate(eyeWearGuid));
}

void HeadWearAsset::Describe(engine::Schema<HeadWearAsset>& schema) {
  Named(schema).Field("headWearGuid", &HeadWearAsset::headWearGuid);
}

void HeadWearAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  ShowAt(displayImages, 0, SpriteOfTemplate(headWearGuid));
}

void ColorAsset::Describe(engine::Schema<ColorAsset>& schema) {
  Named(schema).Field("color", &ColorAsset::color);
}

void ColorAsset::ConfigureItemDisplay(DisplayImages displayImages) const {
  // Only the tint is set: the swatch shows this item's own colour on whatever sprite the image
  // already has.
  Tint(displayImages, 1, color);
}

}  // namespace zorpa
