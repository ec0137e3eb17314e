/*
 * Turns an SVG into named RGBA parts, with pivots and borders, ready to be packed into pages.
 * ReadArt goes through the file twice: pugixml reads the text for part names and data attributes,
 * so that errors can give a line and column, and librsvg opens the same path to measure and draw.
 * For each top-level group RenderPart brings the two together, going from user units to canvas
 * pixels through UnitMap and on to baked pixels through the scale. Parts keep the document's
 * order, with shifted frames straight after their source. Bad input is thrown as BakeError, so a
 * caller gets the whole file's parts or none.
 */
#include "art_svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace bake {
namespace {

// Art is drawn at 128 px for a tile of 0.68 world units.
constexpr double kDrawnTilePixels = 128.0;
// 128 / 0.68 is about 188.24 pixels per world unit, the value used when the root has no data-ppu.
constexpr double kTileUnits = 0.68;
// Room around a part's reported ink so that antialiased edges are never cut.
constexpr int kRenderPadding = 4;
// How far a rectangle may be from whole pixels and still count as on them.
constexpr double kWholePixelSlack = 1e-3;
// Elements that draw nothing by themselves and so may sit at the top level beside the parts.
const std::set<std::string> kTopLevelExtras = {"defs",           "style",          "title",    "desc",
                                               "metadata",       "symbol",         "clipPath", "mask",
                                               "linearGradient", "radialGradient", "pattern",  "filter"};

// Binary mode keeps the bytes as they are on disk, so the parser's offsets match positions in this
// string, which Where counts on.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BakeError(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Line and column of a byte offset, counted from 1.
std::string Where(const std::string& text, std::ptrdiff_t offset) {
  // pugixml gives -1 for an offset it does not know, and callers subtract one more; clamping turns
  // that into 1:1 instead of reading before the text.
  offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  const auto begin = text.begin(), at = text.begin() + offset;
  const long line = 1 + std::count(begin, at, '\n');
  // Searches backwards for the last newline; base() is the character after it, or the start of the
  // text when there is none. In "ab\ncd" offset 4 gives 2:2. Columns count bytes, not characters.
  const auto lineStart = std::find(std::make_reverse_iterator(at), text.rend(), '\n').base();
  return std::to_string(line) + ":" + std::to_string(1 + (at - lineStart));
}

// `count` numbers separated by spaces or commas, or nullopt.
std::optional<std::vector<double>> ParseNumbers(const std::string& text, std::size_t count) {
  std::vector<double> values;
  const char* p = text.data();
  const char* end = p + text.size();
  // from_chars skips no leading blanks, hence the inner loop, and reads the same in every locale.
  // "1, 2" gives two numbers, while "12px" reads 12 and then fails on the "p".
  while (true) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n')) ++p;
    if (p == end) break;
    double v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    // from_chars accepts "inf" and "nan" as numbers, so they are turned away here, before they can
    // reach the pixel arithmetic.
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    values.push_back(v);
    p = next;
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

// The name is also the element id passed to librsvg behind a "#". Written-out ASCII ranges give
// the same answer in every locale, which isalnum would not.
bool ValidPartName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// Owns the librsvg handle and says what went wrong in its errors.
class SvgDocument {
 public:
  explicit SvgDocument(const std::string& path) : path_(path) {
    GError* error = nullptr;
    handle_ = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle_) Fail(error, "is not an SVG that can be drawn");
    // Set before the size is asked for, since lengths in physical units become pixels through it:
    // one inch is 96.
    rsvg_handle_set_dpi(handle_, 96.0);
    // The viewport and the viewBox scale are both built from this size. A width in percent has no
    // pixel value of its own, so such a file stops here.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &width_, &height_) || width_ <= 0 || height_ <= 0)
      throw BakeError(path + ": expected a width and height in pixels on the <svg> root");
  }
  ~SvgDocument() { g_object_unref(handle_); }
  // A copy would release the same handle a second time.
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  double Width() const { return width_; }
  double Height() const { return height_; }

  // The part's rectangles in canvas pixels, with the whole document laid out at its own size:
  // `ink` covers everything drawn, `logical` the shapes without their strokes.
  void Measure(const std::string& id, RsvgRectangle& ink, RsvgRectangle& logical) const {
    GError* error = nullptr;
    const RsvgRectangle viewport = Viewport();
    if (!rsvg_handle_get_geometry_for_layer(handle_, ("#" + id).c_str(), &viewport, &ink, &logical, &error))
      Fail(error, "part '" + id + "' cannot be measured");
  }

  // Renders one part into `cr`, whose transform maps canvas pixels to the target.
  void Render(cairo_t* cr, const std::string& id) const {
    GError* error = nullptr;
    const RsvgRectangle viewport = Viewport();
    if (!rsvg_handle_render_layer(handle_, cr, ("#" + id).c_str(), &viewport, &error))
      Fail(error, "part '" + id + "' cannot be drawn");
  }

 private:
  // Measure and Render share this viewport, so a measured rectangle and the drawn pixels lie in
  // the same place.
  RsvgRectangle Viewport() const { return {0, 0, width_, height_}; }
  // Takes over the error and frees it, so its message is copied first and the throw comes last. A
  // null error is fine and just leaves the detail out.
  [[noreturn]] void Fail(GError* error, const std::string& what) const {
    std::string message = path_ + ": " + what;
    if (error) {
      message += ": " + std::string(error->message);
      g_error_free(error);
    }
    throw BakeError(message);
  }

  std::string path_;
  RsvgHandle* handle_ = nullptr;
  double width_ = 0, height_ = 0;
};

// Maps the root's user units to canvas pixels (the viewBox, when there is one).
struct UnitMap {
  // These defaults leave coordinates unchanged, which is what a root without a viewBox gets.
  double originX = 0, originY = 0, scaleX = 1, scaleY = 1;
  double X(double u) const { return (u - originX) * scaleX; }
  double Y(double u) const { return (u - originY) * scaleY; }
  double Length(double u) const { return u * scaleX; }
};

// What the SVG's markup says about one part, before it is drawn.
struct PartMarkup {
  std::string name;
  std::string where;  // line:column of its <g>
  // In user units of the root; when empty, RenderPart uses the centre of the cut rectangle.
  std::optional<std::vector<double>> pivot;
  // In the order left, bottom, right, top, and in user units until RenderPart scales them to baked
  // pixels.
  std::vector<double> border = {0, 0, 0, 0};
  bool trim = true;
  // An untrimmed part's cell in user units (x y w h): its first child when that is a <rect>.
  std::optional<std::vector<double>> cell;
  int shift = 0;  // pixels between the shifted frames baked beside an untrimmed part; 0 for none
};

struct Markup {
  double pixelsPerUnit = kDrawnTilePixels / kTileUnits;
  double scale = 1;
  std::optional<std::vector<double>> viewBox;
  std::vector<PartMarkup> parts;
};

// Checks the markup of the whole file before anything is drawn and stops at the first error. The
// text must be the content of the file at path, as node offsets are turned into lines within it.
Markup ReadMarkup(const std::string& path, const std::string& text) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed)
    throw BakeError(path + ":" + Where(text, parsed.offset) + ": not well-formed XML (" +
                    parsed.description() + ")");
  const pugi::xml_node root = doc.document_element();
  if (std::string(root.name()) != "svg") throw BakeError(path + ": expected an <svg> root element");

  // Builds the error without throwing it, so each caller writes the throw itself and it stays
  // plain that control ends there.
  auto fail = [&](const pugi::xml_node& node, const std::string& what) -> BakeError {
    return BakeError(path + ":" + Where(text, node.offset_debug() - 1) + ": " + what);  // at its "<"
  };
  // Only a missing attribute takes the fallback; one that is present but zero, negative or
  // unreadable is an error, so a typing mistake cannot pass as the default.
  auto positive = [&](const char* attribute, double fallback) {
    const pugi::xml_attribute a = root.attribute(attribute);
    if (!a) return fallback;
    const auto v = ParseNumbers(a.value(), 1);
    if (!v || (*v)[0] <= 0) throw fail(root, std::string(attribute) + " expects one positive number");
    return (*v)[0];
  };

  Markup markup;
  markup.pixelsPerUnit = positive("data-ppu", markup.pixelsPerUnit);
  markup.scale = positive("data-scale", markup.scale);
  if (const pugi::xml_attribute vb = root.attribute("viewBox")) {
    markup.viewBox = ParseNumbers(vb.value(), 4);
    // ReadArt divides by this width and height, so zero has to be refused here.
    if (!markup.viewBox || (*markup.viewBox)[2] <= 0 || (*markup.viewBox)[3] <= 0)
      throw fail(root, "viewBox expects four numbers with a positive width and height");
  }

  std::set<std::string> seen;
  for (const pugi::xml_node& node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string tag = node.name();
    // Editors' own elements (a prefix such as "sodipodi:") draw nothing either.
    if (kTopLevelExtras.count(tag) || tag.find(':') != std::string::npos) continue;
    if (tag != "g") throw fail(node, "<" + tag + "> is outside any part; expected a <g id> part or <defs>");
    PartMarkup part;
    part.name = node.attribute("id").value();
    part.where = Where(text, node.offset_debug() - 1);
    // pugixml reads a missing attribute as an empty string, so this one check covers both no id
    // and an empty one.
    if (part.name.empty()) throw fail(node, "expected an id on this top-level <g> (the part's name)");
    if (!ValidPartName(part.name))
      throw fail(node, "part id '" + part.name + "' expected letters, digits, '-' or '_' only");
    // Parts are measured and drawn by id, so two groups with the same one could not be told apart.
    if (!seen.insert(part.name).second) throw fail(node, "part id '" + part.name + "' is used twice");
    if (const pugi::xml_attribute a = node.attribute("data-pivot")) {
      part.pivot = ParseNumbers(a.value(), 2);
      if (!part.pivot) throw fail(node, "data-pivot of '" + part.name + "' expects two numbers \"x y\"");
    }
    if (const pugi::xml_attribute a = node.attribute("data-border")) {
      const auto border = ParseNumbers(a.value(), 4);
      if (!border || std::any_of(border->begin(), border->end(), [](double v) { return v < 0; }))
        throw fail(node,
                   "data-border of '" + part.name + "' expects four numbers >= 0 \"left bottom right top\"");
      part.border = *border;
    }
    if (const pugi::xml_attribute a = node.attribute("data-trim")) {
      const std::string v = a.value();
      // Anything else is refused, as "no" or "False" would otherwise quietly count as one of the
      // two.
      if (v != "true" && v != "false")
        throw fail(node, "data-trim of '" + part.name + "' expects true or false");
      part.trim = v == "true";
    }
    if (const pugi::xml_attribute a = node.attribute("data-shift")) {
      const auto v = ParseNumbers(a.value(), 1);
      // "2" and "2.0" pass; "0" and "1.5" do not.
      if (!v || (*v)[0] < 1 || (*v)[0] != std::floor((*v)[0]))
        throw fail(node, "data-shift of '" + part.name + "' expects a whole number of pixels >= 1");
      // Needs part.trim already set from data-trim, so this block has to stay below that one.
      if (part.trim) throw fail(node, "data-shift of '" + part.name + "' expects an untrimmed part");
      part.shift = static_cast<int>((*v)[0]);
    }
    const pugi::xml_node first =
        node.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    // For a group without child elements, first is a null node whose name is an empty string, so
    // the part simply has no cell.
    if (!part.trim && std::string(first.name()) == "rect") {
      // The cell goes through UnitMap alone, which knows only the viewBox; a transform would move
      // the drawn shape away from these raw numbers.
      if (node.attribute("transform") || first.attribute("transform"))
        throw fail(first, "the cell of untrimmed part '" + part.name + "' was expected without a transform");
      std::vector<double> cell;
      for (const char* a : {"x", "y", "width", "height"}) {
        const pugi::xml_attribute attribute = first.attribute(a);
        // A missing x or y counts as 0, as in SVG. A missing width or height also becomes 0, and
        // RenderPart refuses the empty cut that results.
        const auto v = attribute ? ParseNumbers(attribute.value(), 1) : std::vector<double>{0};
        if (!v) throw fail(first, "the cell of untrimmed part '" + part.name + "' expects a number in " + a);
        cell.push_back((*v)[0]);
      }
      part.cell = cell;
    }
    markup.parts.push_back(std::move(part));
  }
  if (markup.parts.empty()) throw BakeError(path + ": expected at least one top-level <g id> part");
  return markup;
}

