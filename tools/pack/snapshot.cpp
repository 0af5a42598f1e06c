/*
 * Paints a scene or template, furnished with a room's saved things, to a PNG in the cache. Node
 * trees are flattened and walked into items, each with a sort order and the strokes to paint, and
 * the items are then sorted into one list of strokes. A stroke is plain JSON that holds all that
 * painting needs, so the list serves both as part of the cache key and as the input to the
 * painter. The walk therefore happens on every call, and a cache hit saves only the painting.
 */
#include "pack/snapshot.h"

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>

#include "pack/flatten.h"
#include "pack/picture.h"

namespace pack {
namespace {

/// Part of every cache key: change it when the same strokes must give another picture.
constexpr std::string_view kFormat = "snapshot 1\n";
constexpr double kPixelsPerUnit = 100;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Tint = std::array<double, 4>;

// A node's transform with those of its parents applied. Depth is kept apart, as the matrix is
// flat.
struct Place {
  cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
  double z = 0;
};

/// One sprite, or a sorting group of them, as the engine would order it.
struct Item {
  // Compared from left to right, lowest painted first. The depth is negated, so z 5 gives -5 and
  // is painted before, and so behind, z 1.
  std::tuple<bool, int, double> order;
  /// Each is a sprite renderer's fields, with its "matrix" and the fields of its "sprite".
  std::vector<Json> strokes;
};

// Gives the first component of the class, as a pointer into `node` that is valid only as long as
// the node is.
const Json* FieldsOf(const Json& node, std::string_view className) {
  for (const Json& component : node["components"]) {
    if (component["class"] == className) return &component["fields"];
  }
  return nullptr;
}

/// One number stands for all the axes.
double Axis(const Json& value, size_t axis, double fallback) {
  if (value.is_number()) return value;
  return axis < value.size() ? value[axis].get<double>() : fallback;
}

Place PlaceOf(const Json& node, Place place) {
  constexpr double kRadiansPerDegree = std::numbers::pi / 180;
  const Json position = node.value("position", Json());
  const Json rotation = node.value("rotation", Json());
  const Json scale = node.value("scale", Json());
  // A rotation given as one number is a turn in the plane. Without the array test, Axis would
  // apply that number to this axis as well.
  const double turn = rotation.is_array() ? Axis(rotation, 1, 0) : 0;
  cairo_matrix_translate(&place.matrix, Axis(position, 0, 0), Axis(position, 1, 0));
  // Seen from the front, a turn about the upright axis only narrows the picture: 60 degrees halves
  // it and 180 mirrors it. Cairo applies the latest call to points first, so a node is scaled,
  // rotated, narrowed and then moved.
  cairo_matrix_scale(&place.matrix, std::cos(turn * kRadiansPerDegree), 1);
  cairo_matrix_rotate(&place.matrix, Axis(rotation, 2, 0) * kRadiansPerDegree);
  cairo_matrix_scale(&place.matrix, Axis(scale, 0, 1), Axis(scale, 1, 1));
  // Depths simply add up. No parent's scale or turn changes them.
  place.z += Axis(position, 2, 0);
  return place;
}

Item ItemAt(const Json& fields, const Place& place, std::vector<Json> strokes) {
  // All layers other than "Default" count as one, painted after everything in "Default" whatever
  // the orders and depths.
  const bool unlit = fields.value("sortingLayer", "Default") != "Default";
  return {{unlit, fields.value("sortingOrder", 0), -place.z}, std::move(strokes)};
}

std::vector<Json> InOrder(std::vector<Item> items) {
  // Must be stable: items of equal order keep the order of the walk, with a parent before its
  // children.
  std::ranges::stable_sort(items, {}, &Item::order);
  std::vector<Json> strokes;
  for (Item& item : items) std::ranges::move(item.strokes, std::back_inserter(strokes));
  return strokes;
}

/// Masks and shaders are the engine's. What would look wrong without them is left out.
bool IsPaintable(const Json& renderer) {
  const std::string material = renderer.value("material", "");
  return renderer.value("sprite", Json()).is_string() && renderer.value("enabled", true) &&
         renderer.value("maskInteraction", "") != "VisibleInsideMask" &&
         (material.empty() || material.ends_with("/Lamp") || material.ends_with("/Paper"));
}

// Walks node trees and saved records into items. Records nested in a saved thing are collected
// first and handed to the walk of that thing's tree, so that they sort along with its own parts.
class Collector {
 public:
  Collector(const Library& library, const Pages& pages) : library(library), pages(pages) {}

