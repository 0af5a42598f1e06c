#include "engine/render/texture.h"

#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr int kFull = 255;
/// The packer pads sprites for this many halvings.
constexpr int kSmallestMipmap = 3;
/// What a full room shows, about 40 MB, with some art out of view beside it. Art that is shown
/// stays even beyond it.
constexpr std::int64_t kBudgetBytes = 55'000'000;
constexpr std::int64_t kMostFreedBytes = 8'000'000;

/// The textures on the device that can be loaded again.
std::unordered_set<const Texture*> reloadable;
/// The picture of the screen in which one of them was last loaded.
std::uint64_t lastLoad = 0;
/// Since memory was last returned to the system.
std::int64_t freedBytes = 0;
/// A texture has been deleted on the device since the last release.
bool isDeviceFreed = false;
/// The driver is to let go of released art after the next picture of the screen.
bool isReleased = false;
/// What the art shown and kept ready in a picture of the screen takes, as far as it has been
/// counted.
struct Keeping {
  std::uint64_t picture = 0;
  std::int64_t bytes = 0;
} keeping;
/// See `NoteBoundTextures`.
std::vector<Ref<const Texture>>* noted = nullptr;

/// The allocator would otherwise sit on the holes that textures leave.
void ReturnFreedMemory() {
  malloc_trim(0);
  freedBytes = 0;
}

void FlipRows(Image& image) {
  const int stride = image.Width() * Image::kChannels;
  for (int top = 0, bottom = image.Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(image.Row(top), image.Row(top) + stride, image.Row(bottom));
  }
}

/// Calls `change(channel, alpha)` for the colour channels of each pixel that is not opaque.
template <class Change>
void ChangeTranslucent(Image& image, Change change) {
  std::uint8_t* pixel = image.Row(0);
  for (int left = image.Width() * image.Height(); left > 0; --left, pixel += Image::kChannels) {
    const int alpha = pixel[3];
    if (alpha == kFull) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = alpha == 0 ? 0 : change(pixel[i], alpha);
  }
}

/// Premultiplied, and with the bottom row first.
Image InDeviceForm(Image image) {
  ChangeTranslucent(image,
                    [](int value, int alpha) { return (value * alpha + kFull / 2) / kFull; });
  FlipRows(image);
  return image;
}

/// Not premultiplied, and with the top row first.
void FromDeviceForm(Image& image) {
  FlipRows(image);
  ChangeTranslucent(image, [](int value, int alpha) {
    return std::min(kFull, (value * kFull + alpha / 2) / alpha);
  });
}

void Upload(Image& image, int level) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.Row(0));
}

Image Halved(Image& image) {
  constexpr int kChannels = Image::kChannels;
  Image half(std::max(image.Width() / 2, 1), std::max(image.Height() / 2, 1));
  const int right = image.Width() > 1 ? kChannels : 0;
  for (int y = 0; y < half.Height(); ++y) {
    const std::uint8_t* upper = image.Row(2 * y);
    const std::uint8_t* lower = image.Row(std::min(2 * y + 1, image.Height() - 1));
    std::uint8_t* out = half.Row(y);
    for (int x = 0; x < half.Width(); ++x, upper += 2 * kChannels, lower += 2 * kChannels) {
      for (int i = 0; i < kChannels; ++i) {
        *out++ = (upper[i] + upper[i + right] + lower[i] + lower[i + right] + 2) / 4;
      }
    }
  }
  return half;
}

/// Gives the bound texture storage for every level at once, and fills it from `image` down. A
/// software driver would compile shaders to make the levels, which stalls a frame; and levels added
/// to a texture that has only one leave the driver holding the first twice.
void UploadWithMipmaps(Image image) {
  glTexStorage2D(GL_TEXTURE_2D, kSmallestMipmap + 1, GL_RGBA8, image.Width(), image.Height());
  for (int level = 0; level <= kSmallestMipmap; ++level) {
    if (level > 0) image = Halved(image);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.Width(), image.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, image.Row(0));
  }
}

GLuint NewFramebuffer(GLuint texture) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return framebuffer;
}

