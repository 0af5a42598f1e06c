/*
 * Draws the top-level groups of an SVG sheet as sprites, packs them on atlas pages and keeps the
 * result in a cache folder named by a hash of the sheet's text. On a miss, the sheet is rasterised
 * into a draft folder that is then renamed to its final name. For each group, the drawing step
 * settles a box in sheet units, and the group's fields are derived from that same box, so the two
 * must run in this order. All groups share one parsed document, whose root view attributes are
 * rewritten before each render.
 */
#include "pack/sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "pack/picture.h"

namespace pack {
namespace {

/// Part of every cache key: change it when the same sheet must give different pages or fields.
constexpr std::string_view kFormat = "sheet 1\n";
constexpr const char* kSpritesFile = "sprites.json";
// Divides sheet units, not drawn pixels, so "data-res" changes sharpness and not size: a box 250
// wide gives a size of 2.5 at any resolution.
constexpr double kPixelsPerUnit = 100;
// Holds for the sharper copies too: a box 2001 wide drawn at 4 pixels a unit needs 8004 and is
// refused.
constexpr int kMaxSide = 8000;
/// Room around the measured ink for mitres and smoothing. What stays clear is cut off again.
constexpr double kInkMargin = 8;

using Box = RsvgRectangle;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of `error`. It comes by reference because callers pass the call that fills it as
// the other argument: the order of arguments is not fixed, so a copy might be taken while it is
// still null.
void Check(bool succeeded, GError* const& error) {
  if (succeeded) return;
  std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw ContentError(owned ? owned->message : "cannot be drawn");
}

// Stops at the first thing that is no number, which is how a closing bracket ends the list:
// "10,20) scale(2)" gives 10 and 20.
std::vector<double> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double number; in >> number;) numbers.push_back(number);
  return numbers;
}

std::vector<double> FourNumbers(pugi::xml_attribute attribute) {
  std::vector<double> numbers = Numbers(attribute.value());
  if (numbers.size() != 4) throw ContentError(fmt::format("{} needs 4 numbers", attribute.name()));
  return numbers;
}

/// Where a group's origin lies on the sheet.
std::pair<double, double> Origin(pugi::xml_node group) {
  // Only a translate at the very start counts. Any other transform, or none, puts the origin at 0,
  // 0.
  constexpr std::string_view kTranslate = "translate(";
  std::string transform = group.attribute("transform").value();
  if (!transform.starts_with(kTranslate)) return {0, 0};
  std::vector<double> numbers = Numbers(transform.substr(kTranslate.size()));
  // A missing second number becomes 0, as in SVG: "translate(5)" means 5, 0.
  numbers.resize(2);
  return {numbers[0], numbers[1]};
}

/// Draws single groups of a sheet.
class Drawing {
 public:
  explicit Drawing(const std::string& text) {
    if (auto result = document.load_string(text.c_str()); !result) {
      auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
      throw ContentError(fmt::format("line {}: {}", line, result.description()));
    }
    // The measuring view is as large as the viewport given with it, so one pixel is one sheet unit
    // and the measured ink comes out in sheet units.
    measured = Framed(kMeasuringFrame);
  }

  pugi::xml_node Root() const { return document.document_element(); }

  /// Whole pixels that are sure to hold the group's ink.
  Box Around(const std::string& id) const {
    Box ink;
    GError* error = nullptr;
    Check(rsvg_handle_get_geometry_for_layer(measured.get(), ("#" + id).c_str(), &kMeasuringFrame,
                                             &ink, nullptr, &error),
          error);
    // Flooring the origin moves the box by less than one unit, which the margin absorbs. Ink from
    // 10.4 that is 20.3 wide gives a box from 2 that is 37 wide, ending at 39.
    return {std::floor(ink.x - kInkMargin), std::floor(ink.y - kInkMargin),
            std::ceil(ink.width + 2 * kInkMargin), std::ceil(ink.height + 2 * kInkMargin)};
  }