  /// `held` is what the node holds besides its children.
  void AddTree(const Json& node, const Place& parent, std::vector<Item>& items,
               std::vector<Item> held = {}) const {
    // What hangs from a camera is the game's controls.
    if (!node.value("active", true) || FieldsOf(node, "Camera")) return;
    // Reached only by nodes that are shown: one that is skipped above takes its children and what
    // it holds with it.
    const Place place = PlaceOf(node, parent);
    std::vector<Item> branch;
    if (const Json* renderer = FieldsOf(node, "SpriteRenderer");
        renderer && IsPaintable(*renderer)) {
      branch.push_back(ItemAt(*renderer, place, {Stroke(*renderer, place.matrix)}));
    }
    for (const Json& child : node["children"]) AddTree(child, place, branch);
    // Held things come with their final places, since records are walked without a parent, so this
    // node's place is not applied to them. Coming last, they cover children of equal order.
    std::ranges::move(held, std::back_inserter(branch));
    // A group's branch is sorted on its own and becomes a single item, so nothing from outside can
    // be painted between its parts. Without a group, each item competes singly further up.
    if (const Json* group = FieldsOf(node, "SortingGroup")) {
      items.push_back(ItemAt(*group, place, InOrder(std::move(branch))));
    } else {
      std::ranges::move(branch, std::back_inserter(items));
    }
  }

  /// Every saved thing in `value`, at any depth.
  void AddRecords(const Json& value, std::vector<Item>& items) const {
    if (!value.is_structured()) return;
    const bool isThing = value.contains("path") && value.contains("pos");
    std::vector<Item> held;
    for (const Json& member : value) AddRecords(member, isThing ? held : items);
    if (!isThing) return;
    Json thing = FlattenNode(library, library.Get(value["path"]));
    // The saved position replaces the one in the template.
    thing["position"] = value["pos"];
    AddTree(thing, {}, items, std::move(held));
  }

 private:
  Json Stroke(Json renderer, const cairo_matrix_t& m) const {
    Json sprite = library.Get(renderer["sprite"]).source;
    // Throws when the art's page is not among `pages`. The path enters the cache key with the
    // stroke, so a page at another path gives a new picture.
    sprite["file"] = pages.at(sprite.at("file"));
    renderer["sprite"] = std::move(sprite);
    renderer["matrix"] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    return renderer;
  }