/// The software driver keeps a record of each picture that it is given, with a hold on every
/// texture drawn in it, and lets go of those only when it reuses the record. It makes a new record
/// only when all that it has are queued, and otherwise reuses the first that is done; so a record
/// that a busy frame once needed can hold deleted art for good. These tiny pictures take up the
/// records in turn: each one, queued before the one before it is done, finds that one queued still
/// and takes the next record. So they must follow each other at once, though the screen need not
/// still be drawing. As the screen's read-back or swap waits for all that a frame gave the driver,
/// it has no more records than the pictures of one frame: two to five in a room, and ten at the
/// most that we have counted. Those of this frame take the first records, and eight reach the rest.
void LetDriverLetGo() {
  constexpr int kPictures = 8;
  static GLuint framebuffers[2] = {};
  GLint drawnInto = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
  const bool isClipping = glIsEnabled(GL_SCISSOR_TEST);
  if (framebuffers[0] == 0) {
    for (GLuint& framebuffer : framebuffers) {
      GLuint texture = 0;
      glGenTextures(1, &texture);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      framebuffer = NewFramebuffer(texture);
    }
  }
  for (int i = 0; i < kPictures; ++i) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[i % 2]);
    gl::Clear(kClear);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
  if (isClipping) glEnable(GL_SCISSOR_TEST);
}

/// Runs `work` with `texture` as the framebuffer. This may happen in the middle of a pass, which
/// goes on.
template <class Work>
void WithFramebufferOf(GLuint texture, Work work) {
  GLint drawnInto = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
  const bool isClipping = glIsEnabled(GL_SCISSOR_TEST);
  const GLuint framebuffer = NewFramebuffer(texture);
  work();
  glDeleteFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
  if (isClipping) glEnable(GL_SCISSOR_TEST);
}

/// Gives the bound texture its pixels.
void AllocateClear(GLuint texture, glm::ivec2 size) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  WithFramebufferOf(texture, [] { gl::Clear(kClear); });
}

/// In the device's form.
Image ReadBack(GLuint texture, glm::ivec2 size) {
  Image image(size.x, size.y);
  WithFramebufferOf(texture, [&] {
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Row(0));
  });
  return image;
}

}  // namespace

Texture::Texture(Image image) { SetImage(std::move(image)); }

Texture::Texture(std::function<Image()> load, std::function<glm::ivec2()> measure)
    : load(std::move(load)), measure(std::move(measure)) {}

Texture::Texture(Image image, std::function<Image()> load)
    : load(std::move(load)), pending(std::move(image)), size(pending->Width(), pending->Height()) {
  // The budget counts it from now, shown or not.
  reloadable.insert(this);
}

Texture::Texture(int width, int height) : size(width, height) {
  if (std::min(width, height) < 1 || std::max(width, height) > Image::kMaxSide) {
    throw std::invalid_argument(fmt::format("a texture cannot be {}x{}", width, height));
  }
}

Texture::~Texture() { Unload(); }

Ref<Texture> Texture::FromPng(Ref<const Object> owner, std::string_view bytes, int fitSide) {
  std::optional<Image> image = Image::FromPng(bytes);
  if (!image) return nullptr;
  image->ShrinkToFit(fitSide);
  return MakeAsset<Texture>(owner, std::move(*image));
}

void Texture::SetImage(Image image) {
  size = {image.Width(), image.Height()};
  pending = std::move(image);
  load = nullptr;
  reloadable.erase(this);
  ++changes;
}

glm::ivec2 Texture::Pixels() const {
  // Measured, it is still to be read, as the budget needs to know.
  if (size.x == 0 && measure) {
    if (measured.x == 0) measured = measure();
    if (measured.x != 0) return measured;
  }
  if (size.x == 0) {
    pending = load();
    size = {pending->Width(), pending->Height()};
  }
  return size;
}

