#include "props/optics/photo.h"

#include <algorithm>
#include <cmath>

#include "app/screen_manager.h"
#include "app/sound_manager.h"
#include "app/storage.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"

namespace zorpa {

namespace {

constexpr float kPhotoPixelsPerUnit = 256;
/// World units from the bottom of a room's view to its top.
constexpr float kRoomHeight = 11.52f;

/// Room files are shared between players, so a name in one must not lead anywhere else.
bool IsBareFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\\0"sv) == name.npos;
}

/// The picture as its file keeps it, made to fit `side` pixels; plain paper when the file is gone,
/// as nothing else holds its pixels.
engine::Image ReadPicture(const std::string& name, int side) {
  const std::optional<std::string> bytes = StorageManager::ReadBytesNow(name);
  std::optional<engine::Image> picture;
  if (bytes) picture = engine::Image::FromPng(*bytes, IOPhoto::kSide);
  if (!picture) {
    engine::LogWarning("The photo {} can no longer be read", name);
    return engine::Image(1, 1, engine::kWhite);
  }
  picture->ShrinkToFit(side);
  return std::move(*picture);
}

/// The size that `Image::ShrinkToFit(side)` gives a picture of `size`.
glm::ivec2 FittedSize(glm::ivec2 size, int side) {
  if (std::max(size.x, size.y) <= side) return size;
  const double scale = double(side) / std::max(size.x, size.y);
  return {std::max(1, int(std::lround(size.x * scale))),
          std::max(1, int(std::lround(size.y * scale)))};
}

}  // namespace

void IOPhoto::Describe(engine::Schema<IOPhoto>& schema) {
  schema.Field("photoRenderer", &IOPhoto::photoRenderer)
      .Field("sfxPhotoGui", &IOPhoto::sfxPhotoGui, ReadSoundKey);
}

void IOPhoto::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::STICKYBOARD});
}

int IOPhoto::ShownSide() const {
  float scale = 1;
  for (Ref<engine::Node> node = photoRenderer->GetNode(); node && node != GetNode();
       node = node->Parent()) {
    scale *= std::abs(node->LocalScale().x);
  }
  const float pixelsPerUnit = float(engine::Screen::Height()) / kRoomHeight;
  const float shown = float(kSide) / kPhotoPixelsPerUnit * scale * pixelsPerUnit;
  return std::clamp(int(std::ceil(shown)), 1, kSide);
}

void IOPhoto::SetPhotoData(std::string url, engine::Image picture) {
  photoUrl = std::move(url);
  // The file keeps the picture: the room keeps only as many pixels as the print covers, and the
  // budget may let them go. Where it is shown larger, as through the toy camera's eye, a few times
  // as many load, and the whole picture only for the viewer.
  const glm::ivec2 whole{picture.Width(), picture.Height()};
  const int side = ShownSide();
  picture.ShrinkToFit(side);
  engine::CountFreedPixels(std::int64_t{whole.x} * whole.y * engine::Image::kChannels);
  const float shrunk = float(picture.Width()) / float(whole.x);
  const auto small = engine::MakeAsset<engine::Texture>(
      this, std::move(picture), [name = photoUrl, side] { return ReadPicture(name, side); });
  const int sharpSide = std::min(kSide, kSharpTimes * side);
  const auto sharp = engine::MakeAsset<engine::Texture>(
      this, [name = photoUrl, sharpSide] { return ReadPicture(name, sharpSide); },
      [whole, sharpSide] { return FittedSize(whole, sharpSide); });
  photoRenderer->SetSprite(
      engine::Sprite::Create(small, {0.5f, 0.5f}, kPhotoPixelsPerUnit * shrunk, sharp));
  const auto all = engine::MakeAsset<engine::Texture>(
      this, [name = photoUrl] { return ReadPicture(name, kSide); }, [whole] { return whole; });
  fullPicture = engine::Sprite::Create(all, {0.5f, 0.5f}, kPhotoPixelsPerUnit);
}

bool IOPhoto::OnTap(Vector2, int) {
  PlaySound(sfxPhotoGui);
  const auto screen = ScreenManager::LoadScreen("PhotoWindowScreen").As<PhotoWindowScreen>();
  screen->SetPhoto(fullPicture ? fullPicture : photoRenderer->GetSprite());
  ScreenManager::SetScreen(screen);
  return true;
}

Json IOPhoto::ToJSON(Json node) {
  Json record = IOSimple::ToJSON(std::move(node));
  record.Set("spritePath", photoUrl);
  return record;
}

void IOPhoto::FromJSON(const Json& node) {
  const std::string name = node["spritePath"].AsString();
  if (!IsBareFileName(name)) return;
  photoUrl = name;
  const std::optional<std::string> bytes = StorageManager::ReadBytesNow(name);
  if (!bytes) return engine::LogWarning("The photo {} is missing", name);
  if (auto picture = engine::Image::FromPng(*bytes, kSide)) SetPhotoData(name, std::move(*picture));
}

void PhotoWindowScreen::Describe(engine::Schema<PhotoWindowScreen>& schema) {
  schema.Field("photo", &PhotoWindowScreen::photo)
      .Field("animator", &PhotoWindowScreen::animator)
      .Action("ExitScreen", &PhotoWindowScreen::ExitScreen);
}

}  // namespace zorpa
