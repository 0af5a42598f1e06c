/*
 * Measures, crops and saves pictures, and lays many out on atlas pages. The atlas first gives each
 * picture a slot on a shelf, tallest first; only then are the extents of the pages known, so the
 * pages are made and the pictures pasted in a second pass, with their edges repeated around them.
 */
#include "pack/picture.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "pack/files.h"

namespace pack {
namespace {

constexpr int kPageSide = 512;
/// Each picture's edge is repeated this far out, so that filtering never reads its neighbour.
constexpr int kPadding = 4;

struct Shelf {
  int page;
  int top;
  int height;
  int used = 0;
};

/// Packs rectangles, tallest first, in rows.
class ShelfPacker {
 public:
  Atlas::Place Add(int width, int height) {
    Shelf& shelf = ShelfFor(width, height);
    Atlas::Place place{shelf.page, {shelf.used, shelf.top, width, height}};
    shelf.used += width;
    pages[shelf.page].width = std::max(pages[shelf.page].width, shelf.used);
    return place;
  }

  /// The extent of each page. A rectangle too large for one gets a page of its own size.
  std::vector<PixelRect> pages;

 private:
  // Takes the first shelf with room, else opens one on the first page with height left, else on a
  // new page. The reference lasts only until another shelf is added.
  Shelf& ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
      if (height <= shelf.height && shelf.used + width <= kPageSide) return shelf;
    }
    auto page = std::ranges::find_if(pages, [&](const PixelRect& extent) {
      // A page already over the limit either way takes no new shelf.
      return std::max(width, extent.width) <= kPageSide && extent.height + height <= kPageSide;
    });
    // Adding a page may move the vector's elements, so the iterator is taken afresh.
    if (page == pages.end()) page = pages.emplace(page);
    shelves.push_back({int(page - pages.begin()), page->height, height});
    page->height += height;
    return shelves.back();
  }

  std::vector<Shelf> shelves;
};

void PastePadded(Picture& page, const Picture& picture, PixelRect area) {
  for (int y = -kPadding; y < area.height + kPadding; ++y) {
    for (int x = -kPadding; x < area.width + kPadding; ++x) {
      page.At(area.x + x, area.y + y) =
          picture.At(std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1));
    }
  }
}

}  // namespace

PixelRect Picture::Ink() const {
  // `right` and `bottom` lie one past the last inked pixel, so a single pixel at (3, 5) gives {3,
  // 5, 1, 1}, and `right` is 0 only when none was found.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Picture Picture::Crop(PixelRect area) const {
  Picture part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) part.At(x, y) = At(area.x + x, area.y + y);
  }
  return part;
}

void Picture::SavePng(const std::filesystem::path& file) {
  // The surface borrows the pixels, whose rows have no gaps, so the stride is width * 4. cairo
  // hands back a surface in an error state when it can't make one, and writing that fails, so one
  // check covers both.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4),
      cairo_surface_destroy);
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw ContentError("cannot write " + file.string());
  }
}

Atlas::Atlas(const std::vector<Picture>& pictures) : places(pictures.size()) {
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return pictures[a].height > pictures[b].height; });
  ShelfPacker packer;
  for (size_t i : order) {
    const Picture& picture = pictures[i];
    // A 100 by 50 picture takes a 108 by 58 slot, and its area begins 4 pixels in.
    auto [page, slot] = packer.Add(picture.width + 2 * kPadding, picture.height + 2 * kPadding);
    places[i] = {page, {slot.x + kPadding, slot.y + kPadding, picture.width, picture.height}};
  }
  for (const PixelRect& extent : packer.pages) pages.emplace_back(extent.width, extent.height);
  for (size_t i : order) PastePadded(pages[places[i].page], pictures[i], places[i].area);
}

}  // namespace pack
