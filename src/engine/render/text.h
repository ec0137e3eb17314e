#pragma once
/// Shaped, outlined text in every language, cached in a glyph atlas.
///
/// Fonts are named from a fixed table of faces (FontForLanguage picks one for a language). A font
/// falls back per character to the default, Arabic and CJK faces, so that Latin words and digits
/// inside Arabic text, or Arabic inside a Korean text, still show. Lines are shaped with bidi, so
/// "120" inside Arabic reads 120.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/draw_list.h"

namespace engine {

class TextAtlas;

/// Where each line sits across its box.
enum class TextAlign { Left, Center, Right };
/// Where the block of lines sits down its box.
enum class TextVerticalAlign { Top, Middle, Bottom };
std::span<const char* const> EnumNames(TextAlign);
std::span<const char* const> EnumNames(TextVerticalAlign);

/// The ink of every outline.
constexpr Color kTextInk{0x38 / 255.f, 0x20 / 255.f, 0x4a / 255.f, 1};
/// The brown of labels printed on paper.
constexpr Color kTextOnPaper{0x7d / 255.f, 0x46 / 255.f, 0x30 / 255.f, 1};
/// Noto Sans Bold: every Latin, Vietnamese and Cyrillic text.
inline constexpr const char* kDefaultFont = "NotoSans";

/// A font named in data ("font: NotoSansArabic"). Empty means the default font.
class FontRef : public AssetRefBase {
 public:
  FontRef() = default;
  explicit FontRef(std::string name) { path_ = std::move(name); }
  bool Resolve(Assets& assets, const std::string& path, std::string& error) override;
  bool operator==(const FontRef& other) const { return path_ == other.path_; }
};

/// How a text looks and how it fits its box. Lengths in em are fractions of `size`.
struct TextStyle {
  FontRef font;    // a name from the font table; empty: kDefaultFont
  float size = 1;  // the em, in the pass's units: canvas pixels in the UI, world units in the world
  Color color = Color::White();
  Color outlineColor = kTextInk;  // its alpha is multiplied by the fill's, so a fading text fades whole
  float outlineWidth = 0.24f;     // em: the whole stroke, centred on the glyph's edge; 0: none
  float outlineDrop = 0.07f;      // em: the outline is drawn once more this far lower; 0: not
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;      // break lines to the box's width, at spaces and between CJK characters
  float lineSpacing = 1;  // times the font's step between lines (1.36 em for Latin)
  bool bestFit = false;   // shrink (never grow) until the text fits its box...
  float minSize = 0;      // ...but never below this size

  /// Plain brown on paper, without an outline.
  static TextStyle OnPaper(float size);
  bool operator==(const TextStyle&) const = default;
};

/// Names a style's fields once for every text component: font, size, color, outlineColor,
/// outlineWidth, outlineDrop, align, verticalAlign, wrap, lineSpacing, bestFit, minSize.
void DescribeTextStyle(Fields& fields, TextStyle& style);

/// One textured rectangle of a laid-out text.
struct GlyphQuad {
  Rect rect;      // pass units from the box's top-left, y down; (x, y) is the top-left corner
  Rect uv;        // normalised within the atlas page, y down
  int page = -1;  // atlas page; -1 when there is nothing to draw (graphics off, or a space)
  Color color;
};

/// A text ready to draw: drop outlines first, then outlines, then fills, so no outline covers a letter.
struct TextLayout {
  std::vector<GlyphQuad> quads;
  std::size_t outlineQuads = 0;  // the leading quads drawn in the outline's colour (drops and outlines)
  Vec2 size;                     // measured in pass units: the widest line, and the height of all lines
  float fontSize = 0;            // the size used: smaller than the style's when best fit shrank it
  int lineCount = 0;
};

/// Gives a layout the colours of `style`, as Layout would have made it with them: a text that only
/// fades or changes colour keeps its glyphs and their places.
void Recolour(TextLayout& layout, const TextStyle& style);

/// One glyph of a shaped line, in visual order from the left.
struct ShapedGlyph {
  std::uint32_t cluster = 0;  // byte offset, in the text, of the first character it shows
  unsigned glyph = 0;         // index within its face
  int face = 0;               // index in the font table (FaceName)
  float x = 0, y = 0;         // em: pen position plus the shaper's offset, y up
  float advance = 0;          // em
};

/// Fonts, shaping, layout and the glyph atlas; the engine's one instance is Engine::Text().
class Text : public System {
 public:
  /// World texts are rasterised at this many pixels per world unit: the view is 10 units of 1080 px.
  static constexpr float kWorldPixelsPerUnit = 108;

  Text(Engine& engine, const EngineConfig& config);
  ~Text() override;

  /// Whether the font table has this name (empty counts as the default).
  static bool HasFont(std::string_view name);
  /// The font for a language, by code ("vi", "ar", "ko", "ja", "zh-Hant", "zh-Hans") or by name
  /// ("Vietnamese", "ChineseTraditional"); the default font for anything else.
  static const char* FontForLanguage(std::string_view language);
  /// The name of a face of the table, as ShapedGlyph::face numbers them.
  static const char* FaceName(int face);

  /// Shapes one line of UTF-8 with bidi and font fallback; empty when the font is unknown.
  std::vector<ShapedGlyph> Shape(std::string_view utf8, std::string_view font);

  /// Lays `utf8` out in a box of `box` size. An axis of size 0 is a point to align around, without
  /// wrapping or fitting on it. `pixelsPerUnit` turns the pass's units into raster pixels: 1 for
  /// canvas pixels, kWorldPixelsPerUnit for the world. '\n' starts a new line.
  TextLayout Layout(std::string_view utf8, const TextStyle& style, Vec2 box, float pixelsPerUnit = 1);

  /// Appends a layout. Its point (x right, y down) lands at origin + x * xAxis + y * yAxis, and every
  /// colour is multiplied by `tint`.
  void Emit(DrawList& out, const TextLayout& layout, Vec2 origin, Vec2 xAxis, Vec2 yAxis,
            Color tint = Color::White());

  /// Makes now the glyph images that drawing `utf8` in `style` will need, and for a text that is
  /// empty or shows a number, the digits and signs of its face and size: a text built at load (a
  /// pooled score, a counter filled in later) then makes none in play. Best fit may still shrink it
  /// to another size when drawn.
  void Prepare(std::string_view utf8, const TextStyle& style, float pixelsPerUnit = 1);

  /// The glyph atlas (its pages on the CPU), for tests and tools.
  const TextAtlas& Atlas() const;
  /// Distinct glyph images cached so far; with graphics off they hold metrics only.
  std::size_t CachedGlyphCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Engine& engine_;
};

}  // namespace engine
