#include "engine/render/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <raqm.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/text_atlas.h"

namespace engine {

namespace {

/// One face of the font table: a file of Debian's Noto packages and its index in a collection.
struct FaceSpec {
  const char* name;
  const char* file;  // under kFontRoot
  int index;
  float lineAdvance;  // em from one baseline to the next: Arabic's marks need more room than Latin
};

constexpr const char* kFontRoot = "/usr/share/fonts/";
constexpr FaceSpec kFaces[] = {
    {"NotoSans", "truetype/noto/NotoSans-Bold.ttf", 0, 1.362f},
    {"NotoSansArabic", "truetype/noto/NotoSansArabic-Bold.ttf", 0, 1.75f},
    {"NotoSansCJK-JP", "opentype/noto/NotoSansCJK-Bold.ttc", 0, 1.448f},
    {"NotoSansCJK-KR", "opentype/noto/NotoSansCJK-Bold.ttc", 1, 1.448f},
    {"NotoSansCJK-SC", "opentype/noto/NotoSansCJK-Bold.ttc", 2, 1.448f},
    {"NotoSansCJK-TC", "opentype/noto/NotoSansCJK-Bold.ttc", 3, 1.448f},
};
constexpr int kFaceCount = static_cast<int>(std::size(kFaces));
enum FaceIndex { kSans = 0, kArabic = 1, kJapanese = 2, kKorean = 3, kSimplified = 4, kTraditional = 5 };
/// Tried in this order for a character that the chosen face lacks.
constexpr int kFallbacks[] = {kSans, kArabic, kJapanese};

/// The languages of the game's table, by code and by name, with their face.
struct LanguageFont {
  const char* code;
  const char* name;
  int face;
};
constexpr LanguageFont kLanguageFonts[] = {
    {"en", "English", kSans},
    {"vi", "Vietnamese", kSans},
    {"pt", "Portuguese", kSans},
    {"es", "Spanish", kSans},
    {"fr", "French", kSans},
    {"de", "German", kSans},
    {"it", "Italian", kSans},
    {"ko", "Korean", kKorean},
    {"ru", "Russian", kSans},
    {"ar", "Arabic", kArabic},
    {"id", "Indonesian", kSans},
    {"zh-Hant", "ChineseTraditional", kTraditional},
    {"tr", "Turkish", kSans},
    {"ja", "Japanese", kJapanese},
    {"zh-Hans", "ChineseSimplified", kSimplified},
    {"zh-TW", "", kTraditional},
    {"zh-HK", "", kTraditional},
    {"zh-CN", "", kSimplified},
    {"zh", "Chinese", kSimplified},
};

/// Lines are shaped at this size, unhinted, and scaled: metrics are then linear in the size.
constexpr int kShapePixels = 64;
/// FreeType's 26.6 fixed point: 64 units to a pixel.
constexpr float kFixedPerPixel = 64;
constexpr float kShapeUnitsPerEm = kShapePixels * kFixedPerPixel;
/// Glyphs are rasterised at a few sizes only, so that near sizes share their images.
constexpr int kMinRasterPixels = 8;
constexpr int kMaxRasterPixels = 256;
/// What a counting text shows next: the digits, and the signs of a score won or lost.
constexpr std::string_view kNumberCharacters = "0123456789+-";
/// Up to `upTo` pixels, raster sizes are multiples of `step`: finer steps where a pixel shows more.
struct RasterStep {
  float upTo;
  int step;
};
constexpr RasterStep kRasterSteps[] = {{32, 4}, {64, 8}, {128, 16}, {kMaxRasterPixels, 32}};
/// A line of every font is measured in Noto Sans's line box (em), so that a translated one-line text
/// keeps the height its layout was made for: Arabic's own box is 2.1 em high, and best fit would
/// shrink it. Only the step between lines follows the font.
constexpr float kLineAscender = 1.069f;
constexpr float kLineHeight = 1.362f;
/// A quad reaches this many pixels into the atlas's transparent padding, so its edge filters softly.
constexpr int kQuadBleed = 1;
/// Steps of the best-fit search between the smallest and the largest size.
constexpr int kBestFitSteps = 14;
/// Shaped lines kept for texts laid out again (a counter, a text that fades); past this many the
/// cache starts again, so that typing or many languages cannot grow it without end.
constexpr std::size_t kShapedLinesKept = 1024;

constexpr const char* kAlignNames[] = {"Left", "Center", "Right"};
constexpr const char* kVerticalAlignNames[] = {"Top", "Middle", "Bottom"};

bool SameLanguage(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int FaceOfFont(std::string_view name) {
  if (name.empty()) return kSans;
  for (int i = 0; i < kFaceCount; ++i)
    if (name == kFaces[i].name) return i;
  return -1;
}

bool HasDigit(std::string_view utf8) {
  return std::any_of(utf8.begin(), utf8.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The outline's radius in FreeType's fixed point at a raster size.
int StrokeOf(const TextStyle& style, int pixels) {
  return static_cast<int>(std::lround(style.outlineWidth / 2 * static_cast<float>(pixels) * kFixedPerPixel));
}

int RasterPixels(float pixels) {
  const float px = Clamp(pixels, kMinRasterPixels, kMaxRasterPixels);
  int step = kRasterSteps[0].step;
  for (const RasterStep& s : kRasterSteps)
    if (px <= s.upTo) {
      step = s.step;
      break;
    }
  return static_cast<int>(std::ceil(px / static_cast<float>(step))) * step;
}

/// A character of a paragraph with its share of the shaped width.
struct Unit {
  std::uint32_t begin = 0, end = 0;  // bytes within the paragraph
  std::int32_t codePoint = 0;
  float advance = 0;  // em
};

bool IsSpace(std::int32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

/// Scripts written without spaces, where a line may break between any two characters.
bool IsBreakAnywhere(std::int32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}
/// No line starts with these, nor ends with the openers.
bool IsCloser(std::int32_t cp) {
  constexpr std::int32_t kClosers[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF09, 0x300D, 0x300F,
                                       0x3011, 0x30FC, 0x3063, 0x30C3, '!',    '?',    '.',    ',',    ')'};
  return std::find(std::begin(kClosers), std::end(kClosers), cp) != std::end(kClosers);
}
bool IsOpener(std::int32_t cp) {
  return cp == 0x300C || cp == 0x300E || cp == 0x3010 || cp == 0xFF08 || cp == '(';
}
bool IsMark(std::int32_t cp) {
  const auto category = utf8proc_category(cp);
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC ||
         category == UTF8PROC_CATEGORY_ME;
}
/// Characters that take the face of their neighbour when it has them, so runs are not split for them.
bool IsNeutral(std::int32_t cp) {
  return IsSpace(cp) || IsMark(cp) || cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
}

std::vector<Unit> Decode(std::string_view utf8) {
  std::vector<Unit> units;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  const auto size = static_cast<utf8proc_ssize_t>(utf8.size());
  utf8proc_ssize_t at = 0;
  while (at < size) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
    if (n <= 0) {
      n = 1;
      cp = 0xFFFD;
    }
    units.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(at + n), cp, 0});
    at += n;
  }
  return units;
}

}  // namespace

std::span<const char* const> EnumNames(TextAlign) { return kAlignNames; }
std::span<const char* const> EnumNames(TextVerticalAlign) { return kVerticalAlignNames; }

TextStyle TextStyle::OnPaper(float size) {
  TextStyle style;
  style.size = size;
  style.color = kTextOnPaper;
  style.outlineWidth = 0;
  style.outlineDrop = 0;
  return style;
}

void DescribeTextStyle(Fields& fields, TextStyle& style) {
  fields("font", style.font);
  fields("size", style.size);
  fields("color", style.color);
  fields("outlineColor", style.outlineColor);
  fields("outlineWidth", style.outlineWidth);
  fields("outlineDrop", style.outlineDrop);
  fields("align", style.align);
  fields("verticalAlign", style.verticalAlign);
  fields("wrap", style.wrap);
  fields("lineSpacing", style.lineSpacing);
  fields("bestFit", style.bestFit);
  fields("minSize", style.minSize);
}

bool FontRef::Resolve(Assets& /*assets*/, const std::string& path, std::string& error) {
  if (!Text::HasFont(path)) {
    error = "no font named " + path;
    return false;
  }
  path_ = path;
  return true;
}

// ---- The library side

struct Text::Impl {
  struct Face {
    FT_Face ft = nullptr;
    bool tried = false;
    int pixels = 0;  // the size last set
  };
  struct GlyphKey {
    int face;
    unsigned glyph;
    int pixels;
    int stroke;  // radius in 1/64 px; 0 for the fill
    bool operator==(const GlyphKey&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const GlyphKey& k) const {
      std::size_t h = std::hash<unsigned>()(k.glyph);
      h = h * 31 + static_cast<std::size_t>(k.face);
      h = h * 31 + static_cast<std::size_t>(k.pixels);
      return h * 31 + static_cast<std::size_t>(k.stroke);
    }
  };
  /// A glyph's image in raster pixels, placed relative to its pen position (y down).
  struct GlyphImage {
    int left = 0, top = 0, width = 0, height = 0;
    TextAtlas::Slot slot;
  };
  /// A shaped line: glyphs, and its width in em.
  struct Line {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
  };

