#pragma once

#include <span>
#include <string>

#include "common/vocabulary.h"

namespace engine {
class Sprite;
class UiImage;
}  // namespace engine

namespace zorpa {

/// The images of one cell in the creator's list, in the order that its category's items expect.
using DisplayImages = std::span<const Ref<engine::UiImage>>;

/// One choice in the creator. It names its pictures by GUID and loads them when it is shown.
struct WearableAsset {
  virtual ~WearableAsset() = default;

  virtual void ConfigureItemDisplay(DisplayImages displayImages) const = 0;
  /// The mannequin's colour for this kind of item has changed.
  virtual void UpdateDisplayColor(DisplayImages /*displayImages*/) const {}

  /// The transparent sprite for a GUID that names none.
  static Ref<engine::Sprite> LoadSprites(std::string_view guid);
  static Ref<engine::Sprite> TransparentSprite();
  /// The picture of the choice to wear nothing.
  static Ref<engine::Sprite> EmptyItemSprite();

  std::string identifier;
  std::string assetName;
};

class IColorable {
 public:
  virtual ~IColorable() = default;
  virtual bool CanEditColor() const = 0;
};

/// An item whose cell is tinted with the colour that the mannequin wears for that part.
struct ColorableAsset : WearableAsset, IColorable {
  bool CanEditColor() const override { return canEditColor; }

  bool canEditColor = true;

 protected:
  Color Shown(Color applied) const { return canEditColor ? applied : engine::kWhite; }
};

struct FaceAsset : ColorableAsset {
  static void Describe(engine::Schema<FaceAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;
  void UpdateDisplayColor(DisplayImages displayImages) const override;

  /// Shared by all items of the class, as in the three below; the mannequin writes it.
  static Color& appliedColor();
  std::string faceGuid;
};

struct EyebrowsAsset : ColorableAsset {
  static void Describe(engine::Schema<EyebrowsAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;
  void UpdateDisplayColor(DisplayImages displayImages) const override;

  static Color& appliedColor();
  std::string eyebrowGuid;
};

struct BeardAsset : ColorableAsset {
  static void Describe(engine::Schema<BeardAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;
  void UpdateDisplayColor(DisplayImages displayImages) const override;

  static Color& appliedColor();
  std::string beardGuid;
};

/// Images: back, front.
struct HairAsset : ColorableAsset {
  static void Describe(engine::Schema<HairAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;
  void UpdateDisplayColor(DisplayImages displayImages) const override;

  static Color& appliedColor();
  std::string backHairGuid;
  std::string foreHairGuid;
};

struct EyeAsset : WearableAsset {
  static void Describe(engine::Schema<EyeAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string eyeBallGuid;
};

struct MouthAsset : WearableAsset {
  static void Describe(engine::Schema<MouthAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string mouthGuid;
};

struct NoseAsset : WearableAsset {
  static void Describe(engine::Schema<NoseAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string noseGuid;
};

struct TailAsset : WearableAsset {
  static void Describe(engine::Schema<TailAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string tailGuid;
};

struct HornAsset : WearableAsset {
  static void Describe(engine::Schema<HornAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string hornGuid;
};

struct NewBornBodyAsset : WearableAsset {
  static void Describe(engine::Schema<NewBornBodyAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string bodyGuid;
};

/// Images: the same ear twice.
struct EarAsset : WearableAsset {
  static void Describe(engine::Schema<EarAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string earGuid;
};

/// Images: left sleeve, right sleeve, body.
struct ShirtAsset : WearableAsset {
  static void Describe(engine::Schema<ShirtAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string shirtGuid;
  std::string foldedGuid;
  std::string rightHandGuid;
  std::string leftHandGuid;
};

/// Images: left leg, right leg, lower body, no-item picture.
struct PantAsset : WearableAsset {
  static void Describe(engine::Schema<PantAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string rightLegGuid;
  std::string leftLegGuid;
  std::string lowerBodyGuid;
};

/// Images: left sleeve, right sleeve, right leg, left leg, lower body, body, drape.
struct DressUpAsset : WearableAsset {
  static void Describe(engine::Schema<DressUpAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string shirtGuid;
  std::string foldedGuid;
  std::string rightHandGuid;
  std::string leftHandGuid;
  std::string rightLegGuid;
  std::string leftLegGuid;
  std::string lowerBodyGuid;
  std::string drapeGuid;
};

struct DrapeAsset : WearableAsset {
  static void Describe(engine::Schema<DrapeAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string drapeGuid;
};

/// Images: left shoe, right shoe, no-item picture.
struct FootWearAsset : WearableAsset {
  static void Describe(engine::Schema<FootWearAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string footWearGuid;  ///< Of a template.
  std::string rightFootGuid;
  std::string leftFootGuid;
};

struct EyeWearAsset : WearableAsset {
  static void Describe(engine::Schema<EyeWearAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string eyeWearGuid;  ///< Of a template.
};

struct HeadWearAsset : WearableAsset {
  static void Describe(engine::Schema<HeadWearAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  std::string headWearGuid;  ///< Of a template.
};

struct ColorAsset : WearableAsset {
  static void Describe(engine::Schema<ColorAsset>& schema);
  void ConfigureItemDisplay(DisplayImages displayImages) const override;

  Color color;
};

}  // namespace zorpa