  Picture Draw(const std::string& id, Box box, double resolution) {
    // Part pixels round up, and the view is stretched to fit: 37 units at 1.5 pixels each need
    // 55.5, so the picture is 56 wide.
    Box viewport{0, 0, std::ceil(box.width * resolution), std::ceil(box.height * resolution)};
    if (std::min(viewport.width, viewport.height) < 1 ||
        std::max(viewport.width, viewport.height) > kMaxSide) {
      throw ContentError(fmt::format("must be 1 to {} pixels a side", kMaxSide));
    }
    Picture picture(viewport.width, viewport.height);
    // The surface draws straight into the picture's own memory, so it must not outlive the
    // picture.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                            picture.width * 4),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                               cairo_destroy);
    GError* error = nullptr;
    // The temporary handle lives until the whole statement ends, which is long enough for the
    // render.
    Check(rsvg_handle_render_layer(Framed(box).get(), context.get(), ("#" + id).c_str(), &viewport,
                                   &error),
          error);
    // The surface still exists when the picture is returned, so pending drawing must reach the
    // pixels first.
    cairo_surface_flush(surface.get());
    return picture;
  }

 private:
  static constexpr Box kMeasuringFrame{0, 0, 64, 64};

  /// The sheet with `box` as its whole view: librsvg sizes every translucent layer to the view.
  Handle Framed(Box box) {
    // Removing comes first because appending alone would leave two attributes of one name when the
    // sheet already has it.
    auto set = [&](const char* name, const std::string& value) {
      Root().remove_attribute(name);
      Root().append_attribute(name) = value.c_str();
    };
    set("viewBox", fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height));
    set("width", "100%");
    set("height", "100%");
    set("preserveAspectRatio", "none");
    // The whole sheet is written out and parsed again for each view, because a handle keeps the
    // view it was loaded with.
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    std::string text = std::move(out).str();
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                            text.size(), &error),
                  g_object_unref);
    Check(handle != nullptr, error);
    return handle;
  }

  pugi::xml_document document;
  Handle measured{nullptr, g_object_unref};
};

/// Draws a group and sets `box` to the part of the sheet that the picture shows.
Picture DrawSprite(Drawing& drawing, pugi::xml_node group, Box& box) {
  std::string id = group.attribute("id").value();
  double resolution = group.attribute("data-res").as_double(1);
  // A fixed rectangle is given relative to the group's origin and is kept whole: it is neither
  // measured nor cropped, and may be empty of ink.
  if (auto fixed = group.attribute("data-rect")) {
    auto [x, y] = Origin(group);
    std::vector<double> rect = FourNumbers(fixed);
    box = {x + rect[0], y + rect[1], rect[2], rect[3]};
    return drawing.Draw(id, box, resolution);
  }
  box = drawing.Around(id);
  Picture picture = drawing.Draw(id, box, resolution);
  PixelRect ink = picture.Ink();
  if (ink.width == 0) throw ContentError("draws nothing, and has no data-rect");
  // Units per pixel come from the finished picture and not from `resolution`, since its sides were
  // rounded up. With a box from 2 that is 37 wide and 74 pixels across, ink at pixel 16 starts at
  // 2 + 16 * 0.5 = 10.
  double across = box.width / picture.width, down = box.height / picture.height;
  box = {box.x + ink.x * across, box.y + ink.y * down, ink.width * across, ink.height * down};
  return picture.Crop(ink);
}

// The group's origin becomes the pivot, as a share of the box with y counted from the bottom. An
// origin of 50, 80 in a box at 40, 60 of 20 by 40 gives a pivot of 0.5, 0.5 and a size of 0.2 by
// 0.4.
Json SpriteFields(pugi::xml_node group, Box box) {
  auto [x, y] = Origin(group);
  Json fields{{"class", "Sprite"},
              {"size", {box.width / kPixelsPerUnit, box.height / kPixelsPerUnit}},
              {"pivot", {(x - box.x) / box.width, (box.y + box.height - y) / box.height}}};
  if (auto slice = group.attribute("data-slice")) {
    std::vector<double> border = FourNumbers(slice);
    // "10 20 30 40" becomes a borderMin of 0.1, 0.4 and a borderMax of 0.3, 0.2.
    for (double& side : border) side /= kPixelsPerUnit;
    fields["borderMin"] = {border[0], border[3]};
    fields["borderMax"] = {border[2], border[1]};
  }
  if (group.attribute("data-tile").as_bool()) fields["tile"] = true;
  if (auto guid = group.attribute("data-guid")) fields["guid"] = guid.value();
  if (auto alias = group.attribute("data-alias")) fields["alias"] = alias.value();
  return fields;
}