  Engine& engine;
  bool graphics;
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::array<Face, kFaceCount> faces;
  std::unordered_map<GlyphKey, GlyphImage, KeyHash> glyphs;
  std::set<std::tuple<int, int, int>> digitsMade;     // face, pixels, stroke
  std::unordered_map<std::string, Line> shapedLines;  // by the primary face's index and the text
  std::string shapedKey;                              // reused for the look-up
  TextAtlas atlas;

  Impl(Engine& e, bool withGraphics) : engine(e), graphics(withGraphics) {
    if (FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      engine.Log().Error("text: FreeType did not start");
      return;
    }
    FT_Stroker_New(library, &stroker);
  }
  ~Impl() {
    for (Face& f : faces)
      if (f.ft) FT_Done_Face(f.ft);
    if (stroker) FT_Stroker_Done(stroker);
    if (library) FT_Done_FreeType(library);
  }

  /// Opens a face on first use; null (logged once) when its file is missing.
  FT_Face Open(int index) {
    Face& f = faces[index];
    if (!f.tried && library) {
      f.tried = true;
      const std::string path = std::string(kFontRoot) + kFaces[index].file;
      engine.Assets().CountFileOpen();
      if (FT_New_Face(library, path.c_str(), kFaces[index].index, &f.ft) != 0) {
        f.ft = nullptr;
        engine.Log().Errorf("text: cannot open font {} ({})", kFaces[index].name, path);
      }
    }
    return f.ft;
  }

