#include "props/optics/photo.h"

#include "app/screen_manager.h"
#include "app/sound_manager.h"
#include "app/storage.h"
#include "engine/scene/schema.h"

namespace zorpa {

namespace {

constexpr float kPhotoPixelsPerUnit = 256;

/// Room files are shared between players, so a name in one must not lead anywhere else.
bool IsBareFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\\0"sv) == name.npos;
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

void IOPhoto::SetPhotoData(std::string url, engine::Image picture) {
  photoUrl = std::move(url);
  const auto texture = engine::MakeAsset<engine::Texture>(this, std::move(picture));
  photoRenderer->SetSprite(engine::Sprite::Create(texture, {0.5f, 0.5f}, kPhotoPixelsPerUnit));
}

bool IOPhoto::OnTap(Vector2, int) {
  PlaySound(sfxPhotoGui);
  const auto screen = ScreenManager::LoadScreen("PhotoWindowScreen").As<PhotoWindowScreen>();
  screen->SetPhoto(photoRenderer->GetSprite());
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