/// Lays `pictures` out on pages named `prefix` and a number, and gives each sprite's fields, in
/// the same order, the page under `fileField` and its place there under `areaField`.
void WritePages(const std::vector<Picture>& pictures, const std::string& prefix,
                const char* fileField, const char* areaField, Json& sprites,
                const fs::path& folder) {
  Atlas atlas(pictures);
  auto pageName = [&](size_t page) { return fmt::format("{}{}.png", prefix, page); };
  // Places are matched to sprites by position alone, so `sprites` must iterate in the order in
  // which the pictures were added.
  auto place = atlas.places.begin();
  for (Json& fields : sprites) {
    auto [page, area] = *place++;
    fields[fileField] = pageName(page);
    fields[areaField] = {area.x, area.y, area.width, area.height};
  }
  for (size_t i = 0; i < atlas.pages.size(); ++i) atlas.pages[i].SavePng(folder / pageName(i));
}

void Rasterise(const std::string& text, const fs::path& folder) {
  Drawing drawing(text);
  // `data-sharp` on the sheet gives each sprite a second copy at that many times its resolution,
  // which the game draws where the sprite is shown enlarged.
  const double sharpness = drawing.Root().attribute("data-sharp").as_double(0);
  Json sprites = Json::object();
  std::vector<Picture> pictures;
  std::vector<Picture> sharper;
  for (pugi::xml_node group : drawing.Root().children("g")) {
    std::string id = group.attribute("id").value();
    if (id.empty()) continue;
    At(id, [&] {
      // A repeated id would overwrite one set of fields but add a second picture, and so shift the
      // place of every later sprite.
      if (sprites.contains(id)) throw ContentError("two groups have this id");
      Box box;
      pictures.push_back(DrawSprite(drawing, group, box));
      sprites[id] = SpriteFields(group, box);
      if (sharpness > 0) {
        const double resolution = group.attribute("data-res").as_double(1);
        // Uses the box that is already cropped, so both copies show the same part of the sheet. A
        // "data-res" of 2 and a "data-sharp" of 3 give 6 pixels a unit.
        sharper.push_back(drawing.Draw(id, box, sharpness * resolution));
      }
    });
  }
  WritePages(pictures, "", "file", "area", sprites, folder);
  if (sharpness > 0) WritePages(sharper, "sharp", "sharpFile", "sharpArea", sprites, folder);
  Output(folder).Write(kSpritesFile, sprites.dump());
}

/// Fills a folder of its own and renames it, so that nobody meets half an entry.
void AddToCache(const std::string& text, const fs::path& entry) {
  fs::create_directories(entry.parent_path());
  // The draft lies beside the entry, so the rename stays within one file system. mkdtemp replaces
  // the X's in this very string.
  std::string draft = entry.string() + ".XXXXXX";
  if (!mkdtemp(draft.data())) throw ContentError("cannot write to " + entry.parent_path().string());
  try {
    Rasterise(text, draft);
    fs::rename(draft, entry);
  } catch (const std::exception&) {
    fs::remove_all(draft);
    // When another thread or process has finished the entry first, the rename fails on its filled
    // folder. That entry comes from the same text, so it serves as well and the error is dropped.
    if (!fs::exists(entry)) throw;
  }
}

}  // namespace

Sheet LoadSheet(const fs::path& svg, const fs::path& cache) {
  std::string text = ReadFile(svg);
  fs::path entry = cache / Hash(std::string(kFormat) + text);
  if (!fs::exists(entry)) AddToCache(text, entry);
  return {entry, Json::parse(ReadFile(entry / kSpritesFile))};
}

}  // namespace pack