  void SetPixels(int index, int pixels) {
    Face& f = faces[index];
    if (f.ft && f.pixels != pixels) {
      FT_Set_Pixel_Sizes(f.ft, 0, static_cast<FT_UInt>(pixels));
      f.pixels = pixels;
    }
  }

  bool Has(int index, std::int32_t cp) {
    FT_Face ft = Open(index);
    return ft && FT_Get_Char_Index(ft, static_cast<FT_ULong>(cp)) != 0;
  }

  /// The face that shows a character: the neighbour's for neutral ones, else the first of the chain.
  int FaceFor(int primary, int current, std::int32_t cp) {
    if (current >= 0 && IsNeutral(cp) && Has(current, cp)) return current;
    if (Has(primary, cp)) return primary;
    for (int fallback : kFallbacks)
      if (fallback != primary && Has(fallback, cp)) return fallback;
    return current >= 0 ? current : primary;
  }

  /// A line shaped once and kept: shaping is the dearest step of a layout, and the same lines come
  /// back. The reference lasts until the next call.
  const Line& ShapeLine(std::string_view utf8, int primary) {
    shapedKey.assign(1, static_cast<char>(primary));
    shapedKey += utf8;
    if (auto it = shapedLines.find(shapedKey); it != shapedLines.end()) return it->second;
    if (shapedLines.size() >= kShapedLinesKept) shapedLines.clear();
    return shapedLines.emplace(shapedKey, Shaped(utf8, primary)).first->second;
  }