// A rectangle in baked pixels of the whole canvas, y down.
struct PixelRect {
  // x1 and y1 lie one past the last pixel: x0 = 2 and x1 = 5 cover pixels 2, 3 and 4, a width of
  // 3.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
};

// Premultiplied ARGB pixels of a rectangle of the canvas's baked pixel grid.
class Canvas {
 public:
  // Cairo hands out a cleared surface, so pixels the part never touches keep alpha 0, which
  // trimming looks for.
  explicit Canvas(const PixelRect& area)
      : area_(area), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.Width(), area.Height())) {}
  ~Canvas() { cairo_surface_destroy(surface_); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Draw(const SvgDocument& svg, const std::string& id, double scale) {
    cairo_t* cr = cairo_create(surface_);
    // Cairo applies the later call to a point first, so points are scaled and then moved. At scale
    // 2 with x0 = 16, canvas x 10 lands in column 10 * 2 - 16 = 4.
    cairo_translate(cr, -area_.x0, -area_.y0);
    cairo_scale(cr, scale, scale);
    try {
      svg.Render(cr, id);
    } catch (...) {
      // Nothing else owns the context, so it is released here before the error travels on.
      cairo_destroy(cr);
      throw;
    }
    cairo_destroy(cr);
    // Cairo asks for a flush before the pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surface_);
    data_ = cairo_image_surface_get_data(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
  }
  const PixelRect& Area() const { return area_; }
  // Takes coordinates on the canvas's baked grid, not within the surface. Draw must have run, and
  // the point must lie inside Area(), as nothing is checked here.
  std::uint32_t At(int x, int y) const {
    const std::ptrdiff_t offset =
        static_cast<std::ptrdiff_t>(y - area_.y0) * stride_ + static_cast<std::ptrdiff_t>(x - area_.x0) * 4;
    // Cairo stores each pixel as one 32-bit number in the machine's byte order, so reading it
    // whole keeps alpha in the top byte everywhere.
    return *reinterpret_cast<const std::uint32_t*>(data_ + offset);
  }

 private:
  PixelRect area_;
  cairo_surface_t* surface_;
  // Points into surface_, so it lasts only as long as the surface does; null until Draw has run.
  const unsigned char* data_ = nullptr;
  int stride_ = 0;
};

// Works with two rectangles on the same grid: area is what gets drawn, cut is what is kept. Pivot
// and border come last because they are measured against the final cut.
ArtPart RenderPart(const std::string& path, const SvgDocument& svg, const UnitMap& units, double scale,
                   const PartMarkup& markup) {
  const std::string at = path + ":" + markup.where + ": ";
  auto nothing = [&] { return BakeError(at + "part '" + markup.name + "' draws nothing"); };
  RsvgRectangle ink{}, logical{};
  svg.Measure(markup.name, ink, logical);
  if (ink.width <= 0 || ink.height <= 0) throw nothing();

  // The ink rectangle, padded, on the baked pixel grid of the whole canvas.
  PixelRect area{static_cast<int>(std::floor(ink.x * scale)) - kRenderPadding,
                 static_cast<int>(std::floor(ink.y * scale)) - kRenderPadding,
                 static_cast<int>(std::ceil((ink.x + ink.width) * scale)) + kRenderPadding,
                 static_cast<int>(std::ceil((ink.y + ink.height) * scale)) + kRenderPadding};

  PixelRect cut;
  if (!markup.trim) {
    // An untrimmed part is cut exactly to its cell, or else to its shapes' rectangle; strokes
    // that cross it are cut off. Either must lie on whole pixels.
    RsvgRectangle r = logical;
    if (markup.cell) {
      const auto& c = *markup.cell;
      // The cell comes straight from the markup and still needs mapping, while the logical
      // rectangle from librsvg is already in canvas pixels.
      r = {units.X(c[0]), units.Y(c[1]), units.Length(c[2]), units.Length(c[3])};
    }
    // Left, top, right and bottom in baked pixels, so the scale decides what is whole. A right
    // edge at 20.25 gives 40.5 at scale 2 and is refused, but gives 81 at scale 4 and passes.
    const double edges[4] = {r.x * scale, r.y * scale, (r.x + r.width) * scale, (r.y + r.height) * scale};
    for (double e : edges)
      if (std::abs(e - std::round(e)) > kWholePixelSlack) {
        std::ostringstream rect;
        rect << r.x << " " << r.y << " " << r.width << " " << r.height;
        throw BakeError(at + "part '" + markup.name + "' is untrimmed, so its rectangle (" + rect.str() +
                        ") was expected on whole pixels");
      }
    // Rounded, not truncated: an edge at 39.9995 is within the slack and must become 40, where a
    // plain cast would give 39.
    cut = {static_cast<int>(std::lround(edges[0])), static_cast<int>(std::lround(edges[1])),
           static_cast<int>(std::lround(edges[2])), static_cast<int>(std::lround(edges[3]))};
    if (cut.Width() <= 0 || cut.Height() <= 0) throw nothing();
    // A cell may reach past the drawing, which leaves it clear there.
    area = {std::min(area.x0, cut.x0), std::min(area.y0, cut.y0), std::max(area.x1, cut.x1),
            std::max(area.y1, cut.y1)};
  }

  Canvas canvas(area);
  canvas.Draw(svg, markup.name, scale);
  if (markup.trim) {
    // Starts inside out, so the first visible pixel sets all four sides. If none is found, x1
    // stays left of x0, and the check after the loop catches it.
    cut = {area.x1, area.y1, area.x0, area.y0};
    for (int y = area.y0; y < area.y1; ++y)
      for (int x = area.x0; x < area.x1; ++x)
        if (canvas.At(x, y) >> 24) {
          cut.x0 = std::min(cut.x0, x), cut.y0 = std::min(cut.y0, y);
          cut.x1 = std::max(cut.x1, x + 1), cut.y1 = std::max(cut.y1, y + 1);
        }
    // Reached when shapes have an ink rectangle but leave no visible pixel, such as a fully
    // transparent fill.
    if (cut.x1 <= cut.x0) throw nothing();
  }

  ArtPart part;
  part.name = markup.name;
  part.width = cut.Width();
  part.height = cut.Height();
  part.rgba.resize(static_cast<std::size_t>(part.width) * part.height * 4);
  for (int y = cut.y0; y < cut.y1; ++y)
    for (int x = cut.x0; x < cut.x1; ++x) {
      // Cairo keeps colour multiplied by alpha; the pages store it straight.
      const std::uint32_t p = canvas.At(x, y);
      const unsigned a = p >> 24;
      unsigned rgb[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
      // Alpha 0 would divide by zero and alpha 255 needs no change. Adding a / 2 rounds to
      // nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128. The minimum keeps the
      // result within a byte.
      if (a > 0 && a < 255)
        for (unsigned& c : rgb) c = std::min(255u, (c * 255 + a / 2) / a);
      std::uint8_t* out = &part.rgba[(static_cast<std::size_t>(y - cut.y0) * part.width + (x - cut.x0)) * 4];
      out[0] = static_cast<std::uint8_t>(rgb[0]);
      out[1] = static_cast<std::uint8_t>(rgb[1]);
      out[2] = static_cast<std::uint8_t>(rgb[2]);
      out[3] = static_cast<std::uint8_t>(a);
    }

  if (markup.pivot) {
    part.pivot[0] = static_cast<float>(units.X((*markup.pivot)[0]) * scale - cut.x0);
    // Pivots count upwards from the bottom edge while the canvas counts down, hence the
    // subtraction: with cut.y1 at 50, a pivot at baked y 40 becomes 10. It is not clamped, so a
    // pivot may lie outside the part.
    part.pivot[1] = static_cast<float>(cut.y1 - units.Y((*markup.pivot)[1]) * scale);
  } else {
    part.pivot[0] = part.width / 2.0f;
    part.pivot[1] = part.height / 2.0f;
  }
  for (int i = 0; i < 4; ++i) part.border[i] = static_cast<float>(units.Length(markup.border[i]) * scale);
  // Left plus right may equal the width, and bottom plus top the height, which leaves no middle;
  // only an overlap is refused.
  if (part.border[0] + part.border[2] > part.width || part.border[1] + part.border[3] > part.height)
    throw BakeError(path + ":" + markup.where + ": data-border of '" + markup.name +
                    "' was expected to fit its " + std::to_string(part.width) + "x" +
                    std::to_string(part.height) + " px rectangle");
  return part;
}

}  // namespace

// The markup is read before librsvg opens the file, so a mistake in the structure is reported with
// its line and column and not as a general drawing error.
ArtFile ReadArt(const std::string& svgPath) {
  const std::string text = ReadFile(svgPath);
  const Markup markup = ReadMarkup(svgPath, text);
  const SvgDocument svg(svgPath);

  UnitMap units;
  if (markup.viewBox) {
    const auto& vb = *markup.viewBox;
    // With viewBox "10 0 50 50" on a canvas 100 pixels square both scales are 2, so user x 15 maps
    // to (15 - 10) * 2 = 10.
    units = {vb[0], vb[1], svg.Width() / vb[2], svg.Height() / vb[3]};
  }

  ArtFile art;
  art.source = svgPath;
  // The names of the pages and the index are built from this stem, and the command line tool uses
  // the same rule to delete the index after a failed bake, so the two must agree.
  art.name = std::filesystem::path(svgPath).stem().string();
  // Scale 2 bakes twice as many pixels for the same drawing, so the pixels per unit double too and
  // the sprite keeps its size in the world.
  art.pixelsPerUnit = markup.pixelsPerUnit * markup.scale;
  for (const PartMarkup& part : markup.parts) {
    art.parts.push_back(RenderPart(svgPath, svg, units, markup.scale, part));
    if (part.shift > 0) {
      // The frames are finished in a vector of their own before the insert, because growing
      // art.parts may move the source that back() refers to.
      std::vector<ArtPart> frames = ShiftedFrames(art.parts.back(), part.shift);
      art.parts.insert(art.parts.end(), std::make_move_iterator(frames.begin()),
                       std::make_move_iterator(frames.end()));
    }
  }
  return art;
}

// Source "belt" and frame 2 give "CreateByCode_belt_2".
std::string ShiftedFrameName(const std::string& source, int frame) {
  return "CreateByCode_" + source + "_" + std::to_string(frame);
}

// Frame a is the source moved left by a * pixelStep pixels; the unmoved picture is not among them.
// Width 10 and step 4 give two frames, moved by 4 and 8, and a step as wide as the part gives
// none.
std::vector<ArtPart> ShiftedFrames(const ArtPart& source, int pixelStep) {
  std::vector<ArtPart> frames;
  // With a step of 0 the loop below would never reach the width and so never end.
  if (pixelStep < 1) return frames;
  for (int a = 1; a * pixelStep < source.width; ++a) {
    // Starts as a full copy, so size, pivot and border stay those of the source; only the name and
    // the pixels are replaced.
    ArtPart frame = source;
    frame.name = ShiftedFrameName(source.name, a);
    for (int j = 0; j < source.height; ++j)
      for (int i = 0; i < source.width; ++i) {
        // Both i and the shift are below the width, so one subtraction is enough to wrap: at width
        // 10 and shift 8, column 5 reads 13 - 10 = 3.
        int from = i + a * pixelStep;
        if (from >= source.width) from -= source.width;  // wraps round, so the frames loop
        const std::size_t in = (static_cast<std::size_t>(j) * source.width + from) * 4;
        const std::size_t out = (static_cast<std::size_t>(j) * source.width + i) * 4;
        std::copy_n(&source.rgba[in], 4, &frame.rgba[out]);
      }
    frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace bake