unsigned Texture::Handle(bool withMipmaps) const {
  if (handle != 0 && !pending) return handle;
  gl::Require();
  Pixels();
  if (load && !pending) pending = load();
  if (pending) size = {pending->Width(), pending->Height()};
  withMipmaps = withMipmaps && pending && !IsDrawnInto();
  if (handle != 0 && (hasMipmaps || withMipmaps) && !IsDrawnInto()) {
    // Storage for all levels is made once for good.
    glDeleteTextures(1, &handle);
    handle = 0;
  }
  if (handle == 0) glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  PixelsChanged();
  if (withMipmaps) {
    UploadWithMipmaps(InDeviceForm(*std::exchange(pending, std::nullopt)));
    hasMipmaps = true;
  } else if (pending) {
    Image pixels = InDeviceForm(*std::exchange(pending, std::nullopt));
    Upload(pixels, 0);
  } else {
    AllocateClear(handle, size);
  }
  if (load) {
    reloadable.insert(this);
    lastLoad = gl::screenDraws;
  }
  return handle;
}

std::int64_t Texture::Bytes() const {
  const std::int64_t bytes = std::int64_t{Width()} * Height() * Image::kChannels;
  return hasMipmaps ? bytes + bytes / 3 : bytes;
}

void Texture::Decode() const {
  pending = load();
  size = {pending->Width(), pending->Height()};
  lastLoad = gl::screenDraws;
  reloadable.insert(this);
}

void Texture::KeepReady() const {
  if (!load || LastNeeded() >= gl::screenDraws) return;
  if (keeping.picture != gl::screenDraws) {
    keeping = {gl::screenDraws, 0};
    for (const Texture* texture : reloadable) {
      if (texture->LastNeeded() >= gl::screenDraws) keeping.bytes += texture->Bytes();
    }
  }
  // What is decoded and not yet on the device goes when it doesn't fit.
  const auto forgo = [this] {
    if (handle == 0) Unload();
  };
  if (keeping.bytes >= kBudgetBytes) return forgo();
  // Its size is known only once it has been read, which costs as much as loading it.
  if (size.x == 0) {
    if (lastLoad == gl::screenDraws) return;
    Decode();
  }
  if (keeping.bytes + Bytes() > kBudgetBytes) {
    // Nor does anything farther away wait.
    keeping.bytes = kBudgetBytes;
    return forgo();
  }
  keeping.bytes += Bytes();
  lastKept = gl::screenDraws;
  if (handle == 0 && !pending && lastLoad != gl::screenDraws) Decode();
  if (pending) reloadable.insert(this);
}

bool Texture::Prepare(int& loadsLeft) const {
  // Through the picture after the one taken, so that the frame that takes it needn't let it go.
  lastKept = std::max(lastKept, gl::screenDraws + 2);
  if (!load || handle != 0 || pending) return true;
  if (loadsLeft == 0) return false;
  --loadsLeft;
  Decode();
  return true;
}

bool Texture::PrepareToBind(bool shrunk, int& loadsLeft) const {
  int keepOnly = 0;
  Prepare(keepOnly);
  if (IsReadyToBind(shrunk)) return true;
  if (loadsLeft == 0) return false;
  --loadsLeft;
  Bind(shrunk);
  return true;
}