  Line Shaped(std::string_view utf8, int primary) {
    Line line;
    if (utf8.empty() || !Open(primary)) return line;
    const std::vector<Unit> units = Decode(utf8);
    raqm_t* rq = raqm_create();
    if (!rq) return line;
    raqm_set_text_utf8(rq, utf8.data(), utf8.size());
    raqm_set_par_direction(rq, RAQM_DIRECTION_DEFAULT);
    raqm_set_freetype_load_flags(rq, FT_LOAD_NO_HINTING);
    // One face range per run of characters that take the same face.
    int current = -1;
    std::size_t runStart = 0;
    auto closeRun = [&](std::size_t end) {
      if (current < 0 || end <= runStart) return;
      SetPixels(current, kShapePixels);
      raqm_set_freetype_face_range(rq, faces[current].ft, runStart, end - runStart);
    };
    for (const Unit& u : units) {
      const int face = FaceFor(primary, current, u.codePoint);
      if (face != current) {
        closeRun(u.begin);
        current = face;
        runStart = u.begin;
      }
    }
    closeRun(utf8.size());
    if (raqm_layout(rq)) {
      std::size_t count = 0;
      const raqm_glyph_t* out = raqm_get_glyphs(rq, &count);
      float pen = 0;
      for (std::size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& g = out[i];
        ShapedGlyph s;
        s.cluster = g.cluster;
        s.glyph = g.index;
        for (int f = 0; f < kFaceCount; ++f)
          if (faces[f].ft == g.ftface) s.face = f;
        s.x = pen + static_cast<float>(g.x_offset) / kShapeUnitsPerEm;
        s.y = static_cast<float>(g.y_offset) / kShapeUnitsPerEm;
        s.advance = static_cast<float>(g.x_advance) / kShapeUnitsPerEm;
        pen += s.advance;
        line.glyphs.push_back(s);
      }
      line.width = pen;
    }
    raqm_destroy(rq);
    return line;
  }

  /// Makes the ten digits of a face at a raster size, filled and, with a stroke, outlined: a text
  /// that shows one number (a score, a timer, a counter) soon shows the others, and no frame of play
  /// should wait while one is drawn.
  void MakeDigits(int face, int pixels, int stroke) {
    if (!digitsMade.emplace(face, pixels, stroke).second) return;
    for (const ShapedGlyph& g : ShapeLine(kNumberCharacters, face).glyphs) {
      Glyph({g.face, g.glyph, pixels, 0});
      if (stroke > 0) Glyph({g.face, g.glyph, pixels, stroke});
    }
  }