  const Library& library;
  const Pages& pages;
};

/// Red, green, blue and alpha, from 0 to 1.
Tint TintOf(const Json& color) {
  // White and opaque unless a colour says otherwise. "#80ff00" becomes "80ff00ff" and gives 0.502,
  // 1, 0, 1. With eight digits, the added "ff" is never read.
  Tint tint{1, 1, 1, 1};
  if (color.is_array()) {
    for (size_t i = 0; i < tint.size(); ++i) tint[i] = Axis(color, i, 1);
  } else if (color.is_string()) {
    const std::string digits = color.get<std::string>().substr(1) + "ff";
    for (size_t i = 0; i < tint.size(); ++i) {
      tint[i] = std::stoi(digits.substr(2 * i, 2), nullptr, 16) / 255.0;
    }
  }
  return tint;
}

// The surface shares the picture's memory, so the picture must stay alive and in place while
// anything draws to or from it.
Surface SurfaceOf(Picture& picture) {
  return {cairo_image_surface_create_for_data(
              reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32,
              picture.width, picture.height, picture.width * 4),
          cairo_surface_destroy};
}

Picture TintedPixels(const Json& sprite, Tint tint) {
  const Json& area = sprite["area"];
  Picture picture(area[2], area[3]);
  const Surface page(cairo_image_surface_create_from_png(sprite["file"].get<std::string>().c_str()),
                     cairo_surface_destroy);
  // The context keeps its own reference to the surface, so the temporary may go at the end of this
  // statement.
  const Context context(cairo_create(SurfaceOf(picture).get()), cairo_destroy);
  // The negative offset brings the corner of the sprite's area to pixel 0, 0.
  cairo_set_source_surface(context.get(), page.get(), -area[0].get<int>(), -area[1].get<int>());
  cairo_paint_with_alpha(context.get(), tint[3]);
  for (uint32_t& pixel : picture.pixels) {
    // Cairo's pixels hold colours already multiplied by alpha, and the tint's alpha was applied in
    // the painting above, so only the colours are scaled here. Shares must lie from 0 to 1, or a
    // channel would spill into its neighbour.
    const auto tinted = [pixel](int shift, double share) {
      return uint32_t((pixel >> shift & 0xff) * share) << shift;
    };
    pixel = tinted(24, 1) | tinted(16, tint[0]) | tinted(8, tint[1]) | tinted(0, tint[2]);
  }
  return picture;
}

void Paint(cairo_t* context, const Json& stroke) {
  const Json& sprite = stroke["sprite"];
  const Json size = stroke.value("size", sprite["size"]);
  const double width = size[0], height = size[1];
  const std::vector<double> m = stroke["matrix"];
  // A flat matrix or an empty size cannot be inverted. Cairo would put the context into an error
  // state, and every later stroke would be lost.
  if (width * height * (m[0] * m[3] - m[1] * m[2]) == 0) return;

  cairo_save(context);
  const cairo_matrix_t matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
  cairo_transform(context, &matrix);
  // Comes before the shift by the pivot, so that the sprite is mirrored about its pivot.
  cairo_scale(context, stroke.value("flipX", false) ? -1 : 1, 1);
  // Moves the origin to the sprite's top left corner: a size of 2 by 1 with a pivot of 0.5, 0.25
  // shifts by -1, 0.75.
  cairo_translate(context, -width * sprite["pivot"][0].get<double>(),
                  height * (1 - sprite["pivot"][1].get<double>()));
  cairo_rectangle(context, 0, -height, width, height);

  const bool tiled = stroke.value("drawMode", "") == "Tiled";
  const Json& copySize = tiled ? sprite["size"] : size;
  Picture pixels = TintedPixels(sprite, TintOf(stroke.value("color", Json())));
  // Affects only the source, as the rectangle is already laid down. The negative height turns the
  // picture's downward rows to the upward axis. A tiled copy keeps the sprite's own size, so a
  // stroke 3 wide shows a sprite 1 wide three times.
  cairo_scale(context, copySize[0].get<double>() / pixels.width,
              -copySize[1].get<double>() / pixels.height);
  cairo_set_source_surface(context, SurfaceOf(pixels).get(), 0, 0);
  // Padding repeats the border pixels, so smoothing does not fade the edges into clear ones.
  cairo_pattern_set_extend(cairo_get_source(context),
                           tiled ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_fill(context);
  cairo_restore(context);
}

/// Writes under another name first, so that nobody who shares the cache meets half a file.
void PaintToFile(const std::vector<Json>& strokes, const std::vector<double>& view, Picture picture,
                 const fs::path& file) {
  const Context context(cairo_create(SurfaceOf(picture).get()), cairo_destroy);
  // Smoothed edges would let the background through between tiles.
  cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_NONE);
  cairo_scale(context.get(), picture.width / view[2], -picture.height / view[3]);
  // Puts the view's top left corner at pixel 0, 0. For a view of [-2, -1, 4, 2], the point -2, 1
  // moves to 0, 0.
  cairo_translate(context.get(), -view[0], -view[1] - view[3]);
  for (const Json& stroke : strokes) Paint(context.get(), stroke);

  // The thread's id keeps threads that paint the same picture at once from writing to one draft.
  const fs::path draft = file.string() + "." + std::to_string(gettid());
  picture.SavePng(draft);
  fs::rename(draft, file);
}

}  // namespace

Snapshot TakeSnapshot(const Library& library, const Json& fields, const Json& room,
                      const Pages& pages, const fs::path& cache) {
  const Asset& subject = library.Get(fields.at("of"));
  if (subject.kind == Kind::Data) throw ContentError(subject.path + " is no scene or template");
  const std::vector<double> view = fields.at("view");
  if (view.size() != 4) throw ContentError("\"view\" must be [x, y, width, height]");
  const double scale = fields.value("resolution", 1.0) * kPixelsPerUnit;
  // Sides round to the nearest pixel: 1.284 units at resolution 1 make 128 pixels, and 0.004 units
  // make none and are refused.
  const int width = std::lround(view[2] * scale), height = std::lround(view[3] * scale);
  if (width < 1 || height < 1) throw ContentError("\"view\" is empty");

  const Collector collector(library, pages);
  std::vector<Item> items;
  collector.AddTree(FlattenNode(library, subject), {}, items);
  // Added after the scene, so furniture covers scene items of equal order. A null room adds
  // nothing.
  collector.AddRecords(room, items);
  const std::vector<Json> strokes = InOrder(std::move(items));

  const fs::path png = cache / (Hash(std::string(kFormat) + Json{fields, strokes}.dump()) + ".png");
  if (!fs::exists(png)) PaintToFile(strokes, view, Picture(width, height), png);
  return {png,
          {{"size", {view[2], view[3]}}, {"pivot", {0.5, 0.5}}, {"area", {0, 0, width, height}}}};
}

}  // namespace pack
