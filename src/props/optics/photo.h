#pragma once

#include <string>
#include "app/ui_screen.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "entities/simple.h"

namespace zorpa {

/// A printed photo. Its picture is a file in the store, which outlasts the print.
class IOPhoto : public IOSimple {
 public:
  static constexpr int kSide = 768;  ///< Pixels.
  /// How many times as many pixels across as the print covers in a room it has where it is shown
  /// larger: the toy camera's eye sees the room at about twice its size.
  static constexpr int kSharpTimes = 4;

  static void Describe(engine::Schema<IOPhoto>& schema);

  void Init() override;
  /// Shows it large.
  bool OnTap(Vector2 worldPos, int pointerId) override;
  /// Adds the file's name as "spritePath". Without a usable file it keeps the template's picture.
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  /// `picture` is what the file `url` holds.
  void SetPhotoData(std::string url, engine::Image picture);
  Ref<engine::SpriteRenderer> PhotoRenderer() const { return photoRenderer; }
  /// Pixels across the screen that the picture covers as the print lies in a room.
  int ShownSide() const;

 private:
  Ref<engine::SpriteRenderer> photoRenderer;
  std::string sfxPhotoGui = "sfx_photo on GUI";

  std::string photoUrl;
  /// All of the file's pixels, for showing it large; they load when it is.
  Ref<engine::Sprite> fullPicture;
};

/// Shows one photo over the room.
class PhotoWindowScreen : public UIScreen {
 public:
  static void Describe(engine::Schema<PhotoWindowScreen>& schema);

  void SetPhoto(Ref<engine::Sprite> sprite) { photo->SetSprite(sprite); }
  void OnEnter(Ref<UIScreen>) override { animator->Play("anim0"); }
  void ExitScreen() { OnBack(); }

 private:
  Ref<engine::UiImage> photo;
  Ref<engine::Animator> animator;
};

}  // namespace zorpa
