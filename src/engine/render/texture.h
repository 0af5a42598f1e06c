#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/assets.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100;

enum class Filter { Smooth, Point };

/// A picture that can be drawn. It reaches the graphics device at its first draw. Texture
/// coordinates run from (0, 0) at the bottom left to (1, 1).
///
///     Ref<Texture> photo = MakeAsset<Texture>(owner, std::move(image));
class Texture : public Asset {
 public:
  explicit Texture(Image image);
  /// Calls `load` when the pixels are first needed, and again after they were released. `measure`,
  /// if there is one, gives the size without them.
  explicit Texture(std::function<Image()> load, std::function<glm::ivec2()> measure = nullptr);
  /// Shows `image` until the budget lets it go, and then calls `load` for the same picture when it
  /// is next needed: for pixels made here that a file keeps, such as a photo's.
  Texture(Image image, std::function<Image()> load);
  ~Texture() override;

  /// Empty for bytes that are no PNG image. Lives as long as `owner`: see `Assets::Keep`. Shrunk to
  /// fit `fitSide` pixels, a picture that is shown small keeps little memory.
  static Ref<Texture> FromPng(Ref<const Object> owner, std::string_view bytes,
                              int fitSide = Image::kMaxSide);

  /// In pixels.
  int Width() const { return Pixels().x; }
  int Height() const { return Pixels().y; }
  Vector2 Size() const { return Pixels(); }
  /// Replaces the picture, as a video does every frame.
  void SetImage(Image image);
  /// Has it call `load` again when the pixels are next needed.
  void Reload() {
    Unload();
    pending.reset();
    ++changes;
  }
  /// Counts the times that its picture was replaced or drawn into, so that a copy of what it
  /// showed can tell when it is out of date.
  std::uint64_t Changes() const { return changes; }
  /// Reads the pixels back.
  Image ToImage() const;

  /// Binds it to the active texture unit. `shrunk` is for showing it at under half its size.
  void Bind(bool shrunk = false) const;
  /// For art that is just out of view, called nearest first after the picture of the screen is
  /// drawn. Keeps it as long as it fits in the budget beside the art shown and kept before it, and
  /// decodes it then, unless this picture has paid for a load already. It reaches the device when
  /// it is first shown, so that its mipmaps, if it needs them, come from the decoded pixels.
  void KeepReady() const;
  /// For a picture that is about to be taken: keeps it through the next two pictures of the screen
  /// whatever the budget, and decodes it unless `loadsLeft` is down to 0, counting it down. False
  /// while it is not decoded.
  bool Prepare(int& loadsLeft) const;
  /// The same, and also puts it on the device with the mipmaps that `Bind(shrunk)` needs: a load
  /// that counts as one.
  bool PrepareToBind(bool shrunk, int& loadsLeft) const;
  /// Its pixels are art that loads again the same when needed, rather than pixels held or drawn
  /// here, which may change or go.
  bool CanLoadAgain() const { return load && !IsDrawnInto(); }
  /// On the device, with the mipmaps that `Bind(shrunk)` needs.
  bool IsReadyToBind(bool shrunk) const {
    return handle != 0 && !pending && (!shrunk || filter != Filter::Smooth || hasMipmaps);
  }

  Filter filter = Filter::Smooth;
  bool repeats = false;
  /// For shaders that lay it out at its own size.
  float pixelsPerUnit = kPixelsPerUnit;

 protected:
  Texture(int width, int height);

  /// The device's name for it. A picture that reaches the device now gets `withMipmaps` from the
  /// decoded pixels.
  unsigned Handle(bool withMipmaps = false) const;
  bool IsOnDevice() const { return handle != 0; }
  void PixelsChanged() const { hasMipmaps = false; }
  /// For `Changes`.
  void CountChange() { ++changes; }
  /// A framebuffer may be attached to it, so it keeps its device name and its storage.
  virtual bool IsDrawnInto() const { return false; }

 private:
  friend void TrimTextures();
  friend void ReleaseUnusedTextures();
  friend void CountAsShown(const std::vector<Ref<const Texture>>& textures);

  glm::ivec2 Pixels() const;
  std::int64_t Bytes() const;
  /// Into `pending`, where it waits to be shown.
  void Decode() const;
  /// The last picture of the screen that showed it or kept it ready.
  std::uint64_t LastNeeded() const { return std::max(lastShown, lastKept); }
  void Unload() const;

  std::function<Image()> load;
  std::function<glm::ivec2()> measure;
  mutable std::optional<Image> pending;
  mutable glm::ivec2 size{0};
  mutable glm::ivec2 measured{0};
  mutable unsigned handle = 0;
  mutable bool hasMipmaps = false;
  mutable std::uint64_t lastShown = 0;
  mutable std::uint64_t lastKept = 0;
  std::uint64_t changes = 0;
};

/// A texture that cameras and `Blit` draw into; clear at first.
class RenderTarget final : public Texture {
 public:
  /// Throws for a side outside 1..`Image::kMaxSide`. Without `masks`, masks act on nothing drawn
  /// into it, and it keeps no stencil, which the software driver gives four bytes a pixel.
  RenderTarget(int width, int height, Filter filter = Filter::Smooth, bool masks = true);
  ~RenderTarget() override;

  void Clear(Color color = kClear);
  /// Makes it what the device draws into.
  void BindForDrawing();
  /// The rows `top` to `top + count`, counted from the top, as `ToImage` gives them.
  Image ReadRows(int top, int count) const;
  /// Copies all of it onto `area` of the framebuffer that the device draws into, pixel for pixel:
  /// much quicker than drawing it.
  void CopyOnto(const Rect& area) const;

 protected:
  bool IsDrawnInto() const override { return true; }

 private:
  unsigned framebuffer = 0;
  bool hasStencil;
  unsigned stencil = 0;
};

/// From now on adds each texture bound for drawing to `bound`, until called with null: for a
/// picture that keeps a copy of what they showed.
void NoteBoundTextures(std::vector<Ref<const Texture>>* bound);
/// Counts them as shown in this picture of the screen, as if drawn again, so that the art budget
/// keeps them as it would.
void CountAsShown(const std::vector<Ref<const Texture>>& textures);

/// Counts pixels held elsewhere that were let go, as a photo's once it is written and shrunk,
/// towards giving freed memory back to the system as textures' are: the allocator would sit on
/// their holes. What the driver held of textures deleted meanwhile goes with it.
void CountFreedPixels(std::int64_t bytes);
/// Gives the memory that the allocator holds free back to the system now, as before a large
/// picture that would otherwise be put beside it.
void GiveBackFreedMemory();

/// Frees the pages of packed art that the last picture on the screen neither showed nor kept ready.
/// They load again when they are next drawn.
void ReleaseUnusedTextures();
/// The same for only as many as exceed the budget, those unneeded for longest first.
void TrimTextures();

}  // namespace engine