void Texture::Bind(bool shrunk) const {
  const bool mipmapped = shrunk && filter == Filter::Smooth;
  // Not sooner, as most textures never need mipmaps. Art that can be loaded again is, rather than
  // read back from the device in the middle of a picture.
  if (mipmapped && !hasMipmaps && load && !pending && !IsDrawnInto()) pending = load();
  glBindTexture(GL_TEXTURE_2D, Handle(mipmapped));
  lastShown = gl::screenDraws;
  if (noted) noted->push_back(this);
  const GLint sampling = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
  if (mipmapped && !std::exchange(hasMipmaps, true)) {
    Image pixels = ReadBack(handle, size);
    if (!IsDrawnInto()) {
      // A new texture, whose storage is made for all its levels.
      glDeleteTextures(1, &handle);
      glGenTextures(1, &handle);
      glBindTexture(GL_TEXTURE_2D, handle);
      UploadWithMipmaps(std::move(pixels));
    } else {
      // A framebuffer holds on to this one.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
      for (int level = 1; level <= kSmallestMipmap; ++level) {
        pixels = Halved(pixels);
        Upload(pixels, level);
      }
    }
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_NEAREST : sampling);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

Image Texture::ToImage() const {
  if (pending) return *pending;
  if (load) return load();
  Image image = ReadBack(Handle(), size);
  FromDeviceForm(image);
  return image;
}

void Texture::Unload() const {
  if (handle != 0) {
    glDeleteTextures(1, &handle);
    isDeviceFreed = true;
  }
  handle = 0;
  // What is decoded but not yet shown goes too, as it can be loaded again.
  if (load) pending.reset();
  reloadable.erase(this);
}

RenderTarget::RenderTarget(int width, int height, Filter filter, bool masks)
    : Texture(width, height), hasStencil(masks) {
  this->filter = filter;
}

RenderTarget::~RenderTarget() {
  if (framebuffer == 0) return;
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &stencil);
}

void RenderTarget::Clear(Color color) {
  if (!IsOnDevice() && color == kClear) return;
  BindForDrawing();
  gl::Clear(color);
}

void RenderTarget::BindForDrawing() {
  const GLuint texture = Handle();
  if (framebuffer == 0) {
    framebuffer = NewFramebuffer(texture);
    if (hasStencil) {
      glGenRenderbuffers(1, &stencil);
      glBindRenderbuffer(GL_RENDERBUFFER, stencil);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Width(), Height());
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  PixelsChanged();
  CountChange();
}

void RenderTarget::CopyOnto(const Rect& area) const {
  if (framebuffer == 0) return;
  GLint drawnInto = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, Width(), Height(), area.min.x, area.min.y, area.max.x, area.max.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawnInto);
}

void NoteBoundTextures(std::vector<Ref<const Texture>>* bound) { noted = bound; }

void CountAsShown(const std::vector<Ref<const Texture>>& textures) {
  for (const Ref<const Texture>& texture : textures) {
    if (texture) texture->lastShown = gl::screenDraws;
  }
}

Image RenderTarget::ReadRows(int top, int count) const {
  Image image(Width(), count);
  WithFramebufferOf(Handle(), [&] {
    glReadPixels(0, Height() - top - count, Width(), count, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Row(0));
  });
  FromDeviceForm(image);
  return image;
}

void CountFreedPixels(std::int64_t bytes) {
  freedBytes += bytes;
  if (freedBytes <= kMostFreedBytes) return;
  // The driver holds what it drew, as into a photo's picture, until after the next picture of the
  // screen; the memory is given back then.
  if (std::exchange(isDeviceFreed, false)) {
    isReleased = true;
  } else {
    ReturnFreedMemory();
  }
}

void GiveBackFreedMemory() { ReturnFreedMemory(); }

void TrimTextures() {
  std::int64_t excess = -kBudgetBytes;
  for (const Texture* texture : reloadable) excess += texture->Bytes();
  while (excess > 0) {
    const Texture* stalest = std::ranges::min(reloadable, {}, &Texture::LastNeeded);
    if (stalest->LastNeeded() >= gl::screenDraws) break;
    excess -= stalest->Bytes();
    freedBytes += stalest->Bytes();
    stalest->Unload();
    if (freedBytes > kMostFreedBytes) ReturnFreedMemory();
  }
  // After the picture of the screen, so that the frame's own pictures have taken the first records.
  if (std::exchange(isReleased, false)) {
    if (gl::IsSoftwareDriver()) LetDriverLetGo();
    ReturnFreedMemory();
  }
}

void ReleaseUnusedTextures() {
  for (const Texture* texture : std::vector(reloadable.begin(), reloadable.end())) {
    if (texture->LastNeeded() < gl::screenDraws) texture->Unload();
  }
  // The driver lets go of what it drew only after the next picture of the screen.
  if (std::exchange(isDeviceFreed, false)) {
    isReleased = true;
  } else {
    ReturnFreedMemory();
  }
}

}  // namespace engine