  /// The image of a glyph at a raster size, filled or stroked; made and cached on first use.
  const GlyphImage& Glyph(const GlyphKey& key) {
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
    GlyphImage image;
    FT_Face ft = faces[key.face].ft;
    SetPixels(key.face, key.pixels);
    FT_Glyph glyph = nullptr;
    if (ft && FT_Load_Glyph(ft, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
        FT_Get_Glyph(ft->glyph, &glyph) == 0) {
      if (key.stroke > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker_Set(stroker, key.stroke, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, 1);
      }
      if (!graphics) {
        FT_BBox box;
        FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
        image.left = static_cast<int>(box.xMin);
        image.top = static_cast<int>(-box.yMax);
        image.width = static_cast<int>(box.xMax - box.xMin);
        image.height = static_cast<int>(box.yMax - box.yMin);
      } else if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        image.left = bitmap->left;
        image.top = -bitmap->top;
        image.width = static_cast<int>(bitmap->bitmap.width);
        image.height = static_cast<int>(bitmap->bitmap.rows);
        if (image.width > 0 && image.height > 0 &&
            !atlas.Insert(image.width, image.height, bitmap->bitmap.buffer, bitmap->bitmap.pitch, image.slot))
          engine.Log().Warningf("text: a glyph of {} px is too large for the atlas", key.pixels);
      }
      FT_Done_Glyph(glyph);
    }
    return glyphs.emplace(key, image).first->second;
  }
};

// ---- Text

Text::Text(Engine& engine, const EngineConfig& config)
    : impl_(std::make_unique<Impl>(engine, config.graphics)), engine_(engine) {}
Text::~Text() = default;

bool Text::HasFont(std::string_view name) { return FaceOfFont(name) >= 0; }

const char* Text::FontForLanguage(std::string_view language) {
  for (const LanguageFont& l : kLanguageFonts)
    if (SameLanguage(language, l.code) || (*l.name && SameLanguage(language, l.name)))
      return kFaces[l.face].name;
  return kDefaultFont;
}

const char* Text::FaceName(int face) { return face >= 0 && face < kFaceCount ? kFaces[face].name : ""; }

const TextAtlas& Text::Atlas() const { return impl_->atlas; }
std::size_t Text::CachedGlyphCount() const { return impl_->glyphs.size(); }

std::vector<ShapedGlyph> Text::Shape(std::string_view utf8, std::string_view font) {
  const int face = FaceOfFont(font);
  if (face < 0) return {};
  return impl_->ShapeLine(utf8, face).glyphs;
}

namespace {

/// A paragraph's characters with their shaped widths, and where lines may break.
struct Paragraph {
  std::string_view text;
  std::vector<Unit> units;
  std::vector<float> prefix;               // prefix[i]: width of units before i, em
  std::vector<bool> breakAfter;            // a line may end after this unit
  std::vector<std::pair<int, int>> lines;  // unit ranges, trailing spaces included
};

void PrepareBreaks(Paragraph& p) {
  const int n = static_cast<int>(p.units.size());
  p.prefix.assign(static_cast<std::size_t>(n) + 1, 0);
  p.breakAfter.assign(static_cast<std::size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    p.prefix[i + 1] = p.prefix[i] + p.units[i].advance;
    if (i + 1 == n) continue;
    const std::int32_t a = p.units[i].codePoint, b = p.units[i + 1].codePoint;
    const bool space = IsSpace(a) && !IsSpace(b);
    const bool between = (IsBreakAnywhere(a) || IsBreakAnywhere(b)) && !IsSpace(a) && !IsSpace(b) &&
                         !IsCloser(b) && !IsOpener(a) && !IsMark(b);
    p.breakAfter[i] = space || between;
  }
}

/// Width of units [begin, end) without their trailing spaces.
float TrimmedWidth(const Paragraph& p, int begin, int& end) {
  while (end > begin && IsSpace(p.units[end - 1].codePoint)) --end;
  return p.prefix[end] - p.prefix[begin];
}

/// Greedy breaking to `maxWidth` em (no limit when <= 0); returns the widest line in em.
float BreakLines(Paragraph& p, float maxWidth) {
  p.lines.clear();
  const int n = static_cast<int>(p.units.size());
  int start = 0, lastBreak = -1;
  for (int i = 0; i < n && maxWidth > 0; ++i) {
    if (!IsSpace(p.units[i].codePoint) && lastBreak >= start &&
        p.prefix[i + 1] - p.prefix[start] > maxWidth) {
      p.lines.emplace_back(start, lastBreak + 1);
      start = lastBreak + 1;
      lastBreak = -1;
    }
    if (p.breakAfter[i]) lastBreak = i;
  }
  p.lines.emplace_back(start, n);
  float widest = 0;
  for (auto [begin, end] : p.lines) widest = std::max(widest, TrimmedWidth(p, begin, end));
  return widest;
}

}  // namespace

TextLayout Text::Layout(std::string_view utf8, const TextStyle& style, Vec2 box, float pixelsPerUnit) {
  TextLayout layout;
  layout.fontSize = style.size;
  if (utf8.empty()) return layout;
  int primary = FaceOfFont(style.font.Path());
  if (primary < 0) {
    engine_.Log().Warningf("text: no font named {}", style.font.Path());
    primary = kSans;
  }
  Impl& impl = *impl_;
  const float ascender = kLineAscender, lineHeight = kLineHeight;
  const float lineAdvance = kFaces[primary].lineAdvance * style.lineSpacing;

  // Shape each paragraph once; its widths scale with the size, so breaking and fitting need no more shaping.
  std::vector<Paragraph> paragraphs;
  for (std::size_t start = 0;;) {
    const std::size_t end = utf8.find('\n', start);
    Paragraph& p = paragraphs.emplace_back();
    p.text = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (p.text.ends_with('\r')) p.text.remove_suffix(1);  // texts edited on Windows end lines so
    p.units = Decode(p.text);
    const Impl::Line& shaped = impl.ShapeLine(p.text, primary);
    for (const ShapedGlyph& g : shaped.glyphs) {
      auto it = std::upper_bound(p.units.begin(), p.units.end(), g.cluster,
                                 [](std::uint32_t c, const Unit& u) { return c < u.begin; });
      if (it != p.units.begin()) std::prev(it)->advance += g.advance;
    }
    PrepareBreaks(p);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }

  // Measures at a size; returns the block's size in pass units.
  auto measure = [&](float size) {
    const float maxWidth = style.wrap && box.x > 0 ? box.x / size : 0;
    float widest = 0;
    int lines = 0;
    for (Paragraph& p : paragraphs) {
      widest = std::max(widest, BreakLines(p, maxWidth));
      lines += static_cast<int>(p.lines.size());
    }
    return Vec2{widest * size, (lineHeight + static_cast<float>(lines - 1) * lineAdvance) * size};
  };
  auto fits = [&](Vec2 measured) {
    return (box.x <= 0 || measured.x <= box.x) && (box.y <= 0 || measured.y <= box.y);
  };
  float size = style.size;
  if (style.bestFit && !fits(measure(size))) {
    float lo = std::min(style.minSize, style.size), hi = style.size;
    for (int step = 0; step < kBestFitSteps; ++step) {
      const float mid = (lo + hi) / 2;
      (fits(measure(mid)) ? lo : hi) = mid;
    }
    size = lo;
  }
  const Vec2 measured = measure(size);
  layout.fontSize = size;
  layout.size = measured;
  if (size <= 0) return layout;

  const float alignX = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
  const float alignY = style.verticalAlign == TextVerticalAlign::Top      ? 0
                       : style.verticalAlign == TextVerticalAlign::Middle ? 0.5f
                                                                          : 1;
  const int pixels = RasterPixels(size * pixelsPerUnit);
  const float unitsPerPixel = size / static_cast<float>(pixels);
  const int stroke = StrokeOf(style, pixels);
  if (HasDigit(utf8)) impl.MakeDigits(primary, pixels, stroke);
  Color outline = style.outlineColor;
  outline.a *= style.color.a;
  const float top = (box.y - measured.y) * alignY;

  std::vector<GlyphQuad> drops, outlines, fills;
  auto place = [&](const Impl::GlyphKey& key, Vec2 pen, Color color, float dropY,
                   std::vector<GlyphQuad>& into) {
    const Impl::GlyphImage& image = impl.Glyph(key);
    if (image.width <= 0 || image.height <= 0) return;
    GlyphQuad q;
    const float bleed = impl.graphics ? kQuadBleed : 0;
    q.rect = {pen.x + (static_cast<float>(image.left) - bleed) * unitsPerPixel,
              pen.y + dropY + (static_cast<float>(image.top) - bleed) * unitsPerPixel,
              (static_cast<float>(image.width) + 2 * bleed) * unitsPerPixel,
              (static_cast<float>(image.height) + 2 * bleed) * unitsPerPixel};
    q.page = image.slot.page;
    constexpr float kPage = TextAtlas::kPageSize;
    q.uv = {(static_cast<float>(image.slot.x) - bleed) / kPage,
            (static_cast<float>(image.slot.y) - bleed) / kPage,
            (static_cast<float>(image.width) + 2 * bleed) / kPage,
            (static_cast<float>(image.height) + 2 * bleed) / kPage};
    q.color = color;
    into.push_back(q);
  };

  int lineIndex = 0;
  for (Paragraph& p : paragraphs) {
    for (auto [begin, end] : p.lines) {
      const float baseline = top + (ascender + static_cast<float>(lineIndex++) * lineAdvance) * size;
      TrimmedWidth(p, begin, end);
      if (begin >= end) continue;
      const std::uint32_t from = p.units[begin].begin, to = p.units[end - 1].end;
      const Impl::Line& line = impl.ShapeLine(p.text.substr(from, to - from), primary);
      const float left = (box.x - line.width * size) * alignX;
      for (const ShapedGlyph& g : line.glyphs) {
        const Vec2 pen{left + g.x * size, baseline - g.y * size};
        if (stroke > 0) {
          const Impl::GlyphKey key{g.face, g.glyph, pixels, stroke};
          if (style.outlineDrop != 0) place(key, pen, outline, style.outlineDrop * size, drops);
          place(key, pen, outline, 0, outlines);
        }
        place({g.face, g.glyph, pixels, 0}, pen, style.color, 0, fills);
      }
    }
  }
  layout.lineCount = lineIndex;
  layout.outlineQuads = drops.size() + outlines.size();
  layout.quads = std::move(drops);
  layout.quads.insert(layout.quads.end(), outlines.begin(), outlines.end());
  layout.quads.insert(layout.quads.end(), fills.begin(), fills.end());
  return layout;
}

void Text::Prepare(std::string_view utf8, const TextStyle& style, float pixelsPerUnit) {
  if ((utf8.empty() || HasDigit(utf8)) && style.size > 0) {
    const int face = FaceOfFont(style.font.Path());
    const int pixels = RasterPixels(style.size * pixelsPerUnit);
    impl_->MakeDigits(face < 0 ? kSans : face, pixels, StrokeOf(style, pixels));
  }
  Layout(utf8, style, {}, pixelsPerUnit);
}

void Recolour(TextLayout& layout, const TextStyle& style) {
  Color outline = style.outlineColor;
  outline.a *= style.color.a;
  for (std::size_t i = 0; i < layout.quads.size(); ++i)
    layout.quads[i].color = i < layout.outlineQuads ? outline : style.color;
}

void Text::Emit(DrawList& out, const TextLayout& layout, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Color tint) {
  if (!impl_->graphics || layout.quads.empty()) return;
  impl_->atlas.Upload(engine_.Renderer());
  auto at = [&](float x, float y) { return origin + xAxis * x + yAxis * y; };
  for (const GlyphQuad& q : layout.quads) {
    if (q.page < 0) continue;
    const Color c = q.color * tint;
    const Vertex corners[4] = {
        {at(q.rect.x, q.rect.YMax()), c, {q.uv.x, q.uv.YMax()}},
        {at(q.rect.XMax(), q.rect.YMax()), c, {q.uv.XMax(), q.uv.YMax()}},
        {at(q.rect.XMax(), q.rect.y), c, {q.uv.XMax(), q.uv.y}},
        {at(q.rect.x, q.rect.y), c, {q.uv.x, q.uv.y}},
    };
    out.Quad(impl_->atlas.PageTexture(q.page), corners);
  }
}

}  // namespace engine
